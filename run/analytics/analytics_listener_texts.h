#pragma once

#include <string_view>

// Texts of the game-event translator: event, parameter and content names.
namespace AnalyticsListenerTexts {

inline constexpr std::string_view kLoadingScreen = "Loading";
inline constexpr std::string_view kExperimentId = "experiment_id";
inline constexpr std::string_view kGifts = "Gifts";
inline constexpr std::string_view kGiftSeparator = "_";
inline constexpr std::string_view kNotificationOpened = "gameopened_by_notification";
inline constexpr std::string_view kDisconnected = "multiplayer_disconnected";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kMultiplayerCategory = "Multiplayer";
inline constexpr std::string_view kDisconnectedAction = "Disconnected";
inline constexpr std::string_view kVirtualCoin = "virtualCoin";
inline constexpr std::string_view kPremiumCoin = "premiumCoin";

}  // namespace AnalyticsListenerTexts
