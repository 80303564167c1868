#pragma once

#include "engine/core/routine.h"
#include "run/pickups/collectable_handler.h"
#include "run/runner/get_speed_multiplier_delegate.h"

// Launches the runner from springs: a spring with a forward speed holds the runner at exactly
// that speed from the jump to the landing, replacing its whole speed chain meanwhile; a spring
// with a negative forward speed makes a plain jump.
class SpringHandler : public CollectableHandler {
    ENGINE_COMPONENT(SpringHandler)
public:
    // Serves the spring event.
    void Awake() override;
    void OnCollectableEvent(Collectable* collectable) override;

    bool springJumping() const { return m_springRoutine.IsRunning(); }
    // The speed during a spring jump: an assignment, whatever the chain before gave.
    void GetSpeedMultiplier(float& speed) const { speed = m_springSpeedMultiplier; }

private:
    engine::Routine SpringJump(float forwardSpeed, float jumpPower, bool disableCrouch);
    // Ends a spring jump under way early: the routine stops and the runner is restored.
    void TerminateSpringJump();
    // Crouching allowed again and the speed chain of before the jump back.
    void RestoreRunner();

    float m_springSpeedMultiplier = 1.0f;
    GetSpeedMultiplierDelegate m_lastVelMultGetter;
    engine::Coroutine m_springRoutine;
};
