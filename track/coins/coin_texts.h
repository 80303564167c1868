#pragma once

#include <string_view>

// Log texts of the coin lines.
namespace CoinTexts {
inline constexpr std::string_view kNoInventory =
    "CoinSpawnerManager: no inventory in the scene; the premium coin is counted for the run only";
}  // namespace CoinTexts
