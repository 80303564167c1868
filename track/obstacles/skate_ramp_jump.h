#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "run/runner/get_speed_multiplier_delegate.h"

class ZorvikCharacter;

// A ramp that throws the runner into a long jump at a fixed forward speed: on contact the
// runner's whole speed chain is replaced by that speed until it is grounded again. A second
// contact during the jump gives the chain back first, so it is never saved twice.
class SkateRampJump : public engine::Component {
    ENGINE_COMPONENT(SkateRampJump)
public:
    static void Describe(engine::TypeBuilder<SkateRampJump>& type);

    // speed := the jump's forward speed.
    void GetSpeedMultiplier(float& speed) const { speed = m_springSpeedMultiplier; }
    // Stops a running jump, allows crouching and gives the runner its saved speed chain back.
    void TerminateLastSpringRoutine();
    bool jumping() const { return m_lastStepJumpRoutine.IsRunning(); }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine StepJumpRoutine(float forwardSpeed, float jumpPower, bool disableCrouch);
    void Restore(ZorvikCharacter& runner);

    float m_springSpeedMultiplier = 1.0f;
    std::optional<GetSpeedMultiplierDelegate> m_lastVelMultGetter;
    engine::Coroutine m_lastStepJumpRoutine;
    engine::Ref<ZorvikCharacter> m_character;
    float m_forwardSpeed = 0.0f;
    float m_jumpPower = 0.0f;
    bool m_disableCrouch = false;
};
