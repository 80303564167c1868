/*
 * Detaches a list of objects before this one's destruction takes them along. Two callbacks lead to
 * the same hand-over, and a flag lets only the first of them do the work.
 */
#include "character/helpers/unparent_on_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void UnparentOnDestroy::Describe(engine::TypeBuilder<UnparentOnDestroy>& type) {
    type.Field("m_unparentChilds", &UnparentOnDestroy::m_unparentChilds)
        .Field("m_newParent", &UnparentOnDestroy::m_newParent)
        .Field("m_destroyAfter", &UnparentOnDestroy::m_destroyAfter);
}

void UnparentOnDestroy::OnDisable() {
    // An ordinary switch-off also ends up here and must leave the children in place.
    if (gameObject().isBeingDestroyed()) Unparent();
}

void UnparentOnDestroy::OnDestroy() { Unparent(); }

void UnparentOnDestroy::Unparent() {
    if (m_unparented) return;
    // Without this, OnDestroy after OnDisable would reparent the children and schedule their
    // destruction again.
    m_unparented = true;
    engine::GameObject* const parent = m_newParent.Get();
    for (const engine::Ref<engine::GameObject>& each : m_unparentChilds) {
        engine::GameObject* const child = each.Get();
        if (!child) continue;
        child->transform().SetParent(parent ? &parent->transform() : nullptr);
        if (m_destroyAfter >= 0.0f) gameObject().world().Destroy(child, m_destroyAfter);
    }
}
