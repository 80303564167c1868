/*
 * Keeps the analytics strings in one place as inline constants, so the files that include it share
 * a single definition. Placeholders such as {0} are filled by position through engine::FormatText,
 * so their numbers must agree with the argument order at the call. Remote and stored keys must
 * stay as spelled, because values are looked up under them.
 */
#pragma once

#include <string_view>

// Texts of the analytics sender, its bridges and the frame-rate meter: remote keys, stored
// keys, event names and log lines.
namespace AnalyticsTexts {

// Remote switches and lists.
inline constexpr std::string_view kKxAnalyticsEnabled = "kx_analytics_enabled";
// Gates events and user properties for the hosted service, and sets its collection state.
inline constexpr std::string_view kFirebaseAnalyticsEnabled = "firebase_analytics_enabled";
inline constexpr std::string_view kKxScreenEventsEnabled = "kx_screen_events_enabled";
// Screen changes need this switch as well as the one above.
inline constexpr std::string_view kKxCustomEventsEnabled = "kx_custom_events_enabled";
// Names in this list are compared exactly with SaveEvent's category, case included.
inline constexpr std::string_view kCategoriesActive = "analytics_categories_active";
inline constexpr std::string_view kCategorySeparators = ",;";

// Sender.
inline constexpr std::string_view kSenderStart = "Kelvora - AnalyticsEventSender Start";
inline constexpr std::string_view kFireBaseInitialized = "Kelvora - FireBaseInitialized";
inline constexpr std::string_view kAppStarted = "App_started";
inline constexpr std::string_view kDependenciesFailed = "Could not resolve all Firebase dependencies: {0}";
inline constexpr std::string_view kParamatersIncompatible = "Paramaters incompatible (int-string-long-double)";
inline constexpr std::string_view kFirebaseError = "-- Firebase -- {0}";
inline constexpr std::string_view kSaveEvent = "SaveEvent: {0},{1},{2},{3}";
inline constexpr std::string_view kSaveCustomDimension = "SaveCustomDimension: {0} - {1}";
inline constexpr std::string_view kRequestingRewarded = "Kelvora - AnalyticsEventSender - RequestingRewarded: {0}";
// Dimension 2 is stored under "Analytics_CD_Dim_2". With a changed format the stored values would
// no longer be found, and each dimension would be reported once more.
inline constexpr std::string_view kDimensionKey = "Analytics_CD_Dim_{0}";
// Stored under a dimension's key until its first report; no real value equals it.
inline constexpr std::string_view kDimensionUnset = "\x01unset";
// The sender's last screen until the first SendScreenChange.
inline constexpr std::string_view kNoScreen = "not_set";

// The native analytics bridge.
inline constexpr std::string_view kKxAnalyticsClass = "com.kelvo.KxAds";
inline constexpr std::string_view kNerqClass = "com.kelvo.NerqKXAnalytics";
inline constexpr std::string_view kKxAnalyticsPrefix = "Kelvora - KxAnalytics - ";

// Standalone remote properties.
inline constexpr std::string_view kPlayerPrefFormat = "rmcfg_{0}_{1}";
inline constexpr std::string_view kIntProp = "setprop";
inline constexpr std::string_view kStringProp = "setstringprop";
inline constexpr std::string_view kShouldConsentKey = "should_consent_gdpr";
inline constexpr std::string_view kShouldConsentGDPR = "ShouldConsentGDPR";
inline constexpr std::string_view kRequestPage = "/web_services/RequestInfo.aspx";
inline constexpr std::string_view kRequestQuery = "?package={0}&check_gdpr=Y&force_update_country=Y";
inline constexpr std::string_view kNoServiceHost = "no service host set";
inline constexpr std::string_view kReplySeparator = "#";
inline constexpr std::string_view kRequestFailed = "Kelvora - KxServerStandalone - request failed: {0}";

// Frame-rate meter.
inline constexpr std::string_view kFpsEvent = "FPS";
// Parameter name of the event above; its value is the category with spaces turned into
// underscores.
inline constexpr std::string_view kFpsRange = "range";

}  // namespace AnalyticsTexts
