#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {
class Rigidbody;
}

// A test of rigid-body velocities: one-shot switches set a velocity or the vertical speed that
// reaches desiredHeight under gravity.
class RigidbodyTest : public engine::Component {
    ENGINE_COMPONENT(RigidbodyTest)
public:
    static void Describe(engine::TypeBuilder<RigidbodyTest>& type) {
        type.Field("velocityToSet", &RigidbodyTest::velocityToSet)
            .Field("desiredHeight", &RigidbodyTest::desiredHeight)
            .Field("setVelocity", &RigidbodyTest::setVelocity)
            .Field("tryJumpToHeight", &RigidbodyTest::tryJumpToHeight);
    }

    void Start() override;
    void Update() override;

    // sqrt(-2 h g): the launch speed that rises `height` under the vertical gravity `g`; NaN
    // when g does not pull down.
    static float JumpSpeed(float height, float gravityY);

    engine::Vector3 velocityToSet{0.0f};
    float desiredHeight = 5.0f;
    bool setVelocity = false;
    bool tryJumpToHeight = false;

private:
    engine::Ref<engine::Rigidbody> m_body;
};
