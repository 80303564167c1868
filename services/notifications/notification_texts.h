/*
 * Holds the fixed strings of the local notifications: values that must match something outside
 * this header, such as stored keys, remote keys, language ids and product ids, and plain log and
 * test texts. NotificationScheduler uses the first group to decide and schedule;
 * NotificationsAdapter uses the bridge's log lines and the test notification.
 */
#pragma once

#include <string_view>

// The local notifications' names, fields, keys, remote keys and log lines.
namespace NotificationTexts {

// Names of the notifications and words of the category list.
inline constexpr std::string_view kInactivity = "Inactivity";
// IsAllowed searches the list for the word as a substring, so no name may be contained in another.
inline constexpr std::string_view kStarterPack = "StarterPack";
inline constexpr std::string_view kDailyGift = "DailyGift";

// Ids resolved by LanguageSettings when a notification is built, not texts to display.
inline constexpr std::string_view kTitle = "notification_title";
inline constexpr std::string_view kInactivityMessage = "notification_inactivity";
inline constexpr std::string_view kStarterPackMessage = "notification_starter_pack";
inline constexpr std::string_view kDailyGiftMessage = "notification_daily_gift";

// Changing a stored key leaves the value saved under the old one unread, which here would switch
// notifications back on.
inline constexpr std::string_view kDisableAll = "disable_all_notification";
// Followed by the subscription's product id: UTC ticks of its last purchase.
inline constexpr std::string_view kSubscriptionPurchasePrefix = "subscription_purchase_ticks_";

inline constexpr std::string_view kRemoteInactivityDays = "days_to_inactivity_notification";
inline constexpr std::string_view kRemoteStarterPackDays = "DaysToStarterPackEndNotification";
inline constexpr std::string_view kRemoteCategories = "NotificationsCategoriesActive";

// Looked for anywhere in a product id, case-sensitively, so the category word "StarterPack" does
// not match it.
inline constexpr std::string_view kStarterPackMarker = "starterpack";
// Compared with the whole product id, unlike the marker above.
inline constexpr std::string_view kMonthly = "subscrip1";
inline constexpr std::string_view kWeekly = "subscrip2";
inline constexpr std::string_view kYearly = "subscrip3";

inline constexpr std::string_view kStarterPackLog = "*** STARTER PACK NOTIFICATION *** ";
inline constexpr std::string_view kNoBridge = "NotificationScheduler - no notifications bridge: nothing is scheduled";

// Debug-build log lines of the bridge.
inline constexpr std::string_view kSetActiveLog = "Notifcations: setNotificationsServicesActive({0}) called";
inline constexpr std::string_view kAddLog = "Notifcations: addNotification() called";
inline constexpr std::string_view kAddDependencyLog = "Notifcations: addNotificationDependency() called";
inline constexpr std::string_view kRemoveLog = "Notifcations: removeNotification() called";
inline constexpr std::string_view kDebugInfoLog = "Notifcations: getNotificationsDebugInfo called: \n\n";
inline constexpr std::string_view kDependenciesInfoLog = "Notifcations: showDependenciesDebugInfo called: \n\n";

// The bridge's test notification.
inline constexpr std::string_view kTestName = "test";
// Passed on as they stand, without a language look-up.
inline constexpr std::string_view kTestTitle = "Test";
inline constexpr std::string_view kTestMessage = "this is a test notification";
inline constexpr std::string_view kTestTicker = "testing notif";
inline constexpr std::string_view kTestIcon = "ic_stat_notify_msg";
inline constexpr std::string_view kTestSound = "zombie5";

}  // namespace NotificationTexts
