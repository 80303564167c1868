/*
 * Drives the page offered when premium coins run short, from opening it with extras to buying or
 * leaving for the store. A test opens the page, calls its button handlers directly, then steps
 * frames so that screens can open and close before it looks at the screen stack. One table covers
 * the choice of pack, and the other tests follow a purchase and the two outcomes of the store
 * button.
 */
#include <string>

#include "../store_pages_fixture.h"
#include "store_screens/no_coins/gui_no_premium_coins.h"
#include "store_screens/transaction/gui_purchase_result.h"

namespace storetest {
namespace {

using UI::ExtraPairs;

// The premium page over packs of 50, 150 and 400 premium coins.
class NoPremiumPage : public StorePagesTest {
protected:
    GUINoPremiumCoins* Page() const { return TopPageAs<GUINoPremiumCoins>(); }
    void OpenPremium(const ExtraPairs& extras) { OpenPage(kNoCoins, 3, extras); }
    // Gives "none" both for a missing page and for a page without a product, so the table test
    // asserts the page first.
    std::string Offered() const { return Page() && Page()->premiumProduct ? Page()->premiumProduct->id() : "none"; }
};

// The pack must exceed the requirement: 100 skips 50 and takes 150, while 400 finds nothing
// because 400 is not above 400. An int extra is not read as the float the page asks for, so it
// counts as 0 and 50 is enough.
TEST_F(NoPremiumPage, ThePageOffersTheFirstPackAboveTheRequiredAmount) {
    const struct {
        const char* name;
        ExtraPairs extras;
        const char* pack;
        const char* quantity;
        bool buyShown;
    } cases[] = {
        {"100 required", {"coins_premium_required", 100.0F, "is_premium_coins_button_available", true}, "premiumCoins2", "150",
         true},
        {"a whole number reads 0", {"coins_premium_required", 100, "is_premium_coins_button_available", true}, "premiumCoins1",
         "50", true},
        {"button not offered", {"coins_premium_required", 100.0F}, "premiumCoins2", "150", false},
        {"no pack big enough", {"coins_premium_required", 400.0F, "is_premium_coins_button_available", true}, "none", "",
         false},
    };
    for (const auto& c : cases) {
        OpenPremium(c.extras);
        ASSERT_NE(Page(), nullptr) << c.name;
        EXPECT_EQ(Offered(), c.pack) << c.name;
        EXPECT_EQ(Text("NoPremiumAvailable/Panel/Offer/Quantity"), c.quantity) << c.name;
        EXPECT_EQ(Shown("NoPremiumAvailable/Panel/PremiumCoinsButton"), c.buyShown) << c.name;
        EXPECT_FALSE(Shown("NoPremiumAvailable/Panel/Iapx2Icon")) << c.name;
        CloseTop();
    }
}

TEST_F(NoPremiumPage, ABoughtPackShowsTheSuccessPageWhoseClosingClosesThePopup) {
    prices.Announce();
    Step();
    OpenPremium({"coins_premium_required", 100.0F, "is_premium_coins_button_available", true});
    const float before = inventory->GetCurrencyStock(CurrencyType::premiumCoin);
    Page()->PremiumCoinsButtonOnClick();
    Step(3);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), before + 150.0F);
    ASSERT_EQ(Top(), std::make_pair(kTransaction, 1));
    auto* const success = TopPageAs<GUIPurchaseSuccess>();
    ASSERT_NE(success, nullptr);
    // The popup is closed by this callback, so it has to be set before the success page is
    // cancelled.
    EXPECT_TRUE(static_cast<bool>(GUIPurchaseResult::CallbackOnClose(*success)));
    success->OnCancel();
    Step(5);
    EXPECT_FALSE(manager->Contains(kTransaction));
    EXPECT_FALSE(manager->Contains(kNoCoins)) << "closed after the success page";
}

TEST_F(NoPremiumPage, TheStoreButtonOpensTheStoreWithoutCoinPacksOrClosesOverIt) {
    OpenPremium({});
    Page()->GoStoreButton();
    Step(3);
    ASSERT_EQ(manager->currentGUIId(), kStore);
    EXPECT_EQ(Store()->GetStringExtra("removeChilds", ""),
              "StarterPack1Panel;StarterPack2Panel;Coinspack1PremiumPanel;Coinspack2PremiumPanel;Coinspack3PremiumPanel");
    EXPECT_TRUE(Store()->GetBoolExtra("hideRewarded", false));
    EXPECT_TRUE(manager->Contains(kNoCoins)) << "the page stays under the store";
    // Empties the stack so that the second half starts with the store below the page instead of
    // above it.
    manager->DestroyAllGUIs();
    Step(3);
    Open(kStore);
    OpenPremium({});
    ASSERT_NE(Page(), nullptr);
    Page()->GoStoreButton();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kStore) << "the page over the store closed";
    EXPECT_FALSE(manager->Contains(kNoCoins));
}

}  // namespace
}  // namespace storetest
