#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// Keeps its object's forward axis against the current runner's velocity, after all movement;
// a zero lookDirection switches it off.
class ForceLookDirection : public engine::Component {
    ENGINE_COMPONENT(ForceLookDirection)
public:
    static void Describe(engine::TypeBuilder<ForceLookDirection>& type) {
        type.Field("lookDirection", &ForceLookDirection::lookDirection);
    }

    void LateUpdate() override;

    engine::Vector3 lookDirection{0.0f};
};
