/*
 * Checks the two panels that show a currency stock as a label and hide their own object when
 * nothing is left. A test sets stocks on the fixture's inventory, builds a panel through Make and
 * reads Label. Later stock changes are checked without another frame, so the panels have to react
 * inside the inventory call itself, even while their object is inactive.
 */
#include <string>

#include "../store_fixture.h"
#include "engine/ui/rect_transform.h"
#include "store_screens/panels/currency_available_panel.h"
#include "store_screens/panels/currency_for_set_available_panel.h"

namespace storetest {
namespace {

class CurrencyPanels : public StoreTest {
protected:
    // A panel object with its own label, started on the next frame.
    template <class T>
    T& Make(const CurrencyType type = CurrencyType::virtualCoin) {
        engine::GameObject* const object = world->CreateGameObject("Panel");
        object->AddComponent<engine::ui::RectTransform>();
        m_label = object->AddComponent<engine::ui::MeshText>();
        T* const panel = object->AddComponent<T>();
        // Set before the first frame, because the panel starts in it and needs its currency by
        // then. For the set panel the argument is ignored.
        if constexpr (std::is_same_v<T, CurrencyAvailablePanel>) SetField(*panel, "m_currencyType", type);
        Step();
        return *panel;
    }
    std::string Label() const { return m_label->text; }
    void Tokens(const float hat, const float shoes, const float shirt, const float pants) const {
        inventory->SetCurrencyStock(CurrencyType::hatCoin, hat);
        inventory->SetCurrencyStock(CurrencyType::shoesCoin, shoes);
        inventory->SetCurrencyStock(CurrencyType::shirtCoin, shirt);
        inventory->SetCurrencyStock(CurrencyType::pantCoin, pants);
    }

private:
    // Belongs to the panel made last; Label no longer reaches an earlier one.
    engine::ui::MeshText* m_label = nullptr;
};

TEST_F(CurrencyPanels, ACurrencyPanelHidesAtZeroAndComesBackAboveIt) {
    inventory->SetCurrencyStock(CurrencyType::hatCoin, 0.0F);
    auto& panel = Make<CurrencyAvailablePanel>(CurrencyType::hatCoin);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    inventory->AddCurrencyStock(CurrencyType::shoesCoin, 3.0F);
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "another currency";
    inventory->AddCurrencyStock(CurrencyType::hatCoin, 3.0F);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(Label(), "3");
    inventory->SetCurrencyStock(CurrencyType::hatCoin, 0.0F);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(CurrencyPanels, ACurrencyPanelGroupsDigitsAndDropsTheFraction) {
    const struct {
        float stock;
        const char* label;
    } cases[] = {{12000.0F, "12,000"}, {2.7F, "2"}, {1234567.0F, "1,234,567"}};
    // Panels of earlier rows stay alive, but Label reads the newest. 1234567 is below 2 to the
    // power 24, so the float holds it exactly.
    for (const auto& c : cases) {
        inventory->SetCurrencyStock(CurrencyType::virtualCoin, c.stock);
        auto& panel = Make<CurrencyAvailablePanel>();
        EXPECT_EQ(Label(), c.label) << c.stock;
        EXPECT_EQ(panel.stock, static_cast<int>(c.stock));
    }
}

TEST_F(CurrencyPanels, TheSetPanelShowsTheFewestTokensAndStaysHiddenOnceEmpty) {
    Tokens(3.0F, 1.0F, 2.0F, 5.0F);
    auto& panel = Make<CurrencyForSetAvailablePanel>();
    EXPECT_EQ(Label(), "1");
    EXPECT_TRUE(panel.gameObject().activeSelf());
    // Shoes drop from 1 to 0, so no full set is left.
    inventory->AddCurrencyStock(CurrencyType::shoesCoin, -1.0F);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // Shoes rise to 4 and the smallest of 3, 4, 2 and 5 is now 2: the number follows although the
    // object stays hidden.
    inventory->AddCurrencyStock(CurrencyType::shoesCoin, 4.0F);
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "not shown again on the same screen";
    EXPECT_EQ(panel.shownNumber(), 2);
}

TEST_F(CurrencyPanels, TheSetPanelCountsAtMostTenThousandSets) {
    // The scarcest token, the shirt at 10001, is one above the cap, so the label shows the cap
    // instead of the minimum.
    Tokens(20000.0F, 30000.0F, 10001.0F, 99999.0F);
    Make<CurrencyForSetAvailablePanel>();
    EXPECT_EQ(Label(), "10,000");
}

TEST_F(CurrencyPanels, TheSetPanelWithoutTokenCurrenciesShowsTenThousand) {
    // An inventory of its own without the part tokens.
    world->Destroy(&inventory->gameObject());
    Step();
    // The inventory member still points at the destroyed object, so from here on the test has to
    // use bare.
    TovoInventory& bare = CreateInventory();
    ZK::Store::CurrencyDefinition coins;
    coins.id = "virtualCoin";
    SetField(bare, "m_currency", std::vector<ZK::Store::CurrencyDefinition>{coins});
    Step();
    Make<CurrencyForSetAvailablePanel>();
    EXPECT_EQ(Label(), "10,000");
}

}  // namespace
}  // namespace storetest
