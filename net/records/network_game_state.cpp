/*
 * Keeps the printable names of the match states in one table whose length, 7, also decides which
 * bytes count as a state.
 */
#include "net/records/network_game_state.h"

#include <array>

namespace {

// Indexed by the enumerator's value, so the order must match the enum.
constexpr std::array<std::string_view, 7> kStateNames = {
    "Initializing", "Initialized", "WaitingPlayers", "StartingGame", "InGame", "GameOver", "GameAborted",
};

}  // namespace

std::string_view NetworkGameStateName(const NetworkGameState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < kStateNames.size() ? kStateNames[index] : std::string_view("Unknown");
}

std::optional<NetworkGameState> NetworkGameStateFromByte(const std::uint8_t value) {
    if (value >= kStateNames.size()) return std::nullopt;
    return static_cast<NetworkGameState>(value);
}
