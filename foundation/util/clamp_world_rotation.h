#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace ZK {

// Holds its object's world rotation at fixed Euler angles (degrees), whatever its parents do.
class ClampWorldRotation : public engine::Component {
    ENGINE_COMPONENT_NAMED(ClampWorldRotation, "ZK.ClampWorldRotation")
public:
    engine::Vector3 m_eulerWorldRotation{0.0f};

    static void Describe(engine::TypeBuilder<ClampWorldRotation>& type);

    void Update() override;
};

}  // namespace ZK
