#pragma once

#include <string_view>

// Remote keys, text ids, extras and log lines of the results screens.
namespace ResultsTexts {

inline constexpr std::string_view kMultiplierAvailable = "rewarded_ad_multiplier_available";
inline constexpr std::string_view kRewardReceived = "Received";
inline constexpr std::string_view kCancelWatchAdsTitle = "cancelwatchads_title_lbl";
inline constexpr std::string_view kCancelWatchAdsDescription = "cancelwatchads_description_lbl";
inline constexpr std::string_view kExtraTitle = "title";
inline constexpr std::string_view kExtraDescription = "description";
inline constexpr std::string_view kSharedSuccess = "shared_facebook_success_lbl";
inline constexpr std::string_view kSharedFailed = "shared_facebook_failed_lbl";

inline constexpr std::string_view kLevelCompleteTitle = "guigameovermissions_levelcompletetitle_lbl";
inline constexpr std::string_view kLevelFailedTitle = "guigameovermissions_levelfailedtitle_lbl";
inline constexpr std::string_view kObjectivePrefix = "global_";

// The screenshot share's fade: in, solid, out.
inline constexpr float kShareFadeIn = 0.25f;
inline constexpr float kShareFadeSolid = 0.0f;
inline constexpr float kShareFadeOut = 0.25f;

// Runs below this many coins double in half the time.
inline constexpr int kQuickDoublingBelow = 100;

inline constexpr std::string_view kNoRunner = "Results screen: no runner template for character {0}";

}  // namespace ResultsTexts
