#pragma once

#include <string_view>

// Texts of the ad front-end: its object and log class, remote keys and log lines.
namespace KxAdsTexts {

inline constexpr std::string_view kObjectName = "KxAds";
inline constexpr std::string_view kLogClass = "KxAds";
inline constexpr std::string_view kAwake = "Awake";

inline constexpr std::string_view kRemoteController = "AdsRemoteController";
inline constexpr std::string_view kRepeatWin = "ad_repeat_win";
inline constexpr std::string_view kRepeatDie = "ad_repeat_die";
inline constexpr std::string_view kRepeatByTime = "ad_repeat_by_time";

// Trace lines (while debugging) begin with this and name the operation.
inline constexpr std::string_view kTracePrefix = "Kelvora - KxAds - ";
inline constexpr std::string_view kRemoteConfigValue = "VALOR REMOTE CONFIG: ";
inline constexpr std::string_view kResultFalse = "Kelvora - KxAds - Interstitial - Result: FALSE";
inline constexpr std::string_view kCallsOnLose = "Kelvora - KxAds - Interstitial - LLAMA AL OnLose 1";
inline constexpr std::string_view kOnWinSkipped = "KxAds.OnWin().AdSkipped";
inline constexpr std::string_view kOnExitSkipped = "KxAds.OnExit().AdSkipped";
inline constexpr std::string_view kFrequencyTrace = "KxAds.ShouldAdBeShownByFrecuency({0}, {1})";
inline constexpr std::string_view kRewardedLocked = "KxAds.ForceLoadAllRewarded.Locked";
inline constexpr std::string_view kInterstitialLocked = "KxAds.ForceLoadAllInterstitial.Locked";
// A report whose value cannot be read; the report goes on with the key's default.
inline constexpr std::string_view kBadReportValue = "KxAds - {0}: value \"{1}\" of \"{2}\" unreadable, {3} used";
inline constexpr std::string_view kBadRemoteController = "KxAds - AdsRemoteController: {0}; switches on used";

}  // namespace KxAdsTexts
