/*
 * Presses the pickup shop's own buttons and checks what a box costs and gives, measured in box
 * stock, coins and total pickups. The purchase tests set those stocks through the inventory, open
 * the shop as a popup, press, and read the same stocks back. A box opened from stock changes the
 * counts within the press itself, while a purchase is given a few frames before it is checked.
 */
#include <gtest/gtest.h>

#include "economy/products/tovo_currency.h"
#include "engine/rendering/camera.h"
#include "engine/ui/raw_image.h"
#include "race/screens/gui_buy_pickups.h"
#include "race_screens_fixture.h"

namespace {

using test::RaceScreensTest;
using ZK::UI::GUIBuyPickups;

class GUIBuyPickupsTest : public RaceScreensTest {
protected:
    // The extras reach the popup as alternating keys and values. A null result means the shop did
    // not come out on top, so tests assert on it before pressing a button.
    GUIBuyPickups* OpenShop(const UI::ExtraPairs& extras = {}) {
        Popup(UI::ConstGUI::buyPickupBox, extras);
        return TopScreen<GUIBuyPickups>();
    }
    void SetCoins(const float coins) const { inventory->GetCurrency(CurrencyType::virtualCoin)->SetStock(coins); }
    float Coins() const { return inventory->GetCurrencyStock(CurrencyType::virtualCoin); }
    float Price() const { return Box()->GetPrice(CurrencyType::virtualCoin); }
};

TEST_F(GUIBuyPickupsTest, ABoxBoughtWithExactlyThePriceLeavesTheBoxStockAndAddsThreePrizes) {
    SetPickups({0, 0, 0, 0, 0});
    Box()->SetStock(0.0f);
    // Coins equal to the price are the boundary case: a balance of 0 afterwards shows that the
    // full price was taken and that no coin beyond it is needed.
    SetCoins(Price());
    GUIBuyPickups* const shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->ButtonBuyOnClick();
    Frames(2);
    EXPECT_EQ(Coins(), 0.0f);
    // The stock was 0 before the purchase and is 0 after it: the bought box is opened at once
    // instead of being stored.
    EXPECT_EQ(Box()->stock(), 0.0f);
    EXPECT_GE(TotalPickups(), 3.0f) << "three prizes of at least one unit";
    EXPECT_EQ(Top(), UI::ConstGUI::buyPickupBox);
}

TEST_F(GUIBuyPickupsTest, ATableWhoseGlobalChanceFailsStillGivesThreePrizes) {
    SetPickups({0, 0, 0, 0, 0});
    Box()->SetStock(1.0f);
    GUIBuyPickups* const shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->prizeTable().m_globalChance = 0.0f;
    shop->ButtonOpenFreeOnClick();
    EXPECT_EQ(Box()->stock(), 0.0f);
    EXPECT_GE(TotalPickups(), 3.0f);
}

TEST_F(GUIBuyPickupsTest, AnEmptyTableTakesNeitherABoxNorCoins) {
    Box()->SetStock(1.0f);
    SetCoins(Price());
    GUIBuyPickups* const shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The table is emptied while a box and the exact price are at hand, so neither button can
    // refuse for lack of means.
    shop->prizeTable().elements().clear();
    const float pickups = TotalPickups();
    shop->ButtonOpenFreeOnClick();
    shop->ButtonBuyOnClick();
    Frames(2);
    EXPECT_EQ(Box()->stock(), 1.0f);
    EXPECT_EQ(Coins(), Price());
    EXPECT_EQ(TotalPickups(), pickups);
}

TEST_F(GUIBuyPickupsTest, OpeningWithoutABoxGivesNothingAndTooFewCoinsOpenTheNoCoinsPage) {
    Box()->SetStock(0.0f);
    // One coin below the price with no box in stock, so both ways to a prize are closed.
    SetCoins(Price() - 1.0f);
    GUIBuyPickups* const shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const float pickups = TotalPickups();
    shop->ButtonOpenFreeOnClick();
    EXPECT_EQ(TotalPickups(), pickups);
    shop->ButtonBuyOnClick();
    Frames();
    EXPECT_EQ(Top(), UI::ConstGUI::noCoins);
    EXPECT_EQ(TotalPickups(), pickups);
    EXPECT_EQ(Coins(), Price() - 1.0f);
}

TEST_F(GUIBuyPickupsTest, ClosingRunsTheCallbackAndGoesBack) {
    // The home screen must lie underneath, or closing the shop would have nothing to go back to.
    OpenHome();
    int closed = 0;
    OpenShop({std::string("OnCloseCallback"), UI::Action([&closed] { ++closed; })})->OnCancel();
    Frames();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Top(), kHome);
}

// The shop opens over the race home, whose widgets cover the screen: the box rig's camera draws
// into the panel's own picture, and only once the box is open does OK (close the box) show.
TEST_F(GUIBuyPickupsTest, TheBoxShowsInThePanelAndOkAppearsOnlyWithAnOpenBox) {
    Box()->SetStock(2.0f);
    GUIBuyPickups* const shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->boxRig(), nullptr);
    const auto* const camera = shop->boxRig()->GetComponentInChildren<engine::Camera>(true);
    const engine::Transform* const view = shop->transform().Find("Panel/BoxView");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(view, nullptr);
    const auto* const picture = view->gameObject().GetComponent<engine::ui::RawImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(camera->targetTexture.Get(), nullptr);
    EXPECT_EQ(picture->renderTexture.Get(), camera->targetTexture.Get());

    const engine::GameObject& ok = shop->transform().Find("Panel/OkButton")->gameObject();
    EXPECT_FALSE(ok.activeSelf());
    shop->ButtonOpenFreeOnClick();
    Frames();
    EXPECT_TRUE(ok.activeSelf());
    // One of the two boxes set above is used up: 2 becomes 1.
    EXPECT_EQ(Box()->stock(), 1.0f);
    shop->ButtonOkOnClick();
    Frames(60);
    EXPECT_FALSE(ok.activeSelf());
}

}  // namespace
