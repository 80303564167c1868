/*
 * Drives the coin store page from opening to closing and checks what it shows on the way. Opening
 * it may push the starter pack offer on top, depending on the prices, the offer's state, the stock
 * and the extras passed in. The extras also let a caller remove panels or ease the view to one of
 * them. Further tests cover the remove-ads panel and the ways the page closes. Time is counted in
 * frames, sixty to a second, so the step counts are part of what is checked.
 */
#include <cmath>
#include <string>
#include <vector>

#include "economy/store/iap_product.h"
#include "engine/math/easing.h"
#include "engine/ui/widgets/button.h"
#include "store_fixture.h"
#include "store_screens/coins_pack_button.h"

namespace storetest {
namespace {

// The headless visit of the issue: the store opens before the prices are known, then again.
TEST_F(StoreTest, ButtonsWaitForThePricesAndTheStarterPackIsPushedOnceTheyAreKnown) {
    // The main menu is opened first so that closing the store has a page to return to.
    Open(kMainMenu);
    Open(kStore);
    ASSERT_NE(Store(), nullptr);
    auto* const buy = In<engine::ui::Button>("CoinsPack1Panel", "BuyButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->enabled());
    EXPECT_EQ(In<engine::ui::Graphic>("CoinsPack1Panel", "BuyButton")->material, "Materials/GUI/Gray");
    EXPECT_FALSE(In<engine::ui::Button>("PremiumCoinsPack1Panel", "BuyButton")->enabled());
    EXPECT_EQ(manager->currentGUIId(), kStore) << "no starter pack while the prices are unknown";

    // The announcement reaches the store while it is open: the buttons are enabled and labelled
    // without reopening it. The starter pack is not pushed at this point, as the check at the end
    // of this block shows; it waits for the next opening.
    prices.Announce();
    ASSERT_TRUE(inventory->initializedIAPPrices());
    EXPECT_TRUE(buy->enabled());
    EXPECT_EQ(In<engine::ui::Graphic>("CoinsPack1Panel", "BuyButton")->material, "");
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/CurrencyCode"), "USD");
    EXPECT_EQ(Label("CoinsPack1Panel", "BuyButton/Price"), "0.99");
    EXPECT_TRUE(In<engine::ui::Button>("PremiumCoinsPack1Panel", "BuyButton")->enabled());
    EXPECT_EQ(manager->currentGUIId(), kStore);

    CloseTop();
    Open(kStore);
    EXPECT_EQ(manager->currentGUIId(), kPush);
    EXPECT_EQ(TopPage(), 0);
    // Two pages are stacked here, the offer over the store, so it takes two closes to get back to
    // the menu.
    CloseTop();
    CloseTop();
    ASSERT_EQ(manager->currentGUIId(), kMainMenu);
    Open(kStore);
    EXPECT_EQ(manager->currentGUIId(), kStore) << "the offer has started";

    // Calls the pack's click handler directly and expects the second page, index 1, of the
    // transaction popup.
    In<CoinsPackButton>("CoinsPack2Panel")->ButtonOnClick();
    Step();
    EXPECT_EQ(manager->currentGUIId(), kTransaction);
    EXPECT_EQ(TopPage(), 1);
}

// One row of conditions. The `pushed` field is the expected result, and the others are set up
// before the store opens.
struct PushCase {
    const char* name;
    bool finished;
    bool started;
    float stock;
    const char* removeChilds;
    bool pushed;
};

// Joins the store fixture with the row parameter, so each row runs in a fresh fixture.
class StarterPackPush : public StoreTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(StarterPackPush, NeedsAFreshOfferNoStockNoRemovalsAndKnownPrices) {
    const PushCase& c = GetParam();
    prices.Announce();
    OfferManager* const offers = OfferManager::Instance();
    if (c.finished) offers->AddHistoryOffer("starterpack1");
    if (c.started) {
        // The offer has to be added before it can be started under the same id.
        offers->AddOffer("starterpack1", 3600.0);
        offers->StartOffer("starterpack1");
    }
    // The stock is set before the store opens, because the decision to push is taken on opening.
    inventory->FindProduct("starterpack1")->SetStock(c.stock);
    Open(kMainMenu);
    Open(kStore, {"removeChilds", std::string(c.removeChilds)});
    EXPECT_EQ(manager->currentGUIId(), c.pushed ? kPush : kStore);
    if (c.pushed) {
        EXPECT_EQ(TopPage(), 0);
    }
}

// The first row meets every condition, and each later row changes one of them, so a failing row
// points at its own condition. The row with 0.5 shows that a stock below one unit already holds
// the offer back. The row names become test names, so they must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StarterPackPush,
                         ::testing::Values(PushCase{"Fresh", false, false, 0.0F, "", true},
                                           PushCase{"Finished", true, false, 0.0F, "", false},
                                           PushCase{"Started", false, true, 0.0F, "", false},
                                           PushCase{"Owned", false, false, 1.0F, "", false},
                                           PushCase{"PartStock", false, false, 0.5F, "", false},
                                           PushCase{"RemovalsAsked", false, false, 0.0F, "Nothing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second visit matters: with known prices a later visit does push the offer, so this shows
// that reopening alone is not enough.
TEST_F(StoreTest, NoStarterPackWhilePricesAreUnknownEvenOnALaterVisit) {
    Open(kMainMenu);
    for (int visit = 0; visit < 2; ++visit) {
        Open(kStore);
        EXPECT_EQ(manager->currentGUIId(), kStore);
        CloseTop();
    }
}

// The list is cut at each semicolon. This one gives the two starter pack panels, two empty pieces
// and one name that matches nothing. The prices are known here, yet the store stays on top, since
// asking for removals also holds back the starter pack.
TEST_F(StoreTest, RemoveChildsDestroysNamedPanelsAndSkipsEmptyAndUnknownPieces) {
    prices.Announce();
    Open(kMainMenu);
    Open(kStore, {"removeChilds", std::string("StarterPack1Panel;;Unknown;StarterPack2Panel;")});
    EXPECT_EQ(manager->currentGUIId(), kStore);
    EXPECT_EQ(Panel("StarterPack1Panel"), nullptr);
    EXPECT_EQ(Panel("StarterPack2Panel"), nullptr);
    EXPECT_NE(Panel("PremiumCoinsPack1Panel"), nullptr);
    EXPECT_NE(Panel("CoinsPack1Panel"), nullptr);
}

// A slash leads to a child of a panel, so only that child is destroyed and the panel around it
// stays.
TEST_F(StoreTest, RemoveChildsAcceptsAPathBelowTheContent) {
    Open(kMainMenu);
    Open(kStore, {"removeChilds", std::string("CoinsPack1Panel/OfferPanel")});
    EXPECT_NE(Panel("CoinsPack1Panel"), nullptr);
    EXPECT_EQ(Panel("CoinsPack1Panel/OfferPanel"), nullptr);
}

// For a child at -800 the target is -125 - (-800) = 675. A child at -125 needs no offset at all,
// and one above the origin gives a negative target.
TEST(GUIIAPStoreMath, TargetIsMinus125MinusTheChildY) {
    struct Case {
        float childY;
        float target;
    };
    for (const Case c : {Case{-800.0F, 675.0F}, Case{0.0F, -125.0F}, Case{-125.0F, 0.0F}, Case{200.0F, -325.0F}}) {
        EXPECT_FLOAT_EQ(GUIIAPStore::FocusTargetY(c.childY), c.target) << c.childY;
    }
}

// At t = 0.5, u is -0.5, so the result is 0.25 * (2.70158 * -0.5 + 1.70158) + 1 = 1.0877. The
// curve is already past 1 there and comes back to exactly 1 at the end.
TEST(GUIIAPStoreMath, BackOutEasingOvershootsAndSettles) {
    struct Case {
        float t;
        float eased;
    };
    // e = u u ((s + 1) u + s) + 1 with u = t - 1 and s = 1.70158.
    for (const Case c : {Case{0.0F, 0.0F}, Case{0.25F, 0.8174097F}, Case{0.5F, 1.0876975F}, Case{0.75F, 1.0641366F},
                         Case{1.0F, 1.0F}}) {
        EXPECT_NEAR(engine::Easing::OutBack(c.t), c.eased, 1e-5F) << c.t;
    }
}

TEST_F(StoreTest, FocusChildEasesTheContentToThePanelOverOneSecondWithoutASnap) {
    Open(kMainMenu);
    manager->ShowPopup(kStore, {"focusChild", std::string("Coinspack1PremiumPanel")});
    engine::Transform* const content = StoreContent();
    ASSERT_NE(content, nullptr);
    // The frame the store starts in waits, the next reads the panel (laid out by then) and
    // writes the start, then the eased frames follow.
    Step(2);
    const float childY = Panel("Coinspack1PremiumPanel")->transform().localPosition().y;
    const float start = content->localPosition().y;
    const float target = GUIIAPStore::FocusTargetY(childY);
    // With start and target equal, the curve would be flat and the checks below would prove
    // nothing.
    ASSERT_NE(start, target);
    std::vector<float> written;
    // Seventy frames run past the sixty of the ease, so the list also holds frames in which the
    // content should no longer move. Index 0 is the first eased frame.
    for (int frame = 1; frame <= 70; ++frame) {
        Step();
        written.push_back(content->localPosition().y);
    }
    // The sum of the frame times may cross 1 a frame early or late; the last frames are left out.
    for (int frame = 1; frame <= 58; ++frame) {
        // Frame 30 is t = 0.5, where the content should stand about 8.8 percent of the way beyond
        // the target.
        const float eased = engine::Easing::OutBack(static_cast<float>(frame) / 60.0F);
        EXPECT_NEAR(written[frame - 1], start + (target - start) * eased, 0.05F) << frame;
    }
    // Index 60 is the 61st frame, which allows for the ease ending one frame late. The 70th must
    // equal it.
    const float last = written[60];
    EXPECT_FLOAT_EQ(written.back(), last) << "keeps the last position written";
    EXPECT_FLOAT_EQ(content->localPosition().x, 0.0F);
    bool overshot = false;
    // Which side counts as overshooting depends on the direction of travel, so the comparison
    // turns with it.
    for (const float y : written) overshot = overshot || (target > start ? y > target : y < target);
    EXPECT_TRUE(overshot);
}

TEST_F(StoreTest, FocusChildOfAnUnknownOrEmptyNameLeavesTheView) {
    Open(kMainMenu);
    Open(kStore);
    engine::Transform* const content = StoreContent();
    // The position is kept by value, since the transform itself may change in the frames that
    // follow.
    const glm::vec3 before = content->localPosition();
    Store()->FocusChild("");
    Store()->FocusChild("NoSuchPanel");
    // Eighty frames outlast the one-second ease, so a wrongly started one would show.
    Step(80);
    EXPECT_EQ(content->localPosition(), before);
}

TEST_F(StoreTest, RemoveAdsPanelIsHiddenByDefault) {
    Open(kMainMenu);
    Open(kStore);
    EXPECT_FALSE(Panel("RemoveAdsPanel")->activeSelf());
}

TEST_F(StoreTest, RemoveAdsPanelOnOfferGoesWithAnyRealMoneyPurchase) {
    // The switch is set before the store opens; without it the panel is hidden, as the test above
    // shows.
    SetRemote({{"any_purchase_removes_ads_enabled", "1"}});
    Open(kMainMenu);
    Open(kStore);
    ASSERT_TRUE(Panel("RemoveAdsPanel")->activeSelf());
    inventory->BuyConsumable(ConsumableType::Board, CurrencyType::virtualCoin, {});
    EXPECT_TRUE(Panel("RemoveAdsPanel")->activeSelf()) << "a game-currency purchase keeps it";
    // The store stays open during the purchase, so the panel has to react to it rather than wait
    // for the next opening.
    inventory->BuyPackCoinsIAP("coinspack1", {});
    EXPECT_FALSE(Panel("RemoveAdsPanel")->activeSelf());
}

// Ownership wins over the remote switch: the same switch that shows the panel in the previous test
// does not show it here.
TEST_F(StoreTest, RemoveAdsPanelIsHiddenOnceRemoveAdsIsOwned) {
    SetRemote({{"any_purchase_removes_ads_enabled", "1"}});
    inventory->FindProduct("removeads")->SetStock(1.0F);
    Open(kMainMenu);
    Open(kStore);
    EXPECT_FALSE(Panel("RemoveAdsPanel")->activeSelf());
}

TEST_F(StoreTest, CloseByFocusClosesATenthOfASecondAfterFocus) {
    Open(kMainMenu);
    Open(kStore);
    Store()->SetCloseByFocus(true);
    Store()->Focus();
    // Five frames are about 0.08 s, short of the tenth of a second. The ten that follow bring it
    // to 0.25 s.
    Step(5);
    EXPECT_EQ(manager->currentGUIId(), kStore);
    Step(10);
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);
}

TEST_F(StoreTest, BackKeyClosesTheStore) {
    Open(kMainMenu);
    Open(kStore);
    Store()->OnCancel();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kMainMenu);
}

}  // namespace
}  // namespace storetest
