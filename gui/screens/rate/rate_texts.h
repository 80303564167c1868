#pragma once

#include <string_view>

// The rate popup's preference keys, remote keys and the name the game-over screens call it with.
namespace RateTexts {

// Preference keys.
inline constexpr std::string_view kRateAppKey = "rateApp";
inline constexpr std::string_view kNextShowRateKey = "GUINextShowRate";
inline constexpr int kNextShowUnset = -1;
inline constexpr int kNextShowReadDefault = 99999;

// Remote keys.
inline constexpr std::string_view kAskOncePerSession = "rate_ask_once_per_session";
inline constexpr std::string_view kQuantityToShow = "rate_game_quantity_to_show";
inline constexpr std::string_view kQuantityToShowLater = "rate_game_quantity_to_show_later";
inline constexpr std::string_view kMinStars = "rate_min_stars";
inline constexpr std::string_view kShowInterfaces = "rate_show_interfaces";
inline constexpr std::string_view kShowPopup = "rate_show_popup";
inline constexpr std::string_view kMarketUrl = "market_url";

// The caller name of the game-over screens.
inline constexpr std::string_view kGameOverInterface = "GameOver";

}  // namespace RateTexts
