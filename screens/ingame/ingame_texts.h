#pragma once

#include <string_view>

// Clip names, log lines and timings of the in-run screens and their widgets.
namespace IngameTexts {

inline constexpr std::string_view kForwardCrashParameter = "forwardCrash";
inline constexpr std::string_view kObjectiveInClip = "IngameMissionObjectiveIn";
inline constexpr std::string_view kObjectiveOutClip = "IngameMissionObjectiveOut";
inline constexpr std::string_view kShowPowerUpClip = "ShowPowerUp";
inline constexpr std::string_view kHidePowerUpClip = "HidePowerUp";
inline constexpr std::string_view kLevelCompletedLog = "OnLevelCompleted";
inline constexpr std::string_view kRateScreenName = "GameOver";

// A crash below this "forwardCrash" value is a front crash.
inline constexpr float kFrontCrashBelow = -3.0f;
inline constexpr float kFrontCrashDelay = 1.0f;
// The start boost's pickup appears this far above the runner.
inline constexpr float kJetpackHeight = 500.0f;
// The objective panel hides itself this long (scaled) after it shows.
inline constexpr float kObjectiveShownSeconds = 4.0f;
// At start the objective panel shows only before this distance.
inline constexpr float kObjectiveStartDistance = 25.0f;
// The reminder clock that is not running.
inline constexpr float kReminderStopped = -1.0f;

}  // namespace IngameTexts
