/*
 * Names what the start-up loader looks up or reports; the values must match the scenes, the store,
 * the remote configuration and the analytics exactly.
 */
#pragma once

#include <string_view>

// The start-up loader's scenes, object names, remote keys, analytics events and log lines.
namespace MainLoadTexts {

inline constexpr std::string_view kHomeScene = "Home";
inline constexpr std::string_view kMainScene = "Main";
// Serves as the id in both the store product and the IAP product lookup.
inline constexpr std::string_view kRemoveAds = "removeads";

// Marker children of the screen. They give the places bar and notice take while the splash is up;
// a missing marker leaves its object where it is.
inline constexpr std::string_view kProgressBarPosition = "ProgressBarPosition";
inline constexpr std::string_view kNoticePosition = "LanguageAvailablePosition";
inline constexpr std::string_view kRemoveAdsPanel = "RemoveAdsPanel";

inline constexpr std::string_view kRemoteCrossPromotionSpenders = "crosspromotion_spenders";
// Read as an integer property, and the notice shows for exactly 1, unlike the bool flags beside
// it.
inline constexpr std::string_view kRemoteNoticeEnabled = "game_starts_after_the_ad_enabled";
inline constexpr std::string_view kRemoteShowOnLoadedAd = "show_onloaded_ad";
inline constexpr std::string_view kRemoteShowContinueButton = "show_continue_button";
// Counts waits of one second each, so 5 means up to about five seconds.
inline constexpr std::string_view kRemoteTimesAskForAd = "times_ask_for_ad";
inline constexpr std::string_view kRemoteVersionCheck = "app_version_check";
inline constexpr std::string_view kRemoteVersionSupported = "app_version_supported";
// Splits a list such as "a;b" into "a" and "b".
inline constexpr std::string_view kVersionSeparator = ";";

inline constexpr std::string_view kEventGdprShown = "GDPR_shown";
inline constexpr std::string_view kEventGdprNotShown = "GDPR_not_shown";
inline constexpr std::string_view kEventLoadStarted = "Load_started";
inline constexpr std::string_view kEventLoadFinished = "Load_finished";
inline constexpr std::string_view kEventLoadCallback = "Load_callback";

inline constexpr std::string_view kWaitAd = "Kelvora -Wait ad: ";

}  // namespace MainLoadTexts
