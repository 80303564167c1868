#pragma once

#include <cstdint>
#include <optional>

// The race pickups, one byte: the key of race-pickup products and the content of the
// inventory's pickup slots. Max counts them and is no pickup.
enum class MultiplayerConsumableType : std::uint8_t {
    None = 0,
    Mine = 1,
    Bubble = 2,
    Bazooka = 3,
    SpeedBoost = 4,
    UltimateOrb = 5,
    Max = 6,
};

// Nullopt for a byte that names no pickup kind (Max included).
constexpr std::optional<MultiplayerConsumableType> MultiplayerConsumableTypeFromByte(const std::uint8_t value) {
    if (value >= static_cast<std::uint8_t>(MultiplayerConsumableType::Max)) return std::nullopt;
    return static_cast<MultiplayerConsumableType>(value);
}
