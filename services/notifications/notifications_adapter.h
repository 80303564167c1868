#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "platform/native/native_class.h"
#include "platform/native/notifications_native_texts.h"
#include "services/notifications/notification_fields.h"

// The bridge to the app's local-notification service: every operation is one static call on
// its native class; nothing is kept but the id of the notification that opened the app, read
// from the launch intent at creation. The first adapter of a world stays for the app's life; a
// later one destroys its object. Main thread only.
class NotificationsAdapter : public engine::Component {
    ENGINE_COMPONENT(NotificationsAdapter)

public:
    static constexpr double kActivateDelaySeconds = 0.1;

    // The world's adapter, or null.
    static NotificationsAdapter* GetInstance();

    void Awake() override;
    void OnDestroy() override;

    void setNotificationsServicesActive(bool active) const;
    void addNotification(const NotificationFields& fields) const;
    // Schedules, replacing a pending notification of the same name.
    void updateNotification(const NotificationFields& fields) const;
    void removeNotification(std::string_view nameID) const;
    bool isNotificationsServiceActive() const;
    std::string getNotificationsList() const;
    std::string getNotificationNameArgument() const;
    void addNotificationDependency(std::string_view nameID, std::string_view dependsOnId,
                                   std::int32_t minWaitTimeBetween) const;
    void removeNotificationDependency(std::string_view nameID, std::string_view dependsOn) const;
    void showNotificationsDebugInfo() const;
    void showDependenciesDebugInfo() const;

    // Empty when the app was not opened from a notification.
    const std::string& GameOpenedFromNotification() const { return m_openedNotificationId; }
    void activate() const { setNotificationsServicesActive(true); }
    void addnotificationnow() const;

private:
    engine::Routine ActivateLater();
    void CallWithFields(std::string_view method, const NotificationFields& fields) const;

    platform::NativeClass m_notifications{std::string(NotificationsNativeTexts::kClassName)};
    std::string m_openedNotificationId;
};
