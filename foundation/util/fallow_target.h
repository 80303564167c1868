#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Keeps its object at the target's world position, every physics step.
class FallowTarget : public engine::Component {
    ENGINE_COMPONENT(FallowTarget)
public:
    engine::Ref<engine::GameObject> m_Target;

    static void Describe(engine::TypeBuilder<FallowTarget>& type);

    // Logs the target and follows it from the next physics step on; null stops following.
    void SetTarget(engine::Transform* target);

    void FixedUpdate() override;
};
