/*
 * Schedules and removes three local notifications (inactivity, starter pack, daily gift) through
 * NotificationsAdapter. Start reads the remote settings, begins listening to game events and runs
 * CheckState, which focus and pause changes run again. The scheduling methods share one path:
 * check the stored switch and the category list, build the fields with Notification, pass them to
 * Schedule. OnProductPurchased stamps subscription purchases in FilePlayerPrefs, and
 * CheckSubscriptionState reads those stamps when it decides whether to change the stored switch.
 * CheckAccessByNotification handles the opposite direction, a launch from a notification.
 */
#include "services/notifications/notification_scheduler.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "economy/inventory/tovo_inventory.h"
#include "economy/remote/remote_utils.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/time/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/date_time_utils.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "services/notifications/notification_texts.h"
#include "services/notifications/notifications_adapter.h"
#include "services/remote_config/kx_remote_config.h"

namespace {

namespace T = NotificationTexts;
using KxLib::IAP::IAPProduct;
using KxLib::Store::Product;

std::string PurchaseKey(const std::string_view id) { return std::string(T::kSubscriptionPurchasePrefix).append(id); }

bool IsSubscriptionId(const std::string_view id) { return id == T::kMonthly || id == T::kWeekly || id == T::kYearly; }

}  // namespace

NotificationScheduler* NotificationScheduler::instance() { return engine::SceneService<NotificationScheduler>::Find(); }

void NotificationScheduler::Describe(engine::TypeBuilder<NotificationScheduler>& type) {
    type.Field("m_inactivityDays", &NotificationScheduler::m_inactivityDays)
        .Field("m_starterPackDays", &NotificationScheduler::m_starterPackDays)
        .Field("m_activeNotifications", &NotificationScheduler::m_activeNotifications)
        .Field("m_notificationIcon", &NotificationScheduler::m_notificationIcon)
        .Field("m_notificationSound", &NotificationScheduler::m_notificationSound)
        .Field("m_notificationColor", &NotificationScheduler::m_notificationColor);
}

void NotificationScheduler::Start() {
    // These replace the field defaults and any described values, and must come before CheckState,
    // which schedules with them.
    m_inactivityDays = KxRemoteConfig::GetIntProperty(T::kRemoteInactivityDays);
    m_starterPackDays = KxRemoteConfig::GetIntProperty(T::kRemoteStarterPackDays);
    m_activeNotifications = KxRemoteConfig::GetStringProperty(T::kRemoteCategories);
    SetListening(true);
    if (const NotificationsAdapter* const adapter = NotificationsAdapter::GetInstance()) {
        adapter->setNotificationsServicesActive(true);
    } else {
        engine::Log::Error(T::kNoBridge);
    }
    CheckState();
}

void NotificationScheduler::OnDestroy() { SetListening(false); }

void NotificationScheduler::OnApplicationFocus(bool /*focused*/) { CheckState(); }

void NotificationScheduler::OnApplicationPause(bool /*paused*/) { CheckState(); }

// When the subscription check disables notifications, it also removes the reminder the first call
// has just scheduled.
void NotificationScheduler::CheckState() const {
    CheckInactivityNofification();
    CheckSubscriptionState();
}

void NotificationScheduler::SetListening(const bool listen) {
    // Makes repeated calls harmless: listeners are not added twice, and OnDestroy without a Start
    // removes nothing.
    if (m_listening == listen) return;
    m_listening = listen;
    using Events = TovoEvent::NotificationEvents;
    // Bound to this object, so each listener added here must also be withdrawn before the object
    // goes.
    Messenger::SetListening(listen, Events::StarterPack,
                            Callback<int>::Bind<&NotificationScheduler::SetStarterPackNofification>(this));
    Messenger::SetListening(listen, Events::DailyGift,
                            Callback<>::Bind<&NotificationScheduler::SetDailyGiftNotification>(this));
    Messenger::SetListening(listen, TovoEvent::InventoryEvents::ProductPurchased,
                            Callback<Product*>::Bind<&NotificationScheduler::OnProductPurchased>(this));
}

// A missing key reads as false, so notifications are on until the switch is first stored.
bool NotificationScheduler::IsDisableNotifications() { return FilePlayerPrefs::GetBool(T::kDisableAll, false); }

bool NotificationScheduler::IsAllowed(const std::string_view category) const {
    // A plain, case-sensitive substring search: "Inactivity,DailyGift" allows those two and
    // refuses StarterPack, and an empty list refuses all three.
    return m_activeNotifications.find(category) != std::string::npos;
}

// `messageId` is a language id, while `name` identifies the notification for later updates and
// removal. The delay is in milliseconds: 3 days give 3 * 86,400,000 = 259,200,000.
NotificationFields NotificationScheduler::Notification(const std::string_view name, const std::string_view messageId,
                                                       const bool exactTime, const std::int32_t days) const {
    // In 64 bits: a 32-bit product would overflow from 25 days on.
    return {.nameID = std::string(name), .title = Language::LanguageSettings::GetString(T::kTitle),
            .message = Language::LanguageSettings::GetString(messageId), .tickerText = std::string(), .exactTime = exactTime,
            .timeToShow = std::int64_t{days} * DAY, .priority = kPriority, .repeats = 0, .repeatTime = 0,
            .iconName = m_notificationIcon, .soundName = m_notificationSound, .vibrationPattern = std::nullopt,
            .color = m_notificationColor};
}

void NotificationScheduler::Schedule(const NotificationFields& fields) const {
    if (const NotificationsAdapter* const adapter = NotificationsAdapter::GetInstance()) adapter->updateNotification(fields);
}

void NotificationScheduler::Remove(const std::string_view name) const {
    if (const NotificationsAdapter* const adapter = NotificationsAdapter::GetInstance()) adapter->removeNotification(name);
}

void NotificationScheduler::CheckInactivityNofification() const {
    if (IsDisableNotifications() || !IsAllowed(T::kInactivity)) return;
    Schedule(Notification(T::kInactivity, T::kInactivityMessage, false, m_inactivityDays));
}

void NotificationScheduler::SetStarterPackNofification(const int starterPackDuration) {
    // A one-day offer has no earlier whole day to warn on, so 1 or less schedules nothing.
    if (IsDisableNotifications() || !IsAllowed(T::kStarterPack) || starterPackDuration <= 1) return;
    engine::Log::Info(std::string(T::kStarterPackLog).append(std::to_string(starterPackDuration)));
    // Capped so that the warning falls at least one day from now. With 5 days of warning and a
    // 3-day offer, min(5, 2) = 2 and the delay is 3 - 2 = 1 day; with 1 day of warning and a 7-day
    // offer it is 6 days.
    m_starterPackDays = std::min(m_starterPackDays, starterPackDuration - 1);
    Schedule(Notification(T::kStarterPack, T::kStarterPackMessage, true, starterPackDuration - m_starterPackDays));
}

void NotificationScheduler::SetDailyGiftNotification() {
    if (IsDisableNotifications() || !IsAllowed(T::kDailyGift)) return;
    Schedule(Notification(T::kDailyGift, T::kDailyGiftMessage, true, 1));
}

void NotificationScheduler::OnProductPurchased(Product* const product) {
    if (!product) return;
    // The subscription rule counts days from the last purchase of each plan.
    if (IsSubscriptionId(product->id())) {
        // Stored before the switch is looked at, so a purchase made while notifications are off
        // still restarts the day count.
        FilePlayerPrefs::SetString(PurchaseKey(product->id()), std::to_string(DateTimeUtils::Now()));
        FilePlayerPrefs::Save();
    }
    if (IsDisableNotifications()) return;
    if (product->id().find(T::kStarterPackMarker) != std::string::npos) RemoveStarterPackNotification();
}

void NotificationScheduler::RemoveInactivityNotification() const { Remove(T::kInactivity); }
void NotificationScheduler::RemoveStarterPackNotification() const { Remove(T::kStarterPack); }
void NotificationScheduler::RemoteDailyGiftNotification() const { Remove(T::kDailyGift); }

void NotificationScheduler::DisableAllNotifications() const {
    RemoveInactivityNotification();
    RemoveStarterPackNotification();
    RemoteDailyGiftNotification();
    FilePlayerPrefs::SetBool(T::kDisableAll, true);
}

void NotificationScheduler::EnableAllNotifications() const {
    // The switch must be cleared first, or CheckInactivityNofification would return at once. The
    // other two notifications come back only with their next event.
    FilePlayerPrefs::SetBool(T::kDisableAll, false);
    CheckInactivityNofification();
}

// Ticks are divided as integers, so a purchase 2.9 days old counts as 2.
std::int64_t NotificationScheduler::DaysSincePurchase(const IAPProduct& product) {
    // -1 stays below any threshold of zero or more, so an unowned plan cannot be due.
    if (product.stock() <= 0.0F) return -1;
    const std::string stored = FilePlayerPrefs::GetString(PurchaseKey(product.id()), "");
    std::int64_t purchased = 0;
    // The whole text has to be a number; "123x" stops early and is treated like a missing stamp.
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), purchased);
    // Bought before purchases were recorded: counted as bought today.
    if (stored.empty() || error != std::errc() || end != stored.data() + stored.size()) return 0;
    return (DateTimeUtils::Now() - purchased) / engine::Clock::kTicksPerDay;
}

void NotificationScheduler::CheckSubscriptionState() const {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return;
    const NotificacionSetting setting = RemoteUtils::subscriptionSetting().notificationSetting;
    struct Plan {
        const IAPProduct* product;
        std::int32_t days;
    };
    const std::array<Plan, 3> plans{{{inventory->FindProductIAP(T::kMonthly), setting.monthDays},
                                     {inventory->FindProductIAP(T::kWeekly), setting.weekDays},
                                     {inventory->FindProductIAP(T::kYearly), setting.yearsDays}}};
    // All three products must be found, as the code below dereferences each without a check.
    if (std::any_of(plans.begin(), plans.end(), [](const Plan& plan) { return !plan.product; })) return;
    const bool anySubscribed =
        std::any_of(plans.begin(), plans.end(), [](const Plan& plan) { return plan.product->isSubscribed(); });
    if (setting.enable && anySubscribed) {
        for (const Plan& plan : plans) {
            // A negative day count on a subscribed plan turns the rule off: nothing is disabled or
            // enabled.
            if (plan.product->isSubscribed() && plan.days < 0) return;
        }
        // With weekDays at 7, a weekly plan bought 8.5 days ago gives 8 >= 7 and is due; at 6.5
        // days it gives 6 and is not.
        const bool due = std::any_of(plans.begin(), plans.end(),
                                     [](const Plan& plan) { return DaysSincePurchase(*plan.product) >= plan.days; });
        if (due) DisableAllNotifications();
        // Returns even when nothing is due, so subscribers under an enabled rule do not reach the
        // re-enabling below.
        return;
    }
    const bool neverBought =
        std::none_of(plans.begin(), plans.end(), [](const Plan& plan) { return plan.product->stock() > 0.0F; });
    // The switch is tested too, so that EnableAllNotifications does not run and reschedule on
    // every check.
    if (neverBought && IsDisableNotifications()) EnableAllNotifications();
}

bool NotificationScheduler::CheckAccessByNotification() {
    const NotificationsAdapter* const adapter = NotificationsAdapter::GetInstance();
    if (!adapter || adapter->GameOpenedFromNotification().empty()) return false;
    const std::string id = adapter->GameOpenedFromNotification();
    Messenger::Broadcast<std::string>(TovoEvent::NotificationEvents::AccessByNotification, id);
    if (id != T::kStarterPack || !m_showStore) return false;
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return false;
    manager->ShowPopup(UI::ConstGUI::inapStore);
    // Cleared only after the popup is shown, so a call made while there is no GUIManager leaves
    // the chance for a later one.
    m_showStore = false;
    return true;
}
