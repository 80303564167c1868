/*
 * Drives the timed-offer manager through a real catalogue and checks what it answers, what it
 * stores in FilePlayerPrefs and what it logs. Remote values, stored keys and the clock are the
 * inputs, and the manager is then started and asked. Prefs work in both directions: a test seeds
 * them before start-up to imitate an earlier session and reads them afterwards to see what was
 * kept. The first half follows starter packs and the rotating coin packs, the second half the
 * weekend packs, which depend on the date and on a JSON configuration.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/offers/offer_texts.h"
#include "offers_world.h"
#include "support/log_capture.h"

namespace {

using test::EventJournal;
using ZK::Store::TovoPackCoinsProduct;
using ZK::Store::TovoStarterPackProduct;
using Packs = WeekendOfferPacks;

// Fixture whose tests call StartManager first, because Pack relies on the inventory pointer that
// it sets. Anything start-up has to see, such as stored prefs, must be written before that call.
class OfferTovoManagerTest : public test::OffersWorld {
protected:
    // The catalogue's inventory and a game offer manager that has run its start-up.
    OfferTovoManager& StartManager(std::map<std::string, std::string> remoteValues = {}) {
        // Remote values go in before the catalogue and the manager are made, since start-up reads
        // them. An empty map skips the call, which leaves the built-in defaults in force.
        if (!remoteValues.empty()) SetRemote(std::move(remoteValues));
        inventory = &StartCatalogue();
        OfferTovoManager& manager = AddManager<OfferTovoManager>();
        // Start-up runs during these frames, so the returned manager already knows its offers and
        // has done its version reset.
        world->StepFrames(3);
        return manager;
    }

    // Asks through IAPOffer, which is not a plain read: it can move the rotation on and write
    // prefs, so calling this twice may give two different ids. A null answer becomes "none" so
    // that it can be compared as text.
    std::string CurrentOfferId(OfferTovoManager& manager) const {
        const TovoPackCoinsProduct* const pack = manager.IAPOffer();
        return pack ? pack->id() : "none";
    }

    // The lookup result is dereferenced directly, so the id must be a starter pack of the
    // catalogue and StartManager must have run.
    TovoStarterPackProduct& Pack(const std::string& id) const {
        return *inventory->FindProductIAP<TovoStarterPackProduct>(id);
    }

    // Not owned here. Each StartManager call points it at the catalogue just built, which matters
    // when a test restarts the world in a loop.
    ZK::Store::TovoInventory* inventory = nullptr;
};

TEST_F(OfferTovoManagerTest, IsTheSceneOfferManager) {
    OfferTovoManager& manager = StartManager();
    EXPECT_EQ(OfferManager::Instance(), &manager);
    EXPECT_EQ(OfferTovoManager::Instance(), &manager);
}

// Being known and being started are separate states: the default offer is listed with its duration
// while IsInitialized is still false. The empty coin-pack order is the default too.
TEST_F(OfferTovoManagerTest, StartUpMakesTheRemoteOffersKnownWithTheirDurations) {
    OfferTovoManager& defaults = StartManager();
    EXPECT_EQ(defaults.GetOffers(), std::vector<std::string>{"starterpack1"});
    EXPECT_DOUBLE_EQ(defaults.GetOffer("starterpack1")->duration(), 4320);
    EXPECT_FALSE(defaults.IsInitialized("starterpack1")) << "the screens start them";
    EXPECT_EQ(defaults.offersIAPDuration(), 1440);
    EXPECT_TRUE(defaults.offersIAPOrder().empty());
}

// Of the three listed ids, "nothing" has no product and starterpack1 is stored as finished, so
// starterpack2 alone remains. Its duration comes from a key made of "offer_duration_" and the id.
TEST_F(OfferTovoManagerTest, RemoteOffersSkipUnknownProductsAndFinishedOffers) {
    FilePlayerPrefs::SetString("offers_finished_ids", "starterpack1");
    const OfferTovoManager& manager = StartManager({{"offer_ids", "starterpack2;nothing;starterpack1"},
                                                    {"offer_duration_starterpack2", "100"},
                                                    {"offer_iap_duration", "30"}});
    EXPECT_EQ(manager.GetOffers(), std::vector<std::string>{"starterpack2"});
    EXPECT_DOUBLE_EQ(manager.GetOffer("starterpack2")->duration(), 100);
    EXPECT_EQ(manager.offersIAPDuration(), 30);
}

// Start-up finds no stored reset version, removes the current offer and stores 1. The second
// manager finds that 1 and leaves the newly written offer alone.
TEST_F(OfferTovoManagerTest, ResetVersionClearsTheCurrentCoinPackOfferOnce) {
    FilePlayerPrefs::SetString("IAP_current_offer", "coinspack2");
    StartManager();
    EXPECT_FALSE(FilePlayerPrefs::HasKey("IAP_current_offer"));
    EXPECT_EQ(FilePlayerPrefs::GetInt("currentVersionResetOffer", 0), 1);
    FilePlayerPrefs::SetString("IAP_current_offer", "coinspack2");
    OfferTovoManager& again = AddManager<OfferTovoManager>();
    // No frame has been stepped for this second manager, so the check is called by hand.
    again.CheckForceResetOffer();
    EXPECT_EQ(FilePlayerPrefs::GetString("IAP_current_offer", ""), "coinspack2");
}

// The current id is kept as long as its offer is known to the manager; otherwise the position
// moves by one and wraps. With two packs the positions run 0, 0, 1, 1, 0, 1: removing coinspack2
// at position 1 leads back to coinspack1 at 0.
TEST_F(OfferTovoManagerTest, CoinPackOfferStaysWhileKnownThenRotatesWithWrap) {
    OfferTovoManager& manager = StartManager({{"offer_iap_order", "coinspack1;coinspack2"}});
    struct Step {
        const char* removeFirst;  // offer ended and removed before the call
        bool startAnswer;         // the answer's timed offer is started after the call
        const char* expected;
        int index;
    };
    const Step steps[] = {
        {"", true, "coinspack1", 0},
        {"", false, "coinspack1", 0},
        {"coinspack1", true, "coinspack2", 1},
        {"", false, "coinspack2", 1},
        {"coinspack2", false, "coinspack1", 0},
        {"", false, "coinspack2", 1},  // the last answer was never started, so it was not kept
    };
    for (const Step& step : steps) {
        // An empty id matches no offer, so those steps remove nothing.
        manager.RemoveOffer(step.removeFirst);
        const std::string answer = CurrentOfferId(manager);
        EXPECT_EQ(answer, step.expected);
        // The fallback -9 can't be a position in the order, so a key that was never written fails
        // the comparison.
        EXPECT_EQ(FilePlayerPrefs::GetInt("IAP_order_index", -9), step.index) << step.expected;
        EXPECT_EQ(FilePlayerPrefs::GetString("IAP_current_offer", ""), step.expected);
        if (step.startAnswer) manager.StartIAPOffer(answer);
    }
}

// Ids missing from the store are dropped when the order is read, but starterpack1 exists and
// stays. It is not a coin pack, so position 0 answers null, and the next call moves to position 1
// and finds coinspack3.
TEST_F(OfferTovoManagerTest, CoinPackOrderDropsUnknownIdsAndAnswersNothingForOtherProducts) {
    // The capture starts before the manager because the unknown id is logged during start-up.
    const test::LogCapture log;
    OfferTovoManager& manager = StartManager({{"offer_iap_order", "nothing;starterpack1;coinspack3"}});
    EXPECT_EQ(manager.offersIAPOrder(), (std::vector<std::string>{"starterpack1", "coinspack3"}));
    EXPECT_TRUE(log.Contains("Item no encontrado en store nothing"));
    EXPECT_EQ(CurrentOfferId(manager), "none");
    EXPECT_EQ(FilePlayerPrefs::GetInt("IAP_order_index", -9), 0) << "the position still moved";
    EXPECT_EQ(CurrentOfferId(manager), "coinspack3");
}

// With nothing to rotate through, the call answers null before it touches the stored position.
TEST_F(OfferTovoManagerTest, EmptyCoinPackOrderAnswersNothingAndStoresNothing) {
    OfferTovoManager& manager = StartManager();
    EXPECT_EQ(manager.IAPOffer(), nullptr);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("IAP_order_index"));
}

// The stored order differs from the remote one, so the new text is saved and the position starts
// over, which makes coinspack1 the first answer. Had position 0 been kept, the next step would
// have led to coinspack2.
TEST_F(OfferTovoManagerTest, ChangedRemoteOrderRestartsTheRotation) {
    FilePlayerPrefs::SetString("IAP_order", "coinspack2;coinspack1");
    FilePlayerPrefs::SetInt("IAP_order_index", 0);
    OfferTovoManager& manager = StartManager({{"offer_iap_order", "coinspack1;coinspack2"}});
    EXPECT_EQ(FilePlayerPrefs::GetString("IAP_order", ""), "coinspack1;coinspack2");
    EXPECT_EQ(CurrentOfferId(manager), "coinspack1");
}

// No order is stored here, so there is nothing to differ from and position 0 survives. The first
// call moves on to position 1, coinspack2.
TEST_F(OfferTovoManagerTest, UnchangedOrKnownForTheFirstTimeOrderKeepsThePosition) {
    FilePlayerPrefs::SetInt("IAP_order_index", 0);
    OfferTovoManager& manager = StartManager({{"offer_iap_order", "coinspack1;coinspack2"}});
    EXPECT_EQ(CurrentOfferId(manager), "coinspack2");
}

// The second push finds coinspack2 already running and must not start it again, hence one start
// event for two broadcasts. The duration of 30 is the general coin-pack one, not a value per id.
TEST_F(OfferTovoManagerTest, PushedCoinPackOfferIsStartedAndLogged) {
    OfferTovoManager& manager = StartManager({{"offer_iap_order", "coinspack2"}, {"offer_iap_duration", "30"}});
    const EventJournal starts(TovoEvent::OfferEvents::OfferStarts);
    const test::LogCapture log;
    Messenger::Broadcast<>(TovoEvent::PushEvents::IAPOffer);
    Messenger::Broadcast<>(TovoEvent::PushEvents::IAPOffer);
    EXPECT_EQ(starts.ids, std::vector<std::string>{"coinspack2"});
    EXPECT_TRUE(manager.IsAvailable("coinspack2"));
    EXPECT_DOUBLE_EQ(manager.GetOffer("coinspack2")->duration(), 30);
    EXPECT_TRUE(log.Contains("*** PRODUCT *** coinspack2"));
}

// Weeks 1 to 4 pick the pack at that place in the default order. Week 0 gives Empty, and weeks 5
// and 6, which lie past the four packs, fall back to the first.
TEST_F(OfferTovoManagerTest, WeekendPackOfEachWeekOfTheMonth) {
    const OfferTovoManager& manager = StartManager();
    const Packs expected[] = {Packs::Empty, Packs::WeekendOfferPack1, Packs::WeekendOfferPack2, Packs::WeekendOfferPack3,
                              Packs::WeekendOfferPack4, Packs::WeekendOfferPack1, Packs::WeekendOfferPack1};
    for (int week = 0; week <= 6; ++week) EXPECT_EQ(manager.GetWeekendOfferPriority(week), expected[week]) << week;
}

// Stock of 1 marks a pack as owned. The fallback goes one step only: once the first pack is owned
// as well, it is still the answer for week 3. Week 2 is unaffected, as its own pack is not owned.
TEST_F(OfferTovoManagerTest, OwnedWeekendPackGivesWayToTheFirst) {
    const OfferTovoManager& manager = StartManager();
    Pack("WeekendOfferPack3").SetStock(1);
    EXPECT_EQ(manager.GetWeekendOfferPriority(3), Packs::WeekendOfferPack1);
    Pack("WeekendOfferPack1").SetStock(1);
    EXPECT_EQ(manager.GetWeekendOfferPriority(3), Packs::WeekendOfferPack1);
    EXPECT_EQ(manager.GetWeekendOfferPriority(2), Packs::WeekendOfferPack2);
}

// Weeks of the month run from Monday to Sunday, and a partial first week counts as week 1. March
// 2026 begins on a Sunday, so the 1st is week 1 and Saturday the 7th is already week 2. In
// February the 28th falls in week 5 and so gets the first pack.
TEST_F(OfferTovoManagerTest, CurrentWeekOfferOnlyOnWeekends) {
    const OfferTovoManager& manager = StartManager();
    struct Case {
        engine::CivilDateTime date;
        Packs pack;
    };
    const Case cases[] = {
        {{2026, 3, 2, 10, 0, 0}, Packs::Empty},               // Monday
        {{2026, 3, 6, 23, 59, 59}, Packs::Empty},             // Friday
        {{2026, 3, 1, 0, 0, 0}, Packs::WeekendOfferPack1},    // Sunday, week 1
        {{2026, 3, 7, 0, 0, 0}, Packs::WeekendOfferPack2},    // Saturday, week 2
        {{2026, 2, 28, 12, 0, 0}, Packs::WeekendOfferPack1},  // Saturday, week 5 of February
        {{2026, 3, 21, 12, 0, 0}, Packs::WeekendOfferPack4},  // Saturday, week 4
    };
    for (const Case& c : cases) {
        SetNow(At(c.date));
        EXPECT_EQ(manager.GetCurrentWeekOffer(), c.pack) << c.date.month << "-" << c.date.day;
    }
}

// Showing the popup stores the week number and pack name, and the next question compares against
// them. Saturday the 7th and Sunday the 8th share week 2, so the second day answers false; the
// 14th is week 3 and answers true.
TEST_F(OfferTovoManagerTest, WeekendPopupIsShownOncePerWeekendPack) {
    const OfferTovoManager& manager = StartManager();
    SetNow(At({2026, 3, 7, 9, 0, 0}));
    EXPECT_TRUE(manager.ShouldShownWeekendOfferPopup());
    manager.WeekendOfferPopupShown();
    EXPECT_EQ(FilePlayerPrefs::GetInt("LastWeekendNumber", 0), 2);
    EXPECT_EQ(FilePlayerPrefs::GetString("LastWeekendOffer", ""), "WeekendOfferPack2");
    SetNow(At({2026, 3, 8, 9, 0, 0}));
    EXPECT_FALSE(manager.ShouldShownWeekendOfferPopup());
    SetNow(At({2026, 3, 14, 9, 0, 0}));
    EXPECT_TRUE(manager.ShouldShownWeekendOfferPopup());
    // Back to a Wednesday, where there is no weekend pack: marking the popup as shown then stores
    // the name "Empty".
    SetNow(At({2026, 3, 11, 9, 0, 0}));
    manager.WeekendOfferPopupShown();
    EXPECT_EQ(FilePlayerPrefs::GetString("LastWeekendOffer", ""), "Empty");
}

// The order is indexed by week from 1, so week 1 now gives WeekendOfferPack4. In the contents,
// VirtualCoin and PremiumCoin address currencies and the other keys product ids. An empty content
// object, as for WeekendOfferPack3, is accepted and does not stop the packs after it.
TEST_F(OfferTovoManagerTest, WeekendConfigurationSetsPackContentsAndDiscounts) {
    const OfferTovoManager& manager = StartManager({{"weekend_offers_configuration", R"({"enabled": false,
        "order": "WeekendOfferPack4;WeekendOfferPack3", "discount_percentage": {"WeekendOfferPack1": 10},
        "content": {"WeekendOfferPack1": {"VirtualCoin": 111, "PremiumCoin": 22, "csmBoard": 3},
                    "WeekendOfferPack2": {"csmStartBoost": 4}, "WeekendOfferPack3": {},
                    "WeekendOfferPack4": {"PremiumCoin": 5}}})"}});
    EXPECT_FALSE(manager.weekendOffersEnabled());
    EXPECT_EQ(manager.GetWeekendOfferPriority(1), Packs::WeekendOfferPack4);
    EXPECT_EQ(manager.weekendOffersDiscountPercentage(), (std::map<std::string, std::int32_t>{{"WeekendOfferPack1", 10}}));
    // The raw quantity is compared, not value(), which for coins and premium coins would include
    // the remote multiplier.
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack1").GetCurrency(CurrencyType::virtualCoin)->quantity, 111);
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack1").GetCurrency(CurrencyType::premiumCoin)->quantity, 22);
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack1").GetProduct("csmBoard")->quantity, 3);
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack2").GetProduct("csmStartBoost")->quantity, 4);
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack4").GetCurrency(CurrencyType::premiumCoin)->quantity, 5);
}

// Entries are applied one by one with no rollback. WeekendOfferPack1 and the premium coins of
// WeekendOfferPack2 are set, then noSuchEntry ends the work, so the later VirtualCoin 4 and the
// whole of WeekendOfferPack3 keep the catalogue's 50000. The log names the pack where it stopped.
TEST_F(OfferTovoManagerTest, WeekendConfigurationStopsAtTheFirstEntryItCannotApply) {
    const test::LogCapture log;
    StartManager({{"weekend_offers_configuration", R"({"content": {
        "WeekendOfferPack1": {"VirtualCoin": 1},
        "WeekendOfferPack2": {"PremiumCoin": 2, "noSuchEntry": 3, "VirtualCoin": 4},
        "WeekendOfferPack3": {"VirtualCoin": 5}, "WeekendOfferPack4": {"VirtualCoin": 6}}})"}});
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack1").GetCurrency(CurrencyType::virtualCoin)->quantity, 1);
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack2").GetCurrency(CurrencyType::premiumCoin)->quantity, 2);
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack2").GetCurrency(CurrencyType::virtualCoin)->quantity, 50000);
    EXPECT_FLOAT_EQ(Pack("WeekendOfferPack3").GetCurrency(CurrencyType::virtualCoin)->quantity, 50000);
    EXPECT_TRUE(log.Contains(std::string(OfferTexts::kWeekendConfigurationStopped) + "WeekendOfferPack2"));
}

// Covers broken JSON, a text where a quantity belongs, a number where the order text belongs, and
// an array as the root. After each one the defaults must hold: offers enabled, the fourth pack in
// week 4, and 25000 coins in the first pack.
TEST_F(OfferTovoManagerTest, UnreadableWeekendConfigurationChangesNothing) {
    for (const char* text : {"{not json", R"({"content": {"WeekendOfferPack1": {"VirtualCoin": "many"}}})",
                             R"({"order": 5})", "[]"}) {
        const OfferTovoManager& manager = StartManager({{"weekend_offers_configuration", text}});
        EXPECT_TRUE(manager.weekendOffersEnabled()) << text;
        EXPECT_EQ(manager.GetWeekendOfferPriority(4), Packs::WeekendOfferPack4) << text;
        EXPECT_FLOAT_EQ(Pack("WeekendOfferPack1").GetCurrency(CurrencyType::virtualCoin)->quantity, 25000) << text;
        // Each text needs its own start-up, so the world is restarted before the next StartManager
        // call. The manager reference ends with the loop body and is not used past this point.
        Restart();
    }
}

}  // namespace
