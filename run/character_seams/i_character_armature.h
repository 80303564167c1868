#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "foundation/events/callback.h"

// The rig that animates a runner, as the runner drives it: animation variants, the lane-switch
// and crash reactions, the intro, and the per-frame movement state that becomes animator
// parameters. The character presentation builds the real rig on this base.
class ICharacterArmature : public engine::Component {
    ENGINE_COMPONENT(ICharacterArmature)
public:
    virtual void SetRandomJump() = 0;
    virtual void SetRandomSlide() = 0;
    virtual void SetRandomLaneSwitch() = 0;
    virtual void PlayLaneSwitchAnimation() = 0;
    virtual void Crash(float sideImpact, float forwardImpact) = 0;
    virtual void ResetCrashState() = 0;
    virtual void BeginIntroAnimation() = 0;
    // The callback runs once when the intro reports its end.
    virtual void EndIntroAnimation(std::optional<Callback<>> callback) = 0;

    virtual void SetMaxLaneSwitchVelocity(float velocity) = 0;
    virtual void SetMovementLocalVelocity(const engine::Vector3& velocity) = 0;
    virtual void SetVerticalPose(int pose) = 0;
    virtual void SetGroundState(int state) = 0;
};
