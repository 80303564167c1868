#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// An oncoming vehicle among a module's obstacles: it drives toward the runner at its speed; a
// speed of 0 makes a parked vehicle.
class TovoController : public engine::Component {
    ENGINE_COMPONENT(TovoController)
public:
    static void Describe(engine::TypeBuilder<TovoController>& type) { type.Field("m_speed", &TovoController::m_speed); }

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

private:
    float m_speed = 0.0f;
};
