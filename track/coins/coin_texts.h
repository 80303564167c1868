/*
 * Holds the strings that the coin code looks values up by or writes to the log. The keys and the
 * product id must match the names used by the remote configuration and the inventory, or the
 * lookups miss.
 */
#pragma once

#include <string_view>

// Keys and log texts of the coin lines.
namespace CoinTexts {

// Remote values of the premium-coin rule.
inline constexpr std::string_view kSpawnChanceKey = "coin_premium_spawn_chance";
// Length of a premium cycle, in coins requested from the manager.
inline constexpr std::string_view kSpawnEveryKey = "coin_premium_spawn_every";
inline constexpr std::string_view kEnhancedSpawnChanceKey = "coin_premium_enhanced_spawn_chance";
inline constexpr std::string_view kEnhancedSpawnEveryKey = "coin_premium_enhanced_spawn_every";
// Number of premium pickups after which no more are laid, unless the enhanced pack is owned.
inline constexpr std::string_view kLimitKey = "coin_premium_limit";
// The product that switches on the enhanced pair.
inline constexpr std::string_view kEnhancedProductId = "premiumCoinMultiplier";

inline constexpr std::string_view kNoInventory =
    "CoinSpawnerManager: no inventory in the scene; the premium coin is counted for the run only";
inline constexpr std::string_view kNoPool = "CoinSpawnerManager: no GlobalPool in the scene; no coin is placed";
inline constexpr std::string_view kNoManager = "{0} '{1}': no CoinSpawnerManager in the scene; no coin is placed";
inline constexpr std::string_view kNoPath = "{0} '{1}': no path in the scene; no coin is placed";
// Handed with the coin group to CoinLine::LogProblem, unlike the texts without slots, which go to
// the log as they stand.
inline constexpr std::string_view kNoObstacleController =
    "{0} '{1}': the coin-group template has no ObstacleController; no group is placed";
inline constexpr std::string_view kNoRunner = "{0} '{1}': no current rules with a runner; no coin is placed";

}  // namespace CoinTexts
