#pragma once

#include <string_view>

// Extras, analytics names and text ids of the pause screens.
namespace PauseTexts {

inline constexpr std::string_view kTimeScaleKey = "timeScale";
inline constexpr std::string_view kTimeKey = "time";
// The resume countdown: one second of real time with the game all but frozen.
inline constexpr float kResumeTimeScale = 0.0f;
inline constexpr float kResumeTime = 1.0f;

inline constexpr std::string_view kEndlessEvent = "endless";
inline constexpr std::string_view kAction = "action";
inline constexpr std::string_view kRestarted = "restarted";
inline constexpr std::string_view kLeft = "left";
inline constexpr std::string_view kScore = "score";
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kGems = "gems";
inline constexpr std::string_view kBoardsUsed = "boads_used";
inline constexpr std::string_view kReviveVirtualCurrency = "revive_virtualCurrency";
inline constexpr std::string_view kReviveRewardedAd = "revive_rewardedAd";
inline constexpr std::string_view kTimePlayed = "time_played";
// Scaled seconds before the play time is read and the event sent.
inline constexpr double kTimePlayedDelay = 0.1;

inline constexpr std::string_view kMissionsDescriptionPrefix = "guipausemissions_";

}  // namespace PauseTexts
