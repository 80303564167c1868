#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace KxMultiplayer {

// The runner state message: kind 45, number, sender time, z, y, distance, lane, speed, the
// crouch, grounded and jump flags, then a signed count of multiplier entries (an id string, a
// signed byte length and that many bytes of state block). 36 bytes without entries.
struct RunnerStateMessage {
    static constexpr std::uint8_t kKind = 45;
    static constexpr std::size_t kPlainSize = 36;
    // The fixed bytes of a speed-multiplier state block after its two strings.
    static constexpr std::size_t kStateBlockFixedBytes = 22;

    struct Entry {
        std::string_view id;
        std::span<const std::uint8_t> state;
    };

    std::uint32_t number = 0;
    float senderTime = 0.0f;
    float z = 0.0f;
    float y = 0.0f;
    float distance = 0.0f;
    float lane = 0.0f;
    float speed = 0.0f;
    bool crouching = false;
    bool grounded = false;
    bool jump = false;
    // Views into the parsed bytes.
    std::vector<Entry> entries;
};

// Writes the state from offset 9 on (z to the entries); the caller writes kind, number and time.
// Returns the position of the count field in `out`.
std::size_t WriteRunnerStateBody(const RunnerStateMessage& message, std::vector<std::uint8_t>& out);
// Appends one multiplier entry to a body whose count field sits at `countOffset`, raising it.
void AppendRunnerStateEntry(std::string_view id, std::span<const std::uint8_t> state, std::size_t countOffset,
                            std::vector<std::uint8_t>& out);
// Parses a whole message. None for another kind, a body shorter than its fields, a negative
// count, an entry length that is negative or runs past the end, or an entry whose bytes are not
// a complete state block (two strings and the fixed bytes).
std::optional<RunnerStateMessage> ParseRunnerStateMessage(std::span<const std::uint8_t> bytes);

}  // namespace KxMultiplayer
