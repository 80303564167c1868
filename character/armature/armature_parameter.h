#pragma once

#include <array>
#include <cstddef>

#include "engine/core/service_registry.h"

namespace ZK {

// The animator parameters an armature writes, in the order of its name fields.
enum class ArmatureParameter : std::size_t {
    ForwardVelocity,
    StrafeVelocity,
    StrafeVelocityNormalized,
    VerticalVelocity,
    VerticalPose,
    Grounded,
    Crash,
    IntroType,
    AnimationId,
    LaneSwitch,
    GameOver,
    SideCrash,
    ForwardCrash,
    BalanceTilt,
    Balance,
    DoubleReward,
    DoubleRewardStart,
    JetpackState,
    Stunned,
    MultiplayerPosition,
    JumpSkate,
    EnterRamp,
    CurrentLane,
    LastLane,
    SkateFist,
    FistId,
    CustomJump,
    SkateIntro,
    Count,
};

inline constexpr std::size_t kArmatureParameterCount = static_cast<std::size_t>(ArmatureParameter::Count);

// The name hashes every armature of a world writes: taken from the names of the first armature
// created in the world, so all character animators share one set of names.
struct ArmatureParameterHashes {
    bool m_setHashesFlag = false;
    std::array<int, kArmatureParameterCount> hashes{};

    int operator[](ArmatureParameter parameter) const { return hashes[static_cast<std::size_t>(parameter)]; }
};

}  // namespace ZK

template <>
struct engine::ServiceDefault<ZK::ArmatureParameterHashes> {
    using type = ZK::ArmatureParameterHashes;
};
