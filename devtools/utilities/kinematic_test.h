#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {
class Rigidbody;
}

// Moves the rigid body on its object by velocity x frame time every physics step.
class KinematicTest : public engine::Component {
    ENGINE_COMPONENT(KinematicTest)
public:
    static void Describe(engine::TypeBuilder<KinematicTest>& type) {
        type.Field("velocity", &KinematicTest::velocity);
    }

    void Start() override;
    void FixedUpdate() override;

    engine::Vector3 velocity{0.0f};

private:
    engine::Ref<engine::Rigidbody> m_body;
};
