/*
 * Gathers string constants of the pickup code, so that a tag, path or message is spelt in one
 * place. Inline constexpr views of literals need no source file and stay valid for the whole
 * program.
 */
#pragma once

#include <string_view>

// Tags, layers, resource paths and log texts of the pickups and their handlers.
namespace PickupsTexts {
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kCoinTag = "Coin";
inline constexpr std::string_view kFloorLayer = "Floor";

inline constexpr std::string_view kCoinGrabGlow = "Effects/CoinGrabGlow";
inline constexpr std::string_view kCoinGrabSparkles = "Effects/CoinGrabSparkles";
inline constexpr std::string_view kPremiumCoinGrabGlow = "Effects/PowerGetRubi";
// Loaded by PowerupHandler only when the runner has no grab effect yet.
inline constexpr std::string_view kPowerupGrabEffect = "Effects/PowerupGrabEffect";

inline constexpr std::string_view kPickupNotCollectable = "{0} is not a collectable event!";
inline constexpr std::string_view kHandlerNotCollectable = "{0} is not a Collectable Event!!";
inline constexpr std::string_view kMissingEffect = "CoinHandler: the effect '{0}' has no particle system";
// The placeholders are numbered by argument: {0} is the runner, {1} the thing put on it.
inline constexpr std::string_view kNoChestBone = "The runner '{0}' has no chest bone; '{1}' is put on the runner itself";
inline constexpr std::string_view kPropWithoutAttachment = "The prop '{0}' has no CharacterAttachment; it is not worn";
}  // namespace PickupsTexts
