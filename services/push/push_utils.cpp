/*
 * Creates the component that carries the starter-pack timer settings by copying a template, and
 * names its four fields for the type registry.
 */
#include "services/push/push_utils.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

void PushUtils::Describe(engine::TypeBuilder<PushUtils>& type) {
    type.Field("m_numberRunToShow", &PushUtils::m_numberRunToShow)
        .Field("m_offersPush", &PushUtils::m_offersPush)
        .Field("m_pushIap", &PushUtils::m_pushIap)
        .Field("m_timeInvertalPushIap", &PushUtils::m_timeInvertalPushIap);
}

PushUtils* PushUtils::GetInstante(engine::Transform* const parent) {
    engine::World& world = engine::World::Current();
    const engine::GameObject* const source = world.resources().LoadTemplate(kResourcePath);
    // Leaves before Instantiate, which needs a template to copy; callers have to expect null.
    if (!source) return nullptr;
    return world.Instantiate(*source, parent)->GetComponent<PushUtils>();
}
