#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// Turns its object about an axis of its own frame: a random start angle, then rotationSpeed
// degrees per second.
class Rotate : public engine::Component {
    ENGINE_COMPONENT(Rotate)
public:
    static void Describe(engine::TypeBuilder<Rotate>& type) {
        type.Field("rotationAxis", &Rotate::rotationAxis).Field("rotationSpeed", &Rotate::rotationSpeed);
    }

    void Start() override;
    void Update() override;

    engine::Vector3 rotationAxis{0.0f, 1.0f, 0.0f};
    float rotationSpeed = 0.0f;

private:
    void Turn(float degrees);
};
