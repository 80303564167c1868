#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace KxMultiplayer {

// The animation parameters of a runner's rig: 36 bytes, no kind byte.
struct ArmatureMessage {
    static constexpr std::size_t kSize = 36;

    std::int32_t animationId = 0;
    float groundState = 0.0f;
    std::array<float, 3> movementLocalVelocity{};
    float verticalPose = 0.0f;
    std::array<float, 3> turnLocalVelocity{};
};

void WriteArmatureMessage(const ArmatureMessage& message, std::vector<std::uint8_t>& out);
// None for a body shorter than its fields.
std::optional<ArmatureMessage> ParseArmatureMessage(std::span<const std::uint8_t> bytes);

}  // namespace KxMultiplayer
