/*
 * Drives the inventory's subscription handling through purchases, restarts and clock jumps, and
 * reads the outcome from product stock, stored preferences and the recorded property and ad calls.
 * A purchase records the earlier state of the tied products, switches them on and gives the daily
 * products. A later check then either adds daily gives for the days passed or, once the
 * subscription is inactive, puts the recorded states back. The check runs inside StartCatalogue,
 * so a test moves the clock before it restarts and starts the catalogue again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/prefs/file_player_prefs.h"
#include "iap_world.h"

namespace {

using KxLib::IAP::IAPProduct;
using ZK::Store::TovoSubscriptionProduct;
using ProductIapState = TovoSubscriptionProduct::ExtraData::ProductIapState;

// The static helpers look the inventory up on every call instead of holding a reference, so they
// stay usable after RestartProcess followed by StartCatalogue.
class TovoInventorySubscriptionTest : public test::IapWorld {
protected:
    static TovoInventory& Inventory() { return *TovoInventory::Instance(); }
    static float Tickets() { return Inventory().FindProduct("csmPrizeTicket")->stock(); }
    // Dereferences the lookup result unchecked, so the catalogue must be started and the id must
    // name one of its subscriptions.
    static TovoSubscriptionProduct& Subscription(const std::string_view id = "subscrip1") {
        return *Inventory().FindProductIAP<TovoSubscriptionProduct>(id);
    }

    // Bought at kStart on a fresh save.
    void StartSubscribed() {
        StartCatalogue().BuyVipRunnerSubcriptionIap("subscrip1", [this](const bool ok) { answers.push_back(ok); });
    }

    // Gets one entry per purchase callback, so comparing the whole vector shows both the result
    // and how often the callback ran.
    std::vector<bool> answers;
};

TEST_F(TovoInventorySubscriptionTest, APurchaseSwitchesOnItsProductsAndGivesTheDailyProductsOnce) {
    TovoInventory& inventory = StartCatalogue();
    IAPProduct* const boost = inventory.FindProductIAP("coinsMultiplier");
    // These values differ from the 1 and kPermanent that the purchase writes, so the recorded
    // state can be told apart from the switched-on one.
    boost->SetStock(2.0F);
    boost->SetActivationTime(kStart + 10 * kHour);
    inventory.BuyVipRunnerSubcriptionIap("subscrip1", [this](const bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    const TovoSubscriptionProduct& subscription = Subscription();
    EXPECT_TRUE(subscription.isSubscribed());
    EXPECT_TRUE(subscription.extraData().isGivePrice);
    // The record is taken before the switch: it holds stock 2 and the ten-hour moment for
    // "coinsMultiplier", while the live product below already has 1 and kPermanent.
    EXPECT_EQ(subscription.extraData().lastProductIapState,
              (std::vector<ProductIapState>{{"removeads", 0.0F, 0}, {"coinsMultiplier", 2.0F, kStart + 10 * kHour},
                                            {"iapMultiplier", 0.0F, 0}}));
    // Switching on overwrites and does not add: the earlier stock of 2 becomes 1, not 3.
    for (const char* id : {"coinsMultiplier", "iapMultiplier"}) {
        EXPECT_EQ(inventory.FindProductIAP(id)->stock(), 1.0F) << id;
        EXPECT_EQ(inventory.FindProductIAP(id)->activationTime(), IAPProduct::kPermanent) << id;
    }
    // Switched on to 1, then one more from the purchase grant.
    EXPECT_EQ(inventory.FindProduct("removeads")->stock(), 2.0F);
    EXPECT_EQ(Tickets(), 1.0F);
    // The purchase counts as the first daily give, so whole days are measured from kStart.
    EXPECT_EQ(subscription.extraData().lastGiveTicks, kStart);
    EXPECT_EQ(subscription.dailyProductsGiven(), 1);
    EXPECT_EQ(properties.calls, std::vector<std::string>{"Subscriptions=Subscribed"});
    EXPECT_TRUE(FilePlayerPrefs::GetBool("subscription_property", false));
    EXPECT_EQ(ads.calls, std::vector<bool>{false});
    EXPECT_EQ(inventory.GetCurrenctVIPRunnerSubscripted(), &subscription);
    EXPECT_TRUE(inventory.CheckForSubscriptionActive("subscrip1"));
    EXPECT_FALSE(inventory.CheckForSubscriptionActive("subscrip2"));
    EXPECT_TRUE(inventory.WasVIPRunner());
}

// Each app start checks the subscription again; only whole days since the last give count.
TEST_F(TovoInventorySubscriptionTest, DailyGivesCountWholeDaysAndKeepTheRest) {
    // After two and a half days two whole days count: 1 ticket from the purchase plus 2 makes 3,
    // and the last give moves to day 2, not to the moment of the check.
    const struct {
        std::int64_t elapsed;
        float tickets;
        std::int64_t lastGive;
    } cases[] = {
        {0, 1.0F, kStart},
        {kDay / 2, 1.0F, kStart},
        {kDay, 2.0F, kStart + kDay},
        {kDay * 5 / 2, 3.0F, kStart + 2 * kDay},
    };
    for (const auto& c : cases) {
        StartSubscribed();
        SetNow(kStart + c.elapsed);
        RestartProcess();
        StartCatalogue();
        EXPECT_EQ(Tickets(), c.tickets) << c.elapsed;
        EXPECT_EQ(Subscription().extraData().lastGiveTicks, c.lastGive) << c.elapsed;
        // The clock goes back before the save is wiped, so the next case buys at kStart again and
        // its expected moments hold.
        SetNow(kStart);
        StartOver();
    }
}

TEST_F(TovoInventorySubscriptionTest, TheHalfDayKeptCountsTowardsTheNextGive) {
    StartSubscribed();
    // Drops the report made by the purchase, so the empty list expected at the end covers the
    // later checks alone.
    properties.calls.clear();
    SetNow(kStart + kDay * 5 / 2);
    Inventory().CheckVIPRunnerSubscription();
    EXPECT_EQ(Tickets(), 3.0F);
    // The count covers the latest check, not the lifetime: 2 here, although 3 tickets have been
    // given in total.
    EXPECT_EQ(Subscription().dailyProductsGiven(), 2);
    // Just half a day after the previous check, but a full day after the last give, which stands
    // at day 2. Had that check stored its own time of day 2.5, no ticket would be due here.
    SetNow(kStart + 3 * kDay);
    Inventory().CheckVIPRunnerSubscription();
    EXPECT_EQ(Tickets(), 4.0F);
    EXPECT_EQ(Subscription().extraData().lastGiveTicks, kStart + 3 * kDay);
    // Twice on the same day gives nothing more.
    SetNow(kStart + 3 * kDay + kHour);
    // Restarting twice shows that the last give is read back from the save; otherwise a new start
    // could give the same day again.
    RestartProcess();
    StartCatalogue();
    RestartProcess();
    StartCatalogue();
    EXPECT_EQ(Tickets(), 4.0F);
    EXPECT_EQ(properties.calls, std::vector<std::string>{});
}

TEST_F(TovoInventorySubscriptionTest, FoundInactiveItPutsBackTheEarlierStatesExactly) {
    TovoInventory& inventory = StartCatalogue();
    IAPProduct* const boost = inventory.FindProductIAP("coinsMultiplier");
    boost->SetStock(2.0F);
    boost->SetActivationTime(kStart + 10 * kHour);
    // Gives the second product a state of its own, so the restore is checked product by product
    // and not with one shared value.
    inventory.FindProductIAP("iapMultiplier")->SetActivationTime(IAPProduct::kExpired);
    // An empty callback is accepted here; the purchase still goes through.
    inventory.BuyVipRunnerSubcriptionIap("subscrip1", {});
    // The store reports the end; the next start restores.
    inventory.SetSubscriptionActive("subscrip1", false);
    inventory.Save();
    properties.calls.clear();
    SetNow(kStart + 40 * kDay);
    RestartProcess();
    const TovoInventory& restarted = StartCatalogue();
    EXPECT_FALSE(Subscription().isSubscribed());
    EXPECT_FALSE(Subscription().extraData().isGivePrice);
    // The record is emptied after the restore, so old states are not kept for a later check to
    // apply again.
    EXPECT_TRUE(Subscription().extraData().lastProductIapState.empty());
    const IAPProduct* const restored = restarted.FindProductIAP("coinsMultiplier");
    EXPECT_EQ(restored->stock(), 2.0F);
    EXPECT_EQ(restored->activationTime(), kStart + 10 * kHour);
    EXPECT_EQ(restarted.FindProductIAP("iapMultiplier")->stock(), 0.0F);
    EXPECT_EQ(restarted.FindProductIAP("iapMultiplier")->activationTime(), IAPProduct::kExpired);
    // The purchase grant's "removeads" was given on top of the recorded 0 and is taken back
    // with it: the recorded state wins.
    EXPECT_EQ(restarted.FindProductIAP("removeads")->stock(), 0.0F);
    // Forty days have passed, yet the ticket count stays at the 1 from the purchase: an inactive
    // subscription earns no daily gives, and tickets already given are not taken back.
    EXPECT_EQ(Tickets(), 1.0F);
    EXPECT_EQ(properties.calls, std::vector<std::string>{"Subscriptions=Unsubscribed"});
    // The default is true, so this passes only if false was really stored; a missing key would
    // fail.
    EXPECT_FALSE(FilePlayerPrefs::GetBool("subscription_property", true));
    EXPECT_EQ(restarted.GetCurrenctVIPRunnerSubscripted(), nullptr);
    // The current subscription is gone, but the memory of having had one survives both the end and
    // the restart.
    EXPECT_TRUE(restarted.WasVIPRunner());
}

TEST_F(TovoInventorySubscriptionTest, TheActiveStateLivesOutsideTheProductMap) {
    StartSubscribed();
    EXPECT_TRUE(FilePlayerPrefs::GetBool("subscription_active_subscrip1", false));
    // The search text leaves out the first letter, so it catches both "Subscribed" and
    // "subscription" spellings in a key.
    for (const auto& [key, value] : Subscription().Serialize()) EXPECT_EQ(key.find("ubscri"), std::string::npos) << key;
    properties.calls.clear();
    RestartProcess();
    StartCatalogue();
    EXPECT_TRUE(Subscription().isSubscribed());
    EXPECT_FALSE(Subscription("subscrip2").isSubscribed());
    // Still subscribed: the reported state did not change, so nothing is reported again.
    EXPECT_TRUE(properties.calls.empty());
}

TEST_F(TovoInventorySubscriptionTest, NeverBoughtNothingIsSwitchedOrReported) {
    const TovoInventory& inventory = StartCatalogue();
    EXPECT_FALSE(inventory.WasVIPRunner());
    EXPECT_EQ(inventory.GetCurrenctVIPRunnerSubscripted(), nullptr);
    EXPECT_EQ(inventory.FindProduct("removeads")->stock(), 0.0F);
    EXPECT_EQ(Tickets(), 0.0F);
    EXPECT_TRUE(properties.calls.empty());
    // Not even a false value may be written, since HasKey would see it.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("subscription_property"));
}

TEST_F(TovoInventorySubscriptionTest, GivingASubscriptionAppliesItsStateAndTheAdSwitch) {
    TovoInventory& inventory = StartCatalogue();
    // An unknown id is ignored without touching the ad switch.
    inventory.GiveSubscriptionProduct("nosuchsubscription");
    EXPECT_TRUE(ads.calls.empty());
    // The active flag must be set before the give, because the give applies whatever state the
    // subscription has at that moment.
    inventory.SetSubscriptionActive("subscrip2", true);
    inventory.GiveSubscriptionProduct("subscrip2");
    EXPECT_TRUE(Subscription("subscrip2").extraData().isGivePrice);
    EXPECT_EQ(Tickets(), 1.0F);
    // Same sum as for a purchase: switched on to 1, plus 1 from the grant.
    EXPECT_EQ(inventory.FindProduct("removeads")->stock(), 2.0F);
    EXPECT_EQ(ads.calls, std::vector<bool>{false});
}

}  // namespace
