/*
 * Copies the target's world position, not its rotation, in FixedUpdate; while the reference yields
 * null the object stays where it is. SetTarget stores the transform's game object, so null is
 * handled before that is read.
 */
#include "foundation/util/fallow_target.h"

#include <string>

#include "engine/core/log.h"
#include "foundation/util/object_description.h"
#include "foundation/util/util_texts.h"

void FallowTarget::Describe(engine::TypeBuilder<FallowTarget>& type) { type.Field("m_Target", &FallowTarget::m_Target); }

void FallowTarget::SetTarget(engine::Transform* target) {
    engine::Log::Info(std::string(UtilTexts::kFallowTargetSetTarget) + ObjectDescription::Of(target));
    m_Target = target ? &target->gameObject() : nullptr;
}

void FallowTarget::FixedUpdate() {
    if (const engine::GameObject* target = m_Target.Get()) transform().SetPosition(target->transform().position());
}
