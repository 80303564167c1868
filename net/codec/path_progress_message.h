#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace KxMultiplayer {

// A runner's distance along the path and target lane, numbered from 1: 12 bytes, no kind byte.
struct PathProgressMessage {
    static constexpr std::size_t kSize = 12;

    std::uint32_t number = 0;
    float distance = 0.0f;
    float lane = 0.0f;
};

void WritePathProgressMessage(const PathProgressMessage& message, std::vector<std::uint8_t>& out);
// None for a body shorter than its fields.
std::optional<PathProgressMessage> ParsePathProgressMessage(std::span<const std::uint8_t> bytes);

}  // namespace KxMultiplayer
