/*
 * Exercises the real-money side of the inventory: buying packs, granting them by id, timed boosts
 * and the products that a purchase unlocks. A purchase is followed through its callback, its
 * Messenger events, the resulting stocks and the recorded ad switch. The tests start the inventory
 * themselves, because some set remote values or their own definitions first and others restart the
 * world midway. Lookups therefore go through the current singleton, while the answers stay in the
 * fixture across restarts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "iap_world.h"

namespace {

using Events = TovoEvent::InventoryEvents;
using KxLib::Store::Product;

// Notes the real-money buy events, in order.
class BuyEvents {
public:
    // Events raised before this point are not noted, so a test can make a first purchase quietly
    // and then watch only the second.
    BuyEvents() {
        Messenger::AddListener(Events::IapTryBuyProduct, m_try);
        Messenger::AddListener(Events::ProductPurchased, m_purchased);
    }
    // The callbacks capture this object, so they must be taken off the Messenger before its
    // members go.
    ~BuyEvents() {
        Messenger::RemoveListener(Events::IapTryBuyProduct, m_try);
        Messenger::RemoveListener(Events::ProductPurchased, m_purchased);
    }
    // A copy's callbacks would still point at the object they were first bound to.
    BuyEvents(const BuyEvents&) = delete;
    BuyEvents& operator=(const BuyEvents&) = delete;

    std::vector<std::string> lines;

private:
    ::Callback<Product*> m_try =
        ::Callback<Product*>::Bind(this, [this](Product* const& p) { lines.push_back("try " + p->id()); });
    ::Callback<Product*> m_purchased =
        ::Callback<Product*>::Bind(this, [this](Product* const& p) { lines.push_back("purchased " + p->id()); });
};

class TovoInventoryIapTest : public test::IapWorld {
protected:
    // The product is used without a null check, so the id must exist in the started inventory.
    float Stock(const std::string_view id) const { return Inventory().FindProduct(id)->stock(); }
    float Coins(const CurrencyType type) const { return Inventory().GetCurrencyStock(type); }
    // Asks for the singleton on each call instead of keeping a reference, so the helpers above
    // still work after RestartProcess() followed by a new start. An inventory must be running when
    // they are called.
    TovoInventory& Inventory() const { return *TovoInventory::Instance(); }

    // The callback's answers, in order.
    TovoInventory::PurchaseCallback Recorder() {
        // Answers are appended, not replaced, so the length of the list also shows how many
        // callbacks came.
        return [this](const bool success) { answers.push_back(success); };
    }

    // Neither RestartProcess() nor StartOver() clears this list; the table test on pack grants
    // relies on that to check its four purchases together at the end.
    std::vector<bool> answers;
};

// The pack's 1000 coins arrive as 1500 under the built-in remote values. Each purchase also adds
// one to removeads, so two purchases leave it at 2, though a single unit is enough to mark it as
// owned.
TEST_F(TovoInventoryIapTest, BuyingACoinPackGrantsItsScaledCoinsAndSwitchesAdsOff) {
    TovoInventory& inventory = StartCatalogue();
    BuyEvents events;
    inventory.BuyPackCoinsIAP("coinspack2", Recorder());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Coins(CurrencyType::virtualCoin), 1500.0F);
    EXPECT_EQ(Stock("coinspack2"), 1.0F);
    EXPECT_EQ(Stock("removeads"), 1.0F);
    EXPECT_EQ(ads.calls, std::vector<bool>{false});
    EXPECT_EQ(events.lines, (std::vector<std::string>{"try coinspack2", "purchased coinspack2"}));
    // Consumable packs sell again, without a cap.
    inventory.BuyPackCoinsIAP("coinspack2", Recorder());
    EXPECT_EQ(Coins(CurrencyType::virtualCoin), 3000.0F);
    EXPECT_EQ(Stock("coinspack2"), 2.0F);
    EXPECT_EQ(Stock("removeads"), 2.0F);
    // Ending the old world saves the inventory, so this checks that the amounts survive a restart,
    // not that the purchase itself wrote them. The local inventory reference is dead from here on,
    // hence the helpers below.
    RestartProcess();
    StartCatalogue();
    EXPECT_EQ(Coins(CurrencyType::virtualCoin), 3000.0F);
    EXPECT_EQ(Stock("removeads"), 2.0F);
}

// The middle three ids exist in the catalogue but belong to another kind than the method sells, so
// existing is not enough. The refusal comes before the try event, unlike that of an owned product.
TEST_F(TovoInventoryIapTest, AnUnknownIdOrAnotherKindIsRefusedBeforeAnyEvent) {
    TovoInventory& inventory = StartCatalogue();
    BuyEvents events;
    inventory.BuyPackCoinsIAP("nosuchpack", Recorder());
    inventory.BuyPremiumCoinsIAP("coinspack1", Recorder());
    inventory.BuyStarterPackPackIAP("premiumCoins1", Recorder());
    inventory.BuyEnhancePremiumIAP("csmBoard", Recorder());
    inventory.BuyVipRunnerSubcriptionIap("", Recorder());
    // With an empty callback the refusal must pass without calling it, so the answers stay at five
    // for six calls.
    inventory.BuyPackCoinsIAP("nosuchpack", {});
    EXPECT_EQ(answers, std::vector<bool>(5, false));
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(Stock("removeads"), 0.0F);
    EXPECT_TRUE(ads.calls.empty());
}

// The first purchase is made before the events are watched, and its ad switch is cleared, so the
// empty ad list and the single try line belong to the refused second one. The refusal also leaves
// removeads at 1.
TEST_F(TovoInventoryIapTest, AnOwnedNonConsumableIsRefusedAfterTheTryEvent) {
    TovoInventory& inventory = StartCatalogue();
    inventory.BuyEnhancePremiumIAP("iapMultiplier", Recorder());
    ASSERT_EQ(Stock("iapMultiplier"), 1.0F);
    BuyEvents events;
    ads.calls.clear();
    inventory.BuyEnhancePremiumIAP("iapMultiplier", Recorder());
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(events.lines, std::vector<std::string>{"try iapMultiplier"});
    EXPECT_EQ(Stock("iapMultiplier"), 1.0F);
    EXPECT_EQ(Stock("removeads"), 1.0F);
    EXPECT_TRUE(ads.calls.empty());
}

// The remote subscription setting with the given premium-pack multiplier.
std::string Setting(const std::string& multiplier) {
    // The multiplier is pasted in without quotes, so it must be the text of a JSON number, such as
    // 1.25.
    return R"({"push_condition": {"available": true, "endless_number": 8, "mission_level": 10},
               "notification_setting": {"enable": false, "week_days": 2, "month_days": 0, "years_days": 0},
               "iap_multiplier": )" +
           multiplier + R"(, "popup_setting": {"free_trial_reference": true, "title_popup": {}}})";
}

// premiumCoins2 holds 150: with the factor 1.25 that makes 187.5, paid as 187. The coin pack gets
// its plain 1000 even when the multiplier product is owned.
TEST_F(TovoInventoryIapTest, PackGrantsByKindAndPremiumFactor) {
    const struct {
        const char* id;
        bool multiplierOwned;
        const char* multiplier;
        float coins;
        float premium;
    } cases[] = {
        {"premiumCoins2", true, "1.25", 0.0F, 187.0F},   // 187.5 truncated
        {"premiumCoins2", true, "1.33", 0.0F, 199.0F},   // 199.5 truncated, not rounded
        {"premiumCoins2", false, "1.25", 0.0F, 150.0F},  // no factor without the product
        {"coinspack2", true, "1.25", 1000.0F, 0.0F},     // coin packs take no factor
    };
    for (const auto& c : cases) {
        // Sets the general product multiplier to 1, so the expected amounts show only the effect
        // of the premium factor. Under the built-in values coinspack2 would give 1500.
        SetRemote({{"iaps_products_multiplier", "1"}, {"subscription_setting", Setting(c.multiplier)}});
        TovoInventory& inventory = StartCatalogue();
        // Ownership is set directly, not bought: a purchase would add another answer and another
        // unit of removeads, and the checks below would no longer hold.
        if (c.multiplierOwned) inventory.FindProduct("iapMultiplier")->SetStock(1.0F);
        // The expected coins also choose the method, since each method accepts only its own kind
        // of pack.
        if (c.coins > 0.0F) {
            inventory.BuyPackCoinsIAP(c.id, Recorder());
        } else {
            inventory.BuyPremiumCoinsIAP(c.id, Recorder());
        }
        EXPECT_EQ(Coins(CurrencyType::virtualCoin), c.coins) << c.id << " " << c.multiplier;
        EXPECT_EQ(Coins(CurrencyType::premiumCoin), c.premium) << c.id << " " << c.multiplier;
        EXPECT_EQ(Stock("removeads"), 1.0F) << c.id;
        // Wipes balances and stocks between cases; otherwise the second case would add to the
        // first and find removeads at 2. It ends the world, so the inventory reference is fetched
        // anew in each round.
        StartOver();
    }
    EXPECT_EQ(answers, std::vector<bool>(4, true));
}

// Grants by id have no callback, so a refusal shows only as unchanged balances. Holding the method
// as a member pointer lets one loop try ids of the wrong kind on each of them.
TEST_F(TovoInventoryIapTest, GrantsByIdOnlyYieldForTheirKind) {
    const struct {
        void (TovoInventory::*grant)(std::string_view);
        const char* id;
        float coins;
        float premium;
    } cases[] = {
        {&TovoInventory::GivePackCoins, "premiumCoins1", 0.0F, 75.0F},  // looked up as a coin pack, granted as premium
        {&TovoInventory::GivePackCoins, "coinspack1", 0.0F, 0.0F},      // a plain coin pack yields nothing
        {&TovoInventory::GivePremiumCoinsPack, "premiumCoins1", 0.0F, 75.0F},
        {&TovoInventory::GivePremiumCoinsPack, "coinspack1", 0.0F, 0.0F},
        {&TovoInventory::GiveStarterPack, "coinspack1", 0.0F, 0.0F},
        {&TovoInventory::GiveStarterPack, "WeekendOfferPack3", 75000.0F, 150.0F},
    };
    for (const auto& c : cases) {
        TovoInventory& inventory = StartCatalogue();
        (inventory.*c.grant)(c.id);
        // A case counts as granted when it expects either currency. Ads follow the grant: one unit
        // of removeads and one switch to false if something was given, neither if nothing was.
        const bool granted = c.coins + c.premium > 0.0F;
        EXPECT_EQ(Coins(CurrencyType::virtualCoin), c.coins) << c.id;
        EXPECT_EQ(Coins(CurrencyType::premiumCoin), c.premium) << c.id;
        EXPECT_EQ(Stock("removeads"), granted ? 1.0F : 0.0F) << c.id;
        EXPECT_EQ(ads.calls, granted ? std::vector<bool>{false} : std::vector<bool>{}) << c.id;
        StartOver();
    }
}

// The boards start at 97 and end at the cap of 99, while the start boosts go from nothing to 3.
// The pack's own stock reaches 2 from a single purchase, so it does not count purchases.
TEST_F(TovoInventoryIapTest, AStarterPackGivesItsCurrenciesAndCappedProducts) {
    TovoInventory& inventory = StartCatalogue();
    inventory.FindProduct("csmBoard")->SetStock(97.0F);  // two below the cap of 99
    inventory.BuyStarterPackPackIAP("starterpack1", Recorder());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Stock("starterpack1"), 2.0F);  // once by the purchase, once by the grant
    EXPECT_EQ(Coins(CurrencyType::virtualCoin), 7500.0F);
    EXPECT_EQ(Coins(CurrencyType::premiumCoin), 30.0F);
    EXPECT_EQ(Stock("csmBoard"), 99.0F);
    EXPECT_EQ(Stock("csmStartBoost"), 3.0F);
    EXPECT_EQ(Stock("removeads"), 1.0F);
}

// activationTime holds the moment the boost ends, not when it began: 24 hours after the purchase.
// At 23.5 hours it still runs, and at exactly 24 it is over, with stock 0 and time -1. A further
// check at 48 hours changes nothing.
TEST_F(TovoInventoryIapTest, ATimedBoostRunsForItsHoursThenExpires) {
    TovoInventory& inventory = StartCatalogue();
    inventory.BuyEnhancePremiumIAP("premiumCoinMultiplier", Recorder());
    const auto* const boost = inventory.FindProductIAP("premiumCoinMultiplier");
    EXPECT_EQ(boost->activationTime(), kStart + 24 * kHour);
    EXPECT_EQ(Stock("removeads"), 1.0F);
    const struct {
        std::int64_t now;
        float stock;
        std::int64_t activationTime;
    } steps[] = {
        {kStart + 23 * kHour + kHour / 2, 1.0F, kStart + 24 * kHour},
        {kStart + 24 * kHour, 0.0F, -1},
        {kStart + 48 * kHour, 0.0F, -1},
    };
    for (const auto& step : steps) {
        SetNow(step.now);
        // Moving the clock alone is not what the test relies on: it asks for the expiry check
        // explicitly, then reads the same product again through the pointer taken earlier.
        inventory.CheckTimeProduct();
        EXPECT_EQ(boost->stock(), step.stock) << step.now - kStart;
        EXPECT_EQ(boost->activationTime(), step.activationTime) << step.now - kStart;
    }
    // Permanent products never expire.
    EXPECT_EQ(Stock("removeads"), 1.0F);
}

// Giving sets the stock to 1 and does not add to it, as the start from 3 shows. An unknown id is
// ignored. Unlike buying a boost, giving one adds no removeads and does not touch the ad switch.
TEST_F(TovoInventoryIapTest, AGivenTimedBoostLeavesTheAdsAlone) {
    TovoInventory& inventory = StartCatalogue();
    inventory.FindProductIAP("coinsMultiplier")->SetStock(3.0F);
    inventory.GiveEnhancePremiumIAP("coinsMultiplier");
    inventory.GiveEnhancePremiumIAP("nosuchboost");
    const auto* const boost = inventory.FindProductIAP("coinsMultiplier");
    EXPECT_EQ(boost->stock(), 1.0F);
    EXPECT_EQ(boost->activationTime(), kStart + 24 * kHour);
    EXPECT_EQ(Stock("removeads"), 0.0F);
    EXPECT_TRUE(ads.calls.empty());
    RestartProcess();
    // Looked up again from the newly started inventory, since the earlier pointer belonged to the
    // world that has ended. The end time must come back from the save.
    EXPECT_EQ(StartCatalogue().FindProductIAP("coinsMultiplier")->activationTime(), kStart + 24 * kHour);
}

// Three products separate the conditions: "gift" is flagged and not owned, so it goes to 1;
// "owned" is flagged but keeps its 4; "plain" is not flagged and stays at 0.
TEST_F(TovoInventoryIapTest, AnyPurchaseUnlocksTheFlaggedProductsNotYetOwned) {
    TovoInventory& inventory = CreateInventory();
    SetField(inventory, "m_currency", std::vector<ZK::Store::CurrencyDefinition>{{CurrencyType::virtualCoin, "virtualCoin", 0.0F, "virtualCoin"}});
    Definitions products{Product("gift", 0), Product("owned", 1, 4.0F), Product("plain", 2)};
    products[0].unlockOnPurchase = true;
    products[1].unlockOnPurchase = true;
    // The list is passed by value, so the flags have to be set before this call; later changes to
    // the local list would not reach the inventory.
    SetField(inventory, "m_consumables", products);
    ZK::Store::ProductDefinition pack;
    pack.id = "pack";
    pack.m_quantityCoins = 10;
    SetField(inventory, "m_packCoinsIAP", Definitions{pack});
    // The inventory starts in this step, so the definitions must be in place before it and the
    // purchase must come after.
    world->Step();
    inventory.BuyPackCoinsIAP("pack", Recorder());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(inventory.FindProduct("gift")->stock(), 1.0F);
    EXPECT_EQ(inventory.FindProduct("owned")->stock(), 4.0F);
    EXPECT_EQ(inventory.FindProduct("plain")->stock(), 0.0F);
    // A second purchase must not add another gift, because the product now counts as owned.
    inventory.BuyPackCoinsIAP("pack", Recorder());
    EXPECT_EQ(inventory.FindProduct("gift")->stock(), 1.0F);
}

}  // namespace
