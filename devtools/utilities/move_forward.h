#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// Moves its object along its own forward axis and back to the start after maxDistance.
class MoveForward : public engine::Component {
    ENGINE_COMPONENT(MoveForward)
public:
    static void Describe(engine::TypeBuilder<MoveForward>& type) {
        type.Field("speed", &MoveForward::speed).Field("maxDistance", &MoveForward::maxDistance);
    }

    void Start() override;
    void Update() override;

    float speed = 1.0f;
    float maxDistance = 100.0f;

private:
    engine::Vector3 m_start{0.0f};
    float m_travelled = 0.0f;
};
