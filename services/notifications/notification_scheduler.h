#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "services/notifications/notification_fields.h"

namespace KxLib::Store {
class Product;
}
namespace KxLib::IAP {
class IAPProduct;
}

// Decides the local notifications shown while the game is not running: a reminder after some
// days without play, a warning before a starter-pack offer ends and a daily-gift reminder,
// scheduled through the notifications bridge, all switched off by "disable_all_notification"
// (kept) and, by the remote subscription setting, for subscribers. Focus and pause changes
// schedule the inactivity reminder again, so it counts from the last use. Main thread only.
class NotificationScheduler : public engine::Component {
    ENGINE_COMPONENT(NotificationScheduler)

public:
    enum class NotificationTypes { Inactivity = 0, StarterPack = 1, DailyGift = 2 };

    static constexpr std::int64_t HOUR = 3'600'000;
    static constexpr std::int64_t DAY = 86'400'000;
    static constexpr std::int32_t kPriority = 2;

    // The world's scheduler, found by type on first use; null when there is none.
    static NotificationScheduler* instance();

    static void Describe(engine::TypeBuilder<NotificationScheduler>& type);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    static bool IsDisableNotifications();
    void CheckInactivityNofification() const;
    // `starterPackDuration`: the offer's whole days.
    void SetStarterPackNofification(int starterPackDuration);
    void SetDailyGiftNotification();
    void OnProductPurchased(KxLib::Store::Product* product);
    void RemoveInactivityNotification() const;
    void RemoveStarterPackNotification() const;
    void RemoteDailyGiftNotification() const;
    void DisableAllNotifications() const;
    void EnableAllNotifications() const;
    void CheckSubscriptionState() const;
    // Broadcasts AccessByNotification with the id of the notification that opened the app (at
    // every call) and opens the pack store for "StarterPack" once; true when it opened it.
    bool CheckAccessByNotification();

    std::int32_t inactivityDays() const { return m_inactivityDays; }
    std::int32_t starterPackDays() const { return m_starterPackDays; }
    const std::string& activeNotifications() const { return m_activeNotifications; }

private:
    bool IsAllowed(std::string_view category) const;
    // The fields of a notification due in `days` whole days.
    NotificationFields Notification(std::string_view name, std::string_view messageId, bool exactTime,
                                    std::int32_t days) const;
    void Schedule(const NotificationFields& fields) const;
    void Remove(std::string_view name) const;
    void CheckState() const;
    void SetListening(bool listen);
    // Whole days since the last purchase; -1 for a product never bought.
    static std::int64_t DaysSincePurchase(const KxLib::IAP::IAPProduct& product);

    std::int32_t m_inactivityDays = 3;
    std::int32_t m_starterPackDays = 1;
    std::string m_activeNotifications{"Inactivity,StarterPack,DailyGift"};
    std::string m_notificationIcon{"icon_notification"};
    std::string m_notificationSound{"sound_notification"};
    std::int32_t m_notificationColor = 6323595;
    bool m_showStore = true;
    bool m_listening = false;
};
