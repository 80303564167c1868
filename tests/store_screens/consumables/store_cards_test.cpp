/*
 * Drives the consumables page through its cards: a test sets coins or stock, calls a card's button
 * handler directly, steps some frames and then reads the texts, active parts, page on top and coin
 * balance. SetUp leaves the page open, so a test about how a card starts has to close it, change
 * the inventory and open it again. Cards are found by their path under the open page. The prices
 * that the tests lean on, 300 for the start boost and 500 for the first jetpack level, are pinned
 * by the first test.
 */
#include <string>

#include "../store_pages_fixture.h"
#include "engine/ui/image.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "store_screens/consumables/button_store_consumables.h"
#include "store_screens/consumables/button_store_ticket.h"
#include "store_screens/consumables/button_store_upgrade.h"
#include "store_screens/consumables/gui_consumable_store.h"

namespace storetest {
namespace {


// The consumables store on a later visit (no showcase), resting on the first cards.
class StoreCards : public StorePagesTest {
protected:
    void SetUp() override {
        // Written before Open, so that the page already finds it when it starts.
        platform::FilePlatformPrefs::Default().SetInt("is_first_enter_consumable", 1);
        Open(kConsumables);
        ASSERT_EQ(manager->currentGUIId(), kConsumables);
    }
    template <class T>
    T* Card(const std::string& path) const {
        // A path that finds nothing gives null here; tests that dereference the result at once
        // therefore need the exact path.
        engine::GameObject* const object = Under(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    HorizontalScrollSnap* List(const char* name) const { return Card<HorizontalScrollSnap>(name); }
    // Levels count from 0. A missing image also reads as unlit, so an expected false means
    // something only beside a true for the same card.
    bool LevelLit(const std::string& card, const int level) const {
        const auto* const image =
            Card<engine::ui::Image>("Upgrades/Content/" + card + "/Levels/Level" + std::to_string(level) + "/Lit");
        return image && image->enabled();
    }
};

TEST_F(StoreCards, CardsShowThePriceAndTheWholeNumberOwned) {
    // A fractional stock tells cutting off from rounding: 2.7 has to show as 2, where rounding
    // would give 3.
    inventory->GetConsumableProduct(ConsumableType::StartBoost)->SetStock(2.7F);
    Step();
    EXPECT_EQ(Text("Consumables/Content/StartBoost/BuyButton/Label"), "300");
    EXPECT_EQ(Text("Consumables/Content/StartBoost/Quantity"), "2");
    EXPECT_EQ(Text("Consumables/Content/PickupBox/BuyButton/Label"), "500");
    EXPECT_EQ(Text("Upgrades/Content/Jetpack/PricePanel/Price"), "500") << "the first level's price";
}

TEST_F(StoreCards, AStartBoostIsBoughtWithCoinsOrTheCoinsPageOpens) {
    // The cases build on each other. With 1000 coins the boost costs 300, which leaves 700 and one
    // owned. With 100 coins nothing is bought, so the quantity is still the 1 from the first case.
    // The second case must stay last, as it leaves the coins page over the store.
    const struct {
        float coins;
        const char* quantity;
        float coinsAfter;
        std::pair<int, int> top;
    } cases[] = {{1000.0F, "1", 700.0F, {kConsumables, -1}}, {100.0F, "1", 100.0F, {kNoCoins, 0}}};
    ButtonStoreConsumables* const card = Card<ButtonStoreConsumables>("Consumables/Content/StartBoost");
    const auto* const quantity = Card<engine::ui::MeshText>("Consumables/Content/StartBoost/Quantity");
    for (const auto& c : cases) {
        SetCoins(c.coins);
        card->ButtonBuyOnClick();
        Step(3);
        EXPECT_EQ(quantity->text, c.quantity) << c.coins;
        EXPECT_FLOAT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(Top(), c.top) << c.coins;
    }
}

TEST_F(StoreCards, ABoughtTicketOpensThePrizeScreenAndTheOpenButton) {
    EXPECT_TRUE(Shown("Consumables/Content/PrizeTicket/BuyButton"));
    EXPECT_FALSE(Shown("Consumables/Content/PrizeTicket/OpenButton"));
    // The ticket costs 1000, as the later purchase from 1500 down to 500 shows, so 500 coins are
    // too few and the coins page has to open.
    SetCoins(500.0F);
    Card<ButtonStoreTicket>("Consumables/Content/PrizeTicket")->ButtonBuyOnClick();
    Step(3);
    EXPECT_EQ(Top(), std::make_pair(kNoCoins, 0));
    // The coins page must go first, so that the store is on top again for the purchase that
    // succeeds.
    CloseTop();

    SetCoins(1500.0F);
    ButtonStoreTicket* const ticket = Card<ButtonStoreTicket>("Consumables/Content/PrizeTicket");
    ticket->ButtonBuyOnClick();
    // Read before any step: the prize screen becomes current within the click itself, while the
    // card's own buttons are checked only some frames later.
    EXPECT_EQ(manager->currentGUIId(), kTicket) << "at once";
    Step(3);
    // Goes through the kept card pointer instead of a page path, because the prize screen is the
    // current page by now.
    EXPECT_TRUE(ticket->transform().Find("OpenButton")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Coins(), 500.0F);
}

TEST_F(StoreCards, TheTicketCardStartsWithTheOpenButtonWhenOneIsOwned) {
    CloseTop();
    // The stock changes while the page is closed, so the card has to choose its button from the
    // inventory as it starts and not in answer to a purchase.
    inventory->GetConsumableProduct(ConsumableType::PrizeTicket)->SetStock(1.0F);
    Open(kConsumables);
    EXPECT_FALSE(Shown("Consumables/Content/PrizeTicket/BuyButton"));
    EXPECT_TRUE(Shown("Consumables/Content/PrizeTicket/OpenButton"));
    Card<ButtonStoreTicket>("Consumables/Content/PrizeTicket")->OpenButtonOnClick();
    Step(3);
    EXPECT_EQ(manager->currentGUIId(), kTicket);
}

TEST_F(StoreCards, TheLastUpgradeLevelLightsEveryImageAndShowsTheCompletePanel) {
    CloseTop();
    // A stock of 4 means four levels bought: images 0 to 3 are lit, image 4 is not, and the panel
    // shows 8000, the price of the fifth and last level.
    inventory->GetUpgradeProduct(PowerUpUpgradeType::MagnetTime)->SetStock(4.0F);
    Open(kConsumables);
    const std::string card = "Upgrades/Content/Magnet";
    EXPECT_EQ(Text(card + "/PricePanel/Price"), "8000");
    EXPECT_TRUE(LevelLit("Magnet", 3));
    EXPECT_FALSE(LevelLit("Magnet", 4));
    SetCoins(8000.0F);
    Card<ButtonStoreUpgrade>(card)->ButtonBuyOnClick();
    Step(2);
    // All five images, 0 to 4, go with a current level of 5; the level is a count, so it is one
    // more than the last image's index.
    for (int level = 0; level < 5; ++level) EXPECT_TRUE(LevelLit("Magnet", level)) << level;
    EXPECT_TRUE(Shown(card + "/CompletePanel"));
    EXPECT_FALSE(Shown(card + "/BuyButton"));
    EXPECT_FALSE(Shown(card + "/PricePanel"));
    EXPECT_EQ(inventory->GetUpgradeProduct(PowerUpUpgradeType::MagnetTime)->currentLevel(), 5);
}

TEST_F(StoreCards, AnUpgradeWithoutCoinsOpensTheCoinsPageAndKeepsItsLevel) {
    // One coin below the first level's price of 500, so this also pins the edge of the price
    // check.
    SetCoins(499.0F);
    Card<ButtonStoreUpgrade>("Upgrades/Content/Jetpack")->ButtonBuyOnClick();
    Step(3);
    EXPECT_EQ(Top(), std::make_pair(kNoCoins, 0));
    EXPECT_EQ(inventory->GetUpgradeProduct(PowerUpUpgradeType::JetpackTime)->currentLevel(), 0);
    EXPECT_FLOAT_EQ(Coins(), 499.0F);
}

TEST_F(StoreCards, TheInformationButtonShowsOnlyNearTheCentreAndClosesItsPanelAway) {
    const std::string card = "Consumables/Content/StartBoost";
    auto* const startBoost = Card<ButtonStoreConsumables>(card);
    EXPECT_TRUE(Shown(card + "/InfoButton")) << "centred";
    EXPECT_FALSE(Shown("Consumables/Content/Board/InfoButton")) << "a card away";
    startBoost->ButtonInformationOnClick();
    EXPECT_TRUE(startBoost->isShowInformation());
    EXPECT_TRUE(startBoost->isPlayAnimation());
    // The second click comes with no step in between, so the opening clip is still running and the
    // panel must not toggle back.
    startBoost->ButtonInformationOnClick();
    EXPECT_TRUE(startBoost->isShowInformation()) << "ignored while a clip plays";
    // Thirty steps let the opening clip run out; a panel scale of 1 in y then means fully open.
    Step(30);
    EXPECT_FALSE(startBoost->isPlayAnimation());
    EXPECT_FLOAT_EQ(startBoost->transform().Find("InfoPanel")->localScale().y, 1.0F);

    // Half-way into the allowed band the button stays.
    engine::Transform* const content = List("Consumables")->transform().Find("Content");
    // An offset of 0.15 lies between two limits: near enough for the button to stay visible, but
    // beyond the 0.1 within which a click may toggle the panel.
    content->SetLocalPosition({-0.15F, 0.0F, 0.0F});
    Step();
    EXPECT_TRUE(Shown(card + "/InfoButton"));
    startBoost->ButtonInformationOnClick();
    EXPECT_TRUE(startBoost->isShowInformation()) << "no toggle outside 0.1";

    // Centring the next card makes the start boost close its panel by itself. The closing clip has
    // to start within one step, and only after it has run are the panel flag and the button
    // checked as off.
    List("Consumables")->ForceGoToScreen(1);
    Step();
    EXPECT_TRUE(startBoost->isPlayAnimation()) << "the panel closes first";
    Step(30);
    EXPECT_FALSE(startBoost->isShowInformation());
    EXPECT_FALSE(Shown(card + "/InfoButton"));
    EXPECT_TRUE(Shown("Consumables/Content/Board/InfoButton"));
}

}  // namespace
}  // namespace storetest
