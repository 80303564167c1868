#pragma once

#include <string_view>

// Names of the app's native local-notification service: its class and static methods.
namespace NotificationsNativeTexts {

inline constexpr std::string_view kClassName = "com.kelvo.notifications.NotificationsServiceWrapper";

inline constexpr std::string_view kInit = "init";
inline constexpr std::string_view kGetNotificationNameArgument = "getNotificationNameArgument";
inline constexpr std::string_view kSetNotificationsServicesActive = "setNotificationsServicesActive";
inline constexpr std::string_view kAddNotification = "addNotification";
inline constexpr std::string_view kUpdateNotification = "updateNotification";
inline constexpr std::string_view kRemoveNotification = "removeNotification";
inline constexpr std::string_view kIsNotificationsServiceActive = "isNotificationsServiceActive";
inline constexpr std::string_view kGetNotificationsList = "getNotificationsList";
inline constexpr std::string_view kAddNotificationDependency = "addNotificationDependency";
inline constexpr std::string_view kRemoveNotificationDependency = "removeNotificationDependency";
inline constexpr std::string_view kGetNotificationsDebugInfo = "getNotificationsDebugInfo";
inline constexpr std::string_view kGetDependenciesDebugInfo = "getDependenciesDebugInfo";

// The launch extra that names the notification which opened the app, in the local stand-in.
inline constexpr std::string_view kLocalLaunchExtraName = "notification_name_id";

}  // namespace NotificationsNativeTexts
