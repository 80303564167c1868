/*
 * Exercises the NotificationScheduler against a recording native bridge: game events, focus
 * changes and remote values go in, and updateNotification and removeNotification calls come out.
 * StartScheduler() sets the remote values, then adds the adapter, the economy with the screens,
 * and the scheduler last, since each later part relies on the earlier ones. Starting already
 * schedules the inactivity reminder, so tests that count calls either include that one or clear
 * the bridge first. The off switch and the subscription state are kept in player prefs and
 * inventory, which outlive a single scheduler.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/offers/offer_texts.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "platform/native/app_activity.h"
#include "platform/native/notifications_native_texts.h"
#include "services/notifications/notification_scheduler.h"
#include "services/notifications/notification_texts.h"
#include "services/notifications/notifications_adapter.h"
#include "services/support/offers_screens_world.h"
#include "support/log_capture.h"

namespace {

namespace N = NotificationsNativeTexts;
using Args = std::vector<platform::NativeArgument>;
using Clock = engine::Clock;

// In milliseconds: 86,400,000, so three days are 259,200,000.
constexpr std::int64_t kDay = NotificationScheduler::DAY;

// Resolves the id in the current language, so expectations follow the language tables and not
// fixed wording.
std::string Text(const std::string_view id) { return Language::LanguageSettings::GetString(id); }

// The thirteen fields the game passes for a notification.
Args Fields(const std::string& name, const std::string& messageId, const bool exactTime, const std::int64_t delay) {
    // Order and types must match the call exactly, because the arguments are compared as variants.
    // The tests also read index 0, the name, and index 5, the delay in milliseconds, straight from
    // recorded calls.
    return {name,
            Text("notification_title"),
            Text(messageId),
            std::string(),
            exactTime,
            delay,
            std::int32_t{2},
            std::int32_t{0},
            std::int64_t{0},
            std::string("icon_notification"),
            std::string("sound_notification"),
            platform::NativeLongArray{},
            std::int32_t{6323595}};
}

// Builds the JSON for the remote value "subscription_setting". The tests vary enable and
// month_days: with 0 a monthly subscriber's notifications go off at once, with 30 they go off
// thirty days after the purchase, and with -1 they stay on.
std::string SubscriptionSetting(const bool enable, const int monthDays, const int weekDays = 2) {
    return R"({"push_condition": {"available": true, "endless_number": 8, "mission_level": 10},
        "notification_setting": {"enable": )" +
           std::string(enable ? "true" : "false") + R"(, "week_days": )" + std::to_string(weekDays) +
           R"(, "month_days": )" + std::to_string(monthDays) + R"(, "years_days": 0},
        "iap_multiplier": 2.0, "popup_setting": {"free_trial_reference": true, "title_popup": {}}})";
}

class NotificationSchedulerTest : public test::OffersScreensWorld {
protected:
    // The adapter, the economy, the screens and the scheduler, started.
    NotificationScheduler& StartScheduler(std::map<std::string, std::string> remoteValues = {}) {
        // Remote values have to be in place before the components start, because the scheduler
        // takes its settings from them at that point.
        if (!remoteValues.empty()) SetRemote(std::move(remoteValues));
        // Must come before the scheduler: without an adapter it schedules nothing and logs a
        // fault.
        adapter = AddComponent<NotificationsAdapter>("Notifications");
        StartEconomyAndScreens();
        return AddScheduler();
    }
    // Another scheduler, started with the remote values of now.
    NotificationScheduler& AddScheduler() {
        NotificationScheduler* const scheduler = AddComponent<NotificationScheduler>("Scheduler");
        // The step lets the scheduler start, so its first inactivity reminder is already recorded
        // when this returns.
        world.Step();
        return *scheduler;
    }

    // The fields of the "updateNotification" calls of one name, in order.
    std::vector<Args> Updates(const std::string& name) const {
        // Filters by the first argument, because every category goes through the same native
        // method.
        std::vector<Args> updates;
        for (const platform::NativeCall& call : bridge.CallsOf(N::kUpdateNotification)) {
            if (std::get<std::string>(call.arguments.at(0)) == name) updates.push_back(call.arguments);
        }
        return updates;
    }
    // Names are kept in call order, which the test for switching everything off compares.
    std::vector<std::string> Removals() const {
        std::vector<std::string> names;
        for (const platform::NativeCall& call : bridge.CallsOf(N::kRemoveNotification)) {
            names.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return names;
    }

    // Puts the product in the bought and active state without announcing a purchase; a test that
    // needs the purchase event broadcasts it itself. The id must exist in the inventory, as the
    // result is used without a check.
    void Subscribe(const std::string& id) const {
        KxLib::IAP::IAPProduct* const product = inventory->FindProductIAP(id);
        product->SetStock(1);
        product->SetSubscribed(true);
    }

    // Stays null until StartScheduler() runs, so a test can leave the adapter out by calling the
    // other steps itself.
    NotificationsAdapter* adapter = nullptr;
};

TEST_F(NotificationSchedulerTest, StartSwitchesTheServiceOnAndSchedulesInactivityInThreeDays) {
    StartScheduler();
    const std::vector<Args> updates = Updates("Inactivity");
    ASSERT_EQ(updates.size(), 1U);
    const Args expected = Fields("Inactivity", "notification_inactivity", false, 3 * kDay);
    // Compared one by one so that a failure names the field that differs.
    for (std::size_t field = 0; field < expected.size(); ++field) {
        EXPECT_EQ(updates[0][field], expected[field]) << "field " << field + 1;
    }
    // The literal pins the length of a day; the comparison above takes both sides from the same
    // constant and would not notice a change to it.
    EXPECT_EQ(std::get<std::int64_t>(updates[0][5]), 259'200'000);
    EXPECT_TRUE(bridge.notifications().active());
    EXPECT_EQ(bridge.CallsOf(N::kAddNotification).size(), 0U) << "scheduling always replaces";
}

TEST_F(NotificationSchedulerTest, WithoutTheBridgeNothingIsScheduledAndTheFaultIsLogged) {
    const test::LogCapture log;
    // Does the work of StartScheduler() without its adapter step, which is the one condition under
    // test.
    StartEconomyAndScreens();
    AddScheduler();
    EXPECT_TRUE(bridge.calls().empty());
    EXPECT_TRUE(log.Contains(NotificationTexts::kNoBridge));
}

TEST_F(NotificationSchedulerTest, DelaysOfManyDaysDoNotOverflow) {
    StartScheduler({{"days_to_inactivity_notification", "30"}});
    ASSERT_EQ(Updates("Inactivity").size(), 1U);
    EXPECT_EQ(std::get<std::int64_t>(Updates("Inactivity")[0][5]), 30 * kDay);
    // This is more than 2,147,483,647, the largest 32-bit value, so the delay has to stay 64-bit
    // all the way to the bridge.
    EXPECT_EQ(std::get<std::int64_t>(Updates("Inactivity")[0][5]), 2'592'000'000);
}

TEST_F(NotificationSchedulerTest, FocusAndPauseChangesScheduleInactivityAgain) {
    StartScheduler();
    world.SendApplicationFocus(false);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationFocus(true);
    // One update from the start and one for each of the four changes, whether the game is left or
    // entered.
    EXPECT_EQ(Updates("Inactivity").size(), 5U);
}

TEST_F(NotificationSchedulerTest, StarterPackWarningBeforeTheOfferEnds) {
    struct Case {
        const char* remoteDays;
        std::vector<int> offerDays;  // events in order
        std::vector<std::int64_t> delays;
        int daysAfter;
    };
    // The delay is the offer's length minus the warning days: 3 - 1 = 2 and 30 - 2 = 28. When
    // nothing is left, as with 1 - 1, no call is made. With a warning of 5 days an offer of 2 is
    // too short, so the warning drops to 1 day and gives 2 - 1 = 1; it stays at 1, so the next
    // offer gives 6 - 1 = 5.
    const Case cases[] = {
        {"1", {3}, {2 * kDay}, 1},
        {"1", {1}, {}, 1},
        {"1", {0}, {}, 1},
        {"5", {2, 6}, {1 * kDay, 5 * kDay}, 1},  // lowered for good
        {"2", {30}, {28 * kDay}, 2},
    };
    StartScheduler();
    for (const Case& c : cases) {
        // The old scheduler must be gone before the next one starts, or both could answer the same
        // broadcast. A new one is needed in each pass to pick up the changed remote value.
        world.DestroyImmediate(&NotificationScheduler::instance()->gameObject());
        SetRemote({{"DaysToStarterPackEndNotification", c.remoteDays}});
        NotificationScheduler& scheduler = AddScheduler();
        // Drops the updates of the start and of earlier cases, which Updates() would otherwise
        // return as well.
        bridge.ClearCalls();
        const test::LogCapture log;
        for (const int days : c.offerDays) Messenger::Broadcast<int>(TovoEvent::NotificationEvents::StarterPack, days);
        std::vector<std::int64_t> delays;
        for (const Args& update : Updates("StarterPack")) {
            // The delay is taken from the call itself, so this line checks the other twelve
            // fields; the delays are compared as a list below.
            EXPECT_EQ(update, Fields("StarterPack", "notification_starter_pack", true, std::get<std::int64_t>(update[5])));
            delays.push_back(std::get<std::int64_t>(update[5]));
        }
        EXPECT_EQ(delays, c.delays) << c.remoteDays;
        EXPECT_EQ(scheduler.starterPackDays(), c.daysAfter) << c.remoteDays;
        if (!c.delays.empty()) {
            EXPECT_TRUE(log.Contains("*** STARTER PACK NOTIFICATION *** ")) << c.remoteDays;
        }
    }
}

TEST_F(NotificationSchedulerTest, DailyGiftReminderInOneDay) {
    StartScheduler();
    Messenger::Broadcast<>(TovoEvent::NotificationEvents::DailyGift);
    ASSERT_EQ(Updates("DailyGift").size(), 1U);
    // The reminder asks for exact timing, as the starter pack warning does, while the inactivity
    // reminder does not.
    EXPECT_EQ(Updates("DailyGift")[0], Fields("DailyGift", "notification_daily_gift", true, kDay));
}

TEST_F(NotificationSchedulerTest, OnlyAllowedCategoriesAreScheduled) {
    StartScheduler({{"NotificationsCategoriesActive", "DailyGift"}});
    Messenger::Broadcast<int>(TovoEvent::NotificationEvents::StarterPack, 3);
    Messenger::Broadcast<>(TovoEvent::NotificationEvents::DailyGift);
    // A focus change would normally schedule inactivity again, so this shows that the filter also
    // holds after the start.
    world.SendApplicationFocus(true);
    EXPECT_TRUE(Updates("Inactivity").empty());
    EXPECT_TRUE(Updates("StarterPack").empty());
    EXPECT_EQ(Updates("DailyGift").size(), 1U);
}

TEST_F(NotificationSchedulerTest, StarterPackPurchaseCancelsItsWarning) {
    StartScheduler();
    // Buying an ordinary product must leave the warning alone; only a starter pack purchase
    // withdraws it.
    Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased,
                                                 inventory->FindProduct("coinspack1"));
    EXPECT_TRUE(Removals().empty());
    Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased,
                                                 inventory->FindProduct("starterpack2"));
    EXPECT_EQ(Removals(), std::vector<std::string>{"StarterPack"});
}

TEST_F(NotificationSchedulerTest, SwitchedOffNothingIsScheduledOrRemoved) {
    const NotificationScheduler& scheduler = StartScheduler();
    // A subscription bought once keeps notifications off (never bought would switch them on).
    inventory->FindProductIAP("subscrip2")->SetStock(1);
    scheduler.DisableAllNotifications();
    // Switching off makes removal calls of its own, and they must not count in the check at the
    // end.
    bridge.ClearCalls();
    Messenger::Broadcast<int>(TovoEvent::NotificationEvents::StarterPack, 3);
    Messenger::Broadcast<>(TovoEvent::NotificationEvents::DailyGift);
    // With notifications on, this purchase would cause a removal, so it is the event that tests
    // the second half of the rule.
    Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased,
                                                 inventory->FindProduct("starterpack1"));
    world.SendApplicationFocus(true);
    EXPECT_TRUE(bridge.CallsOf(N::kUpdateNotification).empty());
    EXPECT_TRUE(Removals().empty());
}

TEST_F(NotificationSchedulerTest, DisableRemovesAllThreeAndEnableSchedulesInactivityOnly) {
    NotificationScheduler& scheduler = StartScheduler();
    bridge.ClearCalls();
    scheduler.DisableAllNotifications();
    // All three names are removed whether or not they were scheduled; only inactivity had been at
    // this point.
    EXPECT_EQ(Removals(), (std::vector<std::string>{"Inactivity", "StarterPack", "DailyGift"}));
    EXPECT_TRUE(NotificationScheduler::IsDisableNotifications());
    scheduler.EnableAllNotifications();
    EXPECT_FALSE(NotificationScheduler::IsDisableNotifications());
    // One update in total and one for inactivity together mean that the other two categories wait
    // for their next event.
    EXPECT_EQ(bridge.CallsOf(N::kUpdateNotification).size(), 1U);
    EXPECT_EQ(Updates("Inactivity").size(), 1U);
}

TEST_F(NotificationSchedulerTest, SubscriberRuleSwitchesNotificationsOff) {
    struct Case {
        bool enable;
        int monthDays;
        bool subscribed;
        bool switchedOff;
    };
    // Notifications go off only for the first row: rule enabled, zero days to wait and an active
    // subscription. The other rows each change one of these conditions and leave them on.
    const Case cases[] = {
        {true, 0, true, true},
        {true, -1, true, false},
        {false, 0, true, false},
        {true, 0, false, false},
        {true, 30, true, false},
    };
    const NotificationScheduler& scheduler = StartScheduler();
    for (const Case& c : cases) {
        // The off switch is stored in the prefs, so the first row's result would otherwise carry
        // over into the second.
        FilePlayerPrefs::DeleteAll();
        SetRemote({{"subscription_setting", SubscriptionSetting(c.enable, c.monthDays)}});
        KxLib::IAP::IAPProduct* const monthly = inventory->FindProductIAP("subscrip1");
        monthly->SetStock(c.subscribed ? 1.0F : 0.0F);
        monthly->SetSubscribed(c.subscribed);
        scheduler.CheckSubscriptionState();
        EXPECT_EQ(NotificationScheduler::IsDisableNotifications(), c.switchedOff)
            << c.enable << " " << c.monthDays << " " << c.subscribed;
    }
}

TEST_F(NotificationSchedulerTest, SubscriberRuleCountsDaysFromThePurchase) {
    NotificationScheduler& scheduler = StartScheduler({{"subscription_setting", SubscriptionSetting(true, 30)}});
    Subscribe("subscrip1");
    // The waiting time runs from the purchase, so the event has to be sent before the clock moves.
    Messenger::Broadcast<KxLib::Store::Product*>(TovoEvent::InventoryEvents::ProductPurchased,
                                                 inventory->FindProduct("subscrip1"));
    // After 29 of the 30 days the rule does not apply yet; the one day added below reaches 30, and
    // the limit itself counts.
    Advance(29 * Clock::kTicksPerDay);
    scheduler.CheckSubscriptionState();
    EXPECT_FALSE(NotificationScheduler::IsDisableNotifications());
    Advance(Clock::kTicksPerDay);
    // The second check goes through a focus change, which shows that the rule is applied again
    // whenever the player returns and not just on a direct call.
    world.SendApplicationFocus(true);
    EXPECT_TRUE(NotificationScheduler::IsDisableNotifications());
}

TEST_F(NotificationSchedulerTest, NotificationsComeBackWhenNoSubscriptionWasEverBought) {
    // Stored before the start, as if left from an earlier session. The start finds no subscription
    // ever bought, clears the switch and then schedules inactivity as usual.
    FilePlayerPrefs::SetBool("disable_all_notification", true);
    StartScheduler();
    EXPECT_FALSE(NotificationScheduler::IsDisableNotifications());
    EXPECT_EQ(Updates("Inactivity").size(), 1U);
}

TEST_F(NotificationSchedulerTest, OpenedFromTheStarterPackNotificationTheStoreOpensOnce) {
    // Stands for a launch from the notification: the intent's extra carries the name of the
    // notification that was tapped.
    world.services().Get<platform::AppActivity>().getIntent().PutExtra(N::kLocalLaunchExtraName, "StarterPack");
    NotificationScheduler& scheduler = StartScheduler();
    std::vector<std::string> accesses;
    const auto handler = Callback<std::string>::Bind(this, [&accesses](const std::string& id) { accesses.push_back(id); });
    Messenger::AddListener(TovoEvent::NotificationEvents::AccessByNotification, handler);
    EXPECT_TRUE(scheduler.CheckAccessByNotification());
    world.StepFrames(2);
    EXPECT_EQ(guiManager->currentGUIId(), 2);
    // The intent still names the notification, so listeners are told a second time, but the result
    // is false and the screen stack stays at one entry.
    EXPECT_FALSE(scheduler.CheckAccessByNotification());
    world.StepFrames(2);
    EXPECT_EQ(guiManager->guiStack().size(), 1U);
    // The handler writes to a local vector, so it must be removed before the test ends.
    Messenger::RemoveListener(TovoEvent::NotificationEvents::AccessByNotification, handler);
    EXPECT_EQ(accesses, (std::vector<std::string>{"StarterPack", "StarterPack"}));
}

TEST_F(NotificationSchedulerTest, OpenedNormallyOrFromAnotherNotificationNothingOpens) {
    NotificationScheduler& scheduler = StartScheduler();
    EXPECT_FALSE(scheduler.CheckAccessByNotification());
    // No screen is open, which the manager reports as -1.
    EXPECT_EQ(guiManager->currentGUIId(), -1);
}

// The offer and notification flow of a first session, end to end on the wall clock.
TEST_F(NotificationSchedulerTest, StarterPackOfferEndsAfterThreeDaysAndInactivityIsScheduled) {
    StartScheduler();
    const std::int64_t start = Clock::NowTicks();
    std::vector<std::string> ends;
    const auto handler = Callback<std::string>::Bind(this, [&ends](const std::string& id) { ends.push_back(id); });
    Messenger::AddListener(TovoEvent::OfferEvents::OfferEnds, handler);
    ASSERT_TRUE(offers->Contains("starterpack1"));
    offers->StartOffer("starterpack1");
    // 4320 minutes are three days, counted from the moment the offer starts.
    EXPECT_EQ(offers->GetOffer("starterpack1")->dateFinish(), start + 4320 * Clock::kTicksPerMinute);

    const auto& pending = bridge.notifications().pending();
    ASSERT_TRUE(pending.contains("Inactivity"));
    EXPECT_EQ(std::get<std::int64_t>(pending.at("Inactivity")[5]), 259'200'000);

    // Goes one minute past the end, so the result does not depend on hitting the exact tick; the
    // seconds run below let the offers notice it.
    Advance(3 * Clock::kTicksPerDay + Clock::kTicksPerMinute);
    RunSeconds(60);
    Messenger::RemoveListener(TovoEvent::OfferEvents::OfferEnds, handler);
    // Comparing the whole list shows that the end is announced exactly once, although the world
    // keeps running after it.
    EXPECT_EQ(ends, std::vector<std::string>{"starterpack1"});
    EXPECT_EQ(FilePlayerPrefs::GetString("offers_finished_ids", ""), "starterpack1");
    EXPECT_FALSE(offers->Contains("starterpack1"));
}

}  // namespace
