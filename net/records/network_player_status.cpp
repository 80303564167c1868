/*
 * Turns a player status into its name and a byte into a status, both checked against one 13-entry
 * table.
 */
#include "net/records/network_player_status.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 13> kStatusNames = {
    "Connecting",     "Connected",          "ReadyToPlay", "LoadingGameScene", "LoadedGameScene",
    "LoadingGameMap", "LoadedGameMap",      "SpawningCharacters", "Initialized", "Playing",
    "GameOver",       "Disconnected",       "TimedOut",
};

}  // namespace

std::string_view NetworkPlayerStatusName(const NetworkPlayerStatus status) {
    const auto index = static_cast<std::size_t>(status);
    return index < kStatusNames.size() ? kStatusNames[index] : std::string_view("Unknown");
}

// The table's length is the bound: 12 gives TimedOut and 13 gives nullopt, so a new status needs a
// name in the table too.
std::optional<NetworkPlayerStatus> NetworkPlayerStatusFromByte(const std::uint8_t value) {
    if (value >= kStatusNames.size()) return std::nullopt;
    return static_cast<NetworkPlayerStatus>(value);
}
