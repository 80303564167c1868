/*
 * Keeps notifications in a map by name and answers the service's calls from it. Adding, updating
 * and removing change the map, and the list queries read it back in name order, since std::map is
 * sorted.
 */
#include "platform/native/local_notifications_service.h"

#include "platform/native/notifications_native_texts.h"

namespace platform {

namespace {

// Gives null for a missing argument or one that is not text, so callers need a single test.
const std::string* TextAt(const NativeCall& call, const std::size_t index) {
    return index < call.arguments.size() ? std::get_if<std::string>(&call.arguments[index]) : nullptr;
}

}  // namespace

bool LocalNotificationsService::Answer(const NativeCall& call, NativeResult& answer) {
    namespace N = NotificationsNativeTexts;
    const std::string& method = call.method;
    answer = std::monostate{};
    if (method == N::kGetNotificationNameArgument) {
        answer = std::string(N::kLocalLaunchExtraName);
    } else if (method == N::kSetNotificationsServicesActive) {
        if (!call.arguments.empty()) {
            if (const bool* const on = std::get_if<bool>(&call.arguments[0])) m_active = *on;
        }
    } else if (method == N::kAddNotification || method == N::kUpdateNotification) {
        // Adding and updating are the same step, so updating an unknown name creates it. The
        // stored fields are all the arguments, with the name still at index 0.
        if (const std::string* const name = TextAt(call, 0)) m_pending.insert_or_assign(*name, call.arguments);
    } else if (method == N::kRemoveNotification) {
        if (const std::string* const name = TextAt(call, 0)) m_pending.erase(*name);
    } else if (method == N::kIsNotificationsServiceActive) {
        answer = m_active;
    } else if (method == N::kGetNotificationsList || method == N::kGetNotificationsDebugInfo) {
        answer = List();
    } else if (method == N::kGetDependenciesDebugInfo) {
        answer = std::string();
    } else {
        // These names are accepted with an empty answer and no state change; any other name
        // returns false.
        return method == N::kInit || method == N::kAddNotificationDependency || method == N::kRemoveNotificationDependency;
    }
    return true;
}

std::string LocalNotificationsService::List() const {
    std::string names;
    for (const auto& [name, fields] : m_pending) {
        // The comma goes before every name but the first: "a" and "b" give "a,b", and no names
        // give "".
        if (!names.empty()) names.push_back(',');
        names.append(name);
    }
    return names;
}

}  // namespace platform
