/*
 * Opens the buy page for a set with mixed prices and checks what it shows and what a purchase
 * does. The fixture rewrites the inventory file, starts the screens, buys one part and opens the
 * page, so each test begins with three parts left to pay for. Tests then set the two currency
 * stocks, press the buy button and step the world until the popups have opened or closed.
 */
#include "screens/sets/gui_buy_custom_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/mesh_text.h"
#include "sets_screen_fixture.h"

namespace {

using Set = CharacterCustomizationSet;
using UI::ConstGUI;

// The Ninja set with its head at 500 and its chest at 700 coins, its legs at 10 premium coins and
// its boots bought (prices not scaled by the remote factor), on page 0 over the main menu.
class BuyCustomSetTest : public test::SetsScreenTest {
protected:
    // The order matters: prices go into the file before StartScreens loads the inventory, and the
    // boots are bought before the page opens, so it counts them as owned.
    BuyCustomSetTest() {
        Reprice({{"m_charactersCustomizationHead", "H019", 0, 500}, {"m_charactersCustomizationChest", "C019", 0, 700},
                 {"m_charactersCustomizationLegs", "L019", 1, 10}});
        // A multiplier of 1 keeps the prices as written, so the sums can be checked exactly.
        remote->Set({{"product_price_multiplier", "1"}});
        StartScreens();
        Buy({"B019"});
        ShowBase(ConstGUI::mainMenu);
        OpenSets(ConstGUI::Sets::buyCustomSet, {"products", SetParts(Set::Ninja)});
    }

    struct Price {
        const char* list;
        const char* id;
        int currency;
        int price;
    };
    // Edits the inventory file on disk, so it has no effect on an inventory that is already
    // loaded. A product whose id is not listed keeps its prices.
    void Reprice(std::initializer_list<Price> prices) const {
        const std::filesystem::path file = data.path() / "Prefabs/Inventory/TovoInventory.json";
        // The input stream is a temporary that closes at the end of this statement, before the
        // same file is opened for writing below.
        engine::Json inventoryJson = engine::Json::parse(std::ifstream(file));
        engine::Json& fields = inventoryJson["components"][1]["fields"];
        for (const Price& p : prices) {
            for (engine::Json& product : fields[p.list]) {
                // Replaces the product's whole price list with a single entry, so no other
                // currency remains for it.
                if (product["id"] == p.id) product["m_priceDefinitions"] = {{{"m_currencyType", p.currency}, {"m_price", p.price}}};
            }
        }
        std::ofstream(file) << inventoryJson.dump();
    }
    ZK::UI::GUIBuyCustomSet* Page() const { return SetsPage<ZK::UI::GUIBuyCustomSet>(ConstGUI::Sets::buyCustomSet); }
    // Returns the texts in the order of the panels' children, leaving out inactive panels, so the
    // size of the result also tells how many prices are shown.
    std::vector<std::string> PanelTexts() const {
        std::vector<std::string> texts;
        for (const engine::Transform* panel : Page()->transform().Find("PricePanels")->children()) {
            if (!panel->gameObject().activeSelf()) continue;
            texts.push_back(panel->Find("PriceText")->gameObject().GetComponent<engine::ui::MeshText>()->text);
        }
        return texts;
    }
    void SetStocks(float coins, float premium) const {
        inventory->SetCurrencyStock(CurrencyType::virtualCoin, coins);
        inventory->SetCurrencyStock(CurrencyType::premiumCoin, premium);
    }
};

TEST_F(BuyCustomSetTest, OnePricePanelPerCurrencySumsTheUnboughtParts) {
    ASSERT_NE(Page(), nullptr);
    // Head and chest add up to 500 + 700 = 1200 coins and the legs cost 10 premium coins; the
    // boots add nothing, being bought.
    EXPECT_EQ(Page()->prices(), (ZK::UI::GUIBuyCustomSet::Prices{{CurrencyType::virtualCoin, 1200.0f},
                                                                 {CurrencyType::premiumCoin, 10.0f}}));
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{"1,200", "10"}));
    const engine::Transform* boots = Page()->transform().Find("SlotB");
    EXPECT_TRUE(boots->Find("Bought")->gameObject().activeSelf()) << "the bought part is marked";
    EXPECT_FLOAT_EQ(boots->gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha, 0.4f);
    EXPECT_FALSE(Page()->transform().Find("SlotH/Bought")->gameObject().activeSelf());
    EXPECT_EQ(Page()->transform().Find("SlotH/Icon")->gameObject().GetComponent<engine::ui::Image>()->sprite,
              "UI/Icons/Parts/H019");
    EXPECT_EQ(Page()->transform().Find("Title")->gameObject().GetComponent<engine::ui::MeshText>()->text, "Ninja");
}

TEST_F(BuyCustomSetTest, AShortPurchaseSpendsNothingAndOpensTheNoCoinsPageForWhatIsMissing) {
    struct Case {
        const char* name;
        float coins;
        float premium;
        int page;
        bool forceRewardOff;
    };
    // The set costs 1200 coins and 10 premium coins. With 1000 and 20 the coins fall short, with
    // 1000 and 5 both do, and with 1500 and 5 the premium coins do.
    const Case cases[] = {
        {"coins short", 1000.0f, 20.0f, ConstGUI::NoCoins::noAvailableCoins, false},
        {"both short", 1000.0f, 5.0f, ConstGUI::NoCoins::noAvailableCoinsGems, true},
        {"premium coins short", 1500.0f, 5.0f, ConstGUI::NoCoins::noAvailableGems, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStocks(c.coins, c.premium);
        Page()->BtnBuyOnClick();
        world.StepFrames(3);
        // Stops the test if another screen is on top, since the lines below depend on the popup.
        ASSERT_EQ(manager->currentGUIId(), ConstGUI::noCoins);
        const auto* noCoins = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        ASSERT_NE(noCoins, nullptr);
        EXPECT_EQ(noCoins->currentIndex(), c.page);
        // The default is the opposite of the expected value, so an extra that was never set fails
        // the check instead of passing by chance.
        EXPECT_EQ(noCoins->currentGUI()->GetBoolExtra("forceRewardOff", !c.forceRewardOff), c.forceRewardOff);
        EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), c.coins) << "nothing spent";
        EXPECT_FALSE(inventory->GetCharacterCustomizationPartById("H019")->IsBought());
        // Closes the popup and gives it time to go, so that the next case presses the button on
        // the same set page.
        manager->BackUI();
        world.StepFrames(30);
        ASSERT_EQ(manager->currentGUIId(), ConstGUI::sets);
    }
}

TEST_F(BuyCustomSetTest, ACoveredPurchaseBuysTheMissingPartsAndClosesOutsideTheStore) {
    // Enough for both prices: 1500 - 1200 leaves 300 coins and 20 - 10 leaves 10 premium coins.
    SetStocks(1500.0f, 20.0f);
    Page()->BtnBuyOnClick();
    // B019 was bought in the constructor; the other three must come from this one click.
    for (const char* id : {"H019", "C019", "L019", "B019"}) {
        EXPECT_TRUE(inventory->GetCharacterCustomizationPartById(id)->IsBought()) << id;
    }
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), 300.0f);
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), 10.0f);
    // The purchase is complete right after the click, but the set screen needs these frames to
    // close and uncover the main menu.
    world.StepFrames(30);
    EXPECT_FALSE(manager->Contains(ConstGUI::sets));
    EXPECT_EQ(manager->currentGUIId(), ConstGUI::mainMenu);
}

}  // namespace
