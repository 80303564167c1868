/*
 * Makes a single item button from its template, sets up the inventory around it and compares which
 * of its child parts are active after UpdateGui. No store page is open, so what shows depends on
 * the item id, its stock, the currencies held and the worn flag passed in. The fixture registers
 * the types and copies the prefab folders before it starts the world; Make then relies on both.
 */
#include "store_screens/custom/button_store_custom_sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "character/support/sets_world.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "economy/products/tovo_product.h"
#include "screens/register_types.h"

namespace {

using ZK::UI::ButtonStoreCustomSprite;

// One item button made from the game's template, outside any page.
class ButtonStoreCustomState : public test::SetsWorld {
protected:
    ButtonStoreCustomState() {
        RegisterScreensTypes();
        for (const char* folder : {"Prefabs/GUI/Store", "Prefabs/GUI/Icons"}) CopyGameFolder(folder);
        Start();
    }
    ButtonStoreCustomSprite* Make(const std::string& id) {
        engine::GameObject* const made = world.Instantiate(*world.resources().LoadTemplate("Prefabs/GUI/Store/ButtonStoreCustomSprite"));
        auto* const button = made->GetComponent<ButtonStoreCustomSprite>();
        // The id is given before the first step, so the button's first frame already runs with its
        // item.
        button->Setting(id, nullptr);
        world.Step();
        return button;
    }
    // The visible parts, in a fixed order.
    static std::string Visible(const ButtonStoreCustomSprite& button) {
        // Active parts are joined by single spaces in the order of the list below, not in that of
        // the hierarchy, which lets a test compare one string. A part that the template lacks is
        // skipped just like a hidden one.
        std::string shown;
        for (const char* path : {"PricePanel", "BuyButton", "BuySecondaryButton", "FreeButton", "SelectButton", "Selected",
                                 "FacebookButton", "FreeDisplay"}) {
            const engine::Transform* const part = button.transform().Find(path);
            if (part && part->gameObject().activeSelf()) shown += std::string(shown.empty() ? "" : " ") + path;
        }
        return shown;
    }
};

TEST_F(ButtonStoreCustomState, ShowsOneOfSixStatesFromStockCurrencyAndGiftFlag) {
    // CurrencyType::max stands for no currency held. Neighbouring rows differ in one input where
    // they can: B017 goes from the secondary buy button to SelectButton when its stock becomes 1,
    // and H001 is free with a hatCoin but priced with a virtualCoin. For H014 the gift state wins
    // even over a hatCoin in stock.
    const struct Case {
        const char* name;
        const char* id;
        float stock;
        CurrencyType held;
        bool equipped;
        const char* visible;
    } cases[] = {
        {"special set part, not owned", "B017", 0.0f, CurrencyType::max, false, "BuySecondaryButton FreeDisplay"},
        {"Pelmin part, not owned", "H020", 0.0f, CurrencyType::max, false, "BuySecondaryButton FreeDisplay"},
        {"special set part, owned", "B017", 1.0f, CurrencyType::max, false, "SelectButton"},
        {"part token in stock", "H001", 0.0f, CurrencyType::hatCoin, false, "FreeButton"},
        {"coins only held", "H001", 0.0f, CurrencyType::virtualCoin, false, "PricePanel BuyButton"},
        {"gift item", "H014", 0.0f, CurrencyType::max, false, "FacebookButton FreeDisplay"},
        {"gift item, part token in stock", "H014", 0.0f, CurrencyType::hatCoin, false, "FacebookButton FreeDisplay"},
        {"for sale", "H019", 0.0f, CurrencyType::max, false, "PricePanel BuyButton"},
        {"owned, not worn", "H019", 1.0f, CurrencyType::max, false, "SelectButton"},
        {"owned, worn", "H019", 1.0f, CurrencyType::max, true, "Selected"},
    };
    for (const Case& c : cases) {
        // The inventory lasts through all the cases, so each one starts by emptying every
        // currency; otherwise the hatCoin of an earlier row would still be there for H019. As max
        // is the loop's bound, it is not itself a currency to clear.
        for (int type = 0; type < static_cast<int>(CurrencyType::max); ++type) {
            inventory->SetCurrencyStock(static_cast<CurrencyType>(type), 0.0f);
        }
        if (c.held != CurrencyType::max) inventory->SetCurrencyStock(c.held, 1.0f);
        inventory->GetCharacterCustomizationPartById(c.id)->SetStock(c.stock);
        // A new button per case, made after the stock is set, so nothing shown for an earlier row
        // can carry over.
        ButtonStoreCustomSprite* const button = Make(c.id);
        button->UpdateGui(c.equipped);
        EXPECT_EQ(Visible(*button), c.visible) << c.name;
    }
}

TEST_F(ButtonStoreCustomState, ThePricePanelShowsThePrimaryPriceAndCurrencyIcon) {
    ButtonStoreCustomSprite* const button = Make("H019");
    button->UpdateGui(false);
    EXPECT_EQ(button->currencyPrimary(), CurrencyType::premiumCoin);
    // Here max means that the item has no second currency.
    EXPECT_EQ(button->currencySecondary(), CurrencyType::max);
    const float price = button->product()->GetPrice(CurrencyType::premiumCoin);
    // A price of zero would make the text comparison below prove little. The panel shows the price
    // without decimals, hence the cast to int.
    ASSERT_GT(price, 0.0f);
    EXPECT_EQ(button->transform().Find("PricePanel/Price")->gameObject().GetComponent<engine::ui::MeshText>()->text,
              std::to_string(static_cast<int>(price)));
    const auto* const icon = button->transform().Find("PricePanel/CurrencyIcon")->gameObject().GetComponent<engine::ui::Image>();
    // The expected colour comes from the icon's own template instead of a literal, so recolouring
    // that icon does not break the test.
    const auto* const premium = world.resources().LoadTemplate("Prefabs/GUI/Icons/Currency/premiumCoin")->GetComponent<engine::ui::Image>();
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(icon->color, premium->color);
}

TEST_F(ButtonStoreCustomState, AnItemWithoutIconShowsNoneAndAMissingProductChangesNothing) {
    ButtonStoreCustomSprite* const button = Make("H001");
    EXPECT_FALSE(button->iconSprite()->enabled());
    // No product has this id. Taking the visible parts before UpdateGui and passing true, which
    // would mark an owned item as worn, shows that the call leaves such a button as it was.
    ButtonStoreCustomSprite* const unknown = Make("X999");
    EXPECT_EQ(unknown->product(), nullptr);
    const std::string before = Visible(*unknown);
    unknown->UpdateGui(true);
    EXPECT_EQ(Visible(*unknown), before);
}

}  // namespace
