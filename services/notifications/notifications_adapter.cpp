/*
 * Forwards notification calls to a Java class and remembers which notification, if any, launched
 * the app. Awake claims the single instance, initialises the Java side with the activity, reads
 * the launch intent and starts a delayed activation. Calls that take a whole notification go
 * through CallWithFields, the others straight through m_notifications; several add a log line in
 * debug builds. GetInstance gives the scheduler its way in.
 */
#include "services/notifications/notifications_adapter.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "platform/native/app_activity.h"
#include "platform/native/notifications_native_texts.h"
#include "services/notifications/notification_texts.h"

namespace {

namespace N = NotificationsNativeTexts;
using Service = engine::SceneService<NotificationsAdapter>;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// Callers build the text before the call, so that work is done in release builds too; only the
// output is dropped.
void DebugLog(const std::string_view line) {
    if (kDebugBuild) engine::Log::Info(line);
}

}  // namespace

NotificationsAdapter* NotificationsAdapter::GetInstance() { return Service::Current(); }

void NotificationsAdapter::Awake() {
    // A refused copy stops before any Java call, so init runs only for the object that holds the
    // claim.
    if (!Service::Claim(*this)) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    gameObject().transform().SetParent(nullptr);
    gameObject().world().DontDestroyOnLoad(gameObject());
    platform::AppActivity& activity = platform::AppActivity::Current();
    m_notifications.CallStatic(N::kInit, {activity.handle()});
    // The Java side names the extra that carries the notification's id, so the key is asked for
    // rather than fixed here.
    const std::string extraName = getNotificationNameArgument();
    const platform::LaunchIntent& intent = activity.getIntent();
    // Without the extra the id is empty, which means the app was opened some other way.
    m_openedNotificationId = intent.hasExtra(extraName) ? intent.getStringExtra(extraName) : std::string();
    StartCoroutine(ActivateLater());
}

void NotificationsAdapter::OnDestroy() { Service::Unregister(*this); }

// Runs as a coroutine, so Awake does not wait and the activation follows after
// kActivateDelaySeconds.
engine::Routine NotificationsAdapter::ActivateLater() {
    co_await engine::WaitForSeconds(kActivateDelaySeconds);
    activate();
}

void NotificationsAdapter::setNotificationsServicesActive(const bool active) const {
    // Logged after the call, so a call that raises an error leaves no line.
    m_notifications.CallStatic(N::kSetNotificationsServicesActive, {active});
    DebugLog(engine::FormatText(NotificationTexts::kSetActiveLog, {active ? "True" : "False"}));
}

// Both senders of a full notification share this path, so the thirteen arguments come from
// NotificationFields in one fixed order. No result is asked for.
void NotificationsAdapter::CallWithFields(const std::string_view method, const NotificationFields& fields) const {
    platform::NativeBridge::Current().Call(
        {.className = m_notifications.className(), .method = std::string(method), .arguments = fields.Arguments()},
        platform::NativeResultType::None);
}

void NotificationsAdapter::addNotification(const NotificationFields& fields) const {
    CallWithFields(N::kAddNotification, fields);
    DebugLog(NotificationTexts::kAddLog);
}

void NotificationsAdapter::updateNotification(const NotificationFields& fields) const {
    CallWithFields(N::kUpdateNotification, fields);
}

void NotificationsAdapter::removeNotification(const std::string_view nameID) const {
    m_notifications.CallStatic(N::kRemoveNotification, {std::string(nameID)});
    DebugLog(NotificationTexts::kRemoveLog);
}

bool NotificationsAdapter::isNotificationsServiceActive() const {
    return m_notifications.CallStaticBool(N::kIsNotificationsServiceActive);
}

std::string NotificationsAdapter::getNotificationsList() const {
    return m_notifications.CallStaticString(N::kGetNotificationsList);
}

std::string NotificationsAdapter::getNotificationNameArgument() const {
    return m_notifications.CallStaticString(N::kGetNotificationNameArgument);
}

void NotificationsAdapter::addNotificationDependency(const std::string_view nameID, const std::string_view dependsOnId,
                                                     const std::int32_t minWaitTimeBetween) const {
    m_notifications.CallStatic(N::kAddNotificationDependency,
                               {std::string(nameID), std::string(dependsOnId), minWaitTimeBetween});
    DebugLog(NotificationTexts::kAddDependencyLog);
}

void NotificationsAdapter::removeNotificationDependency(const std::string_view nameID,
                                                        const std::string_view dependsOn) const {
    m_notifications.CallStatic(N::kRemoveNotificationDependency, {std::string(nameID), std::string(dependsOn)});
    DebugLog(NotificationTexts::kRemoveLog);
}

void NotificationsAdapter::showNotificationsDebugInfo() const {
    // The Java call is made in every build; only the log line is limited to debug builds.
    const std::string info = m_notifications.CallStaticString(N::kGetNotificationsDebugInfo);
    DebugLog(std::string(NotificationTexts::kDebugInfoLog).append(info));
}

void NotificationsAdapter::showDependenciesDebugInfo() const {
    const std::string info = m_notifications.CallStaticString(N::kGetDependenciesDebugInfo);
    DebugLog(std::string(NotificationTexts::kDependenciesInfoLog).append(info));
}

void NotificationsAdapter::addnotificationnow() const {
    namespace T = NotificationTexts;
    // Due in 10,000 ms, or 10 seconds, in the same unit as the scheduler's DAY, with exact timing
    // requested.
    addNotification({.nameID = std::string(T::kTestName), .title = std::string(T::kTestTitle),
                     .message = std::string(T::kTestMessage), .tickerText = std::string(T::kTestTicker),
                     .exactTime = true, .timeToShow = 10000, .priority = 2, .repeats = 0, .repeatTime = 0,
                     .iconName = std::string(T::kTestIcon), .soundName = std::string(T::kTestSound),
                     .vibrationPattern = std::nullopt, .color = 4478310});
}
