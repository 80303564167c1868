#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace KxMultiplayer {

// An object's local pose parts that changed: a signed number (the first is 0), part flags, then
// the flagged parts in the order position, rotation (x, y, z, w), scale. No kind byte.
struct TransformMessage {
    enum Part : std::uint8_t { Position = 1, Rotation = 2, Scale = 4 };

    std::int32_t number = 0;
    std::uint8_t parts = 0;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{};
    std::array<float, 3> scale{};
};

void WriteTransformMessage(const TransformMessage& message, std::vector<std::uint8_t>& out);
// None for a body shorter than its flagged parts.
std::optional<TransformMessage> ParseTransformMessage(std::span<const std::uint8_t> bytes);

}  // namespace KxMultiplayer
