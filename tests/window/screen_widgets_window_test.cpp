/*
 * Plays the launched game through clicks and checks what its widgets show against the game's own
 * state. Each test starts at the main menu, clicks its way to a screen or a run, and lets frames
 * pass so that the next screen is there before it is used. Widgets are looked up by path under the
 * screen on top, and their texts are read back as strings or as whole numbers. The purchase test
 * compares those numbers with the inventory's stock, once while the counters move and once after
 * they settle.
 */
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "foundation/keys/currency_type.h"
#include "gui/screens/const_gui.h"
#include "run/runner/character_balance_input.h"
#include "screens/counters/panel_currency_animated.h"
#include "store_screens/gui_iap_store.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;

// The whole game from its launch, played with SDL clicks: the widgets the screens place show on
// the mission run, in the pack store and on a balance section of an endless run.
class ScreenWidgetsWindow : public windowtest::GameWindowTest {
protected:
    // Under the open pack store (a popup over the menu), else under the screen on top.
    engine::GameObject* OnTop(const std::string& path) const {
        // The result is null when there is no store, no manager or no current screen, and also
        // when the path finds nothing, so one null check covers all of these.
        const UI::GUIBase* const store = world->FindObjectOfType<GUIIAPStore>();
        const UI::GUIBase* const screen = store ? store : Manager() ? Manager()->currentGUI() : nullptr;
        engine::Transform* const found = screen ? screen->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    std::string TextOnTop(const std::string& path) const {
        const engine::GameObject* const object = OnTop(path);
        const auto* const text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // The number a counter shows, without its group separators.
    int NumberOnTop(const std::string& path) const {
        // Everything but digits is dropped, so "1,250" reads as 1250. A sign or a decimal point is
        // dropped too: "12.5" would read as 125, so this suits whole, non-negative counters.
        std::string digits;
        for (const char c : TextOnTop(path)) {
            if (c >= '0' && c <= '9') digits += c;
        }
        return digits.empty() ? -1 : std::stoi(digits);
    }
};

// The clicks are asserted rather than expected, since each one needs the screen that the one
// before it opened.
TEST_F(ScreenWidgetsWindow, TheMissionRunWordsItsLevelsObjectiveUnderTheStarBar) {
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(ClickInto("BtnModeLevels", ConstGUI::levelsMenu)) << TopScreen();
    Frames(30);
    ASSERT_TRUE(ClickInto("Level1", ConstGUI::selectLevel)) << TopScreen();
    Frames(20);
    ASSERT_TRUE(Click("Play"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameMissions)) << TopScreen();
    Frames(20);
    EXPECT_EQ(TextOnTop("MissionMessage"), "Run 500 metres") << "the first level's objective, from the language table";
    Shot("screen_widgets_mission_message");
}

TEST_F(ScreenWidgetsWindow, ThePackStoreCountsDownTheSpentGemsAndSlidesInTheCoinsOfABoughtPack) {
    ASSERT_TRUE(UntilMainMenu());
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    // Given before the shop opens, so that the pack can be paid for. The total is read back
    // further down instead of being taken as 500.
    inventory->GiveCurrency(CurrencyType::premiumCoin, 500.0f);  // the save's gems
    ASSERT_TRUE(Click("BtnShop"));
    ASSERT_TRUE(FramesUntil([this] { return world->FindObjectOfType<GUIIAPStore>() != nullptr; }, 5.0));
    Frames(30);
    // A new player's first visit shows the starter pack's page over the store.
    ASSERT_TRUE(Click("CloseButton", "StarterPack1"));
    Frames(30);
    // The stock is a float and is cut to an int to match the digits shown. Both values are taken
    // before the purchase and are the baseline for the checks after it.
    const int gems = static_cast<int>(inventory->GetCurrencyStock(CurrencyType::premiumCoin));
    const int coins = static_cast<int>(inventory->GetCurrencyStock(CurrencyType::virtualCoin));
    EXPECT_EQ(NumberOnTop("PremiumBar/Premium"), gems);
    Shot("screen_widgets_pack_store_before");

    // Down to the coin packs sold for gems.
    engine::GameObject* const pack = OnTop("Scroll/Content/Coinspack1PremiumPanel");
    ASSERT_NE(pack, nullptr);
    engine::Transform& content = OnTop("Scroll/Content")->transform();
    // This cancels the pack's own offset within the content: a pack at y = -900 moves the content
    // to 820, and 820 - 900 leaves the pack at -80 in the parent's space, wherever it stands in
    // the list.
    content.SetLocalPosition({0.0f, -pack->transform().localPosition().y - 80.0f, 0.0f});
    Frames(3);
    ASSERT_TRUE(Click("BuyButton", "Coinspack1PremiumPanel"));
    const auto* const panel = OnTop("CoinsPanel")->GetComponent<PanelCurrencyAnimated>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([panel] { return panel->isShowing(); }, 5.0)) << "the purchase changes the coins";
    // The stock already holds the final amount while the counter is still on its way, so the
    // number shown may lie anywhere from spentTo to gems, both included.
    const int spentTo = static_cast<int>(inventory->GetCurrencyStock(CurrencyType::premiumCoin));
    EXPECT_LT(spentTo, gems);
    Frames(60);  // the panel is in and counting
    const int shownGems = NumberOnTop("PremiumBar/Premium");
    EXPECT_LE(shownGems, gems);
    EXPECT_GE(shownGems, spentTo);
    // The panel's vertical scale tells how far it has come in; above 0.9 it is close to full size.
    EXPECT_GT(OnTop("CoinsPanel")->transform().localScale().y, 0.9f);
    Shot("screen_widgets_pack_store_counting");
    // Exact amounts are compared only after the panel has gone, when the counting is over.
    ASSERT_TRUE(FramesUntil([panel] { return !panel->isShowing(); }, 6.0));
    EXPECT_EQ(NumberOnTop("PremiumBar/Premium"), spentTo);
    EXPECT_EQ(NumberOnTop("CoinsPanel/Coins"), static_cast<int>(inventory->GetCurrencyStock(CurrencyType::virtualCoin)));
    EXPECT_GT(inventory->GetCurrencyStock(CurrencyType::virtualCoin), static_cast<float>(coins));
}

TEST_F(ScreenWidgetsWindow, ABalanceSectionOfAnEndlessRunShowsTheBalanceIndicator) {
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    // The street spawner's own module, put on the street ahead in place of what it chose.
    PathController* const path = PathController::Instance();
    ASSERT_NE(path, nullptr);
    // A street 60 units ahead of the runner leaves time to swap its obstacles before the runner
    // gets there.
    StreetController* const street = path->GetStreetAt(Runner()->currentDistance() + 60.0f);
    ASSERT_NE(street, nullptr);
    std::vector<ObstacleModule*> modules;
    world->FindObjectsOfType(modules);
    // All modules present at this moment go, not just those on the chosen street, so the runner
    // meets none of them on the way to the balance section. They were gathered in a list first, so
    // the search is finished before anything is destroyed.
    for (ObstacleModule* const placed : modules) world->DestroyImmediate(&placed->gameObject());
    const engine::GameObject* const source = world->resources().LoadTemplate("Prefabs/Track/Modules/ModuleCityBalance");
    ASSERT_NE(source, nullptr);
    street->SpawnObstacles(source->GetComponent<ObstacleModule>());
    // The balance input turns up once the runner is on the section, so its presence is the signal
    // to wait for.
    ASSERT_TRUE(FramesUntil([this] { return world->FindObjectOfType<CharacterBalanceInput>() != nullptr; }, 15.0));
    Frames(20);
    // Looked up again after the 20 frames, so that a balance which ended meanwhile fails the check
    // instead of leaving a stale pointer.
    const auto* const balance = world->FindObjectOfType<CharacterBalanceInput>();
    ASSERT_NE(balance, nullptr);
    const engine::Transform* const handle = balance->transform().Find("BalanceIndicator/Handle");
    ASSERT_NE(handle, nullptr) << "the indicator shows while the runner balances";
    EXPECT_TRUE(handle->gameObject().activeInHierarchy());
    Shot("screen_widgets_balance_indicator");
}

}  // namespace
