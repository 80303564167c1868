// The race's home from the main menu in the window, as a player reaches it: the RACE button, the
// home with its item panel and slots, the pickup box shop and the nickname screen, all by SDL
// mouse clicks.
#include <SDL.h>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/world.h"
#include "race/screens/gui_button_item_multiplayer.h"
#include "race/screens/gui_button_pickup.h"
#include "race/screens/gui_multiplayer_home.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;
using Kind = MultiplayerConsumableType;

class RaceHomeWindow : public GameWindowTest {
protected:
    static ZK::UI::Multiplayer::GUIMultiplayerHome* Home() {
        UI::GUIManager* const manager = UI::GUIManager::instance();
        return manager ? dynamic_cast<ZK::UI::Multiplayer::GUIMultiplayerHome*>(manager->currentGUI()) : nullptr;
    }
    engine::RgbaImage ShotFrame(const std::string& name) {
        const engine::RgbaImage frame = backend->Capture();
        Shot(name);
        return frame;
    }
};

TEST_F(RaceHomeWindow, TheRaceButtonOpensTheHomeWhoseSlotsItemsBoxShopAndNicknameAnswerClicks) {
    // A save where level 1 has its star, so the race is open whatever the lock says.
    FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.0f);
    ASSERT_TRUE(UntilMainMenu());
    auto* const inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    inventory->GetMultiplayerConsumableProduct(Kind::Mine)->SetStock(2.0f);
    inventory->GetMultiplayerConsumableProduct(Kind::Bubble)->SetStock(1.0f);
    inventory->GetMultiplayerConsumableProduct(Kind::SpeedBoost)->SetStock(2.0f);
    inventory->GetConsumableProduct(ConsumableType::PickupBox)->SetStock(1.0f);
    Shot("race_main_menu");

    ASSERT_TRUE(ClickInto("BtnModeMultiplayer", ConstGUI::multiplayerHome, 10.0)) << TopScreen();
    Frames(90);
    auto* const home = Home();
    ASSERT_NE(home, nullptr);
    // The first visit drew three pickups into the slots.
    EXPECT_TRUE(home->IsAllPickupSelected());
    const engine::RgbaImage first = ShotFrame("race_home");
    const glm::ivec3 background = Pixel(first, {640, 40});
    EXPECT_GT(Differing(first, {840, 260}, {1160, 350}, background), 4000) << "the three slots";
    EXPECT_GT(Differing(first, {480, 440}, {800, 700}, background), 10000) << "the preview character";

    // The item panel opens; slot 0 is chosen and filled with the SpeedBoost entry.
    ASSERT_TRUE(Click("ShowItemsButton"));
    Frames(30);
    ASSERT_TRUE(Click("Slot0"));
    EXPECT_EQ(home->currentButtonSelected(), 0);
    const ZK::UI::GUIButtonItemMultiplayer* const speed = home->GetItemButton(Kind::SpeedBoost);
    ASSERT_NE(speed, nullptr);
    ClickAt(WindowPointOf(speed->gameObject()));
    Frames(10);
    EXPECT_EQ(inventory->equippedMultiplayerConsumables()[0], Kind::SpeedBoost);
    const engine::RgbaImage items = ShotFrame("race_home_items");
    EXPECT_GT(Differing(items, {280, 560}, {1000, 690}, background), 20000) << "the item panel";

    // The box shop opens the owned box: one box less, three prizes more.
    const float pickups = [&] {
        float total = 0.0f;
        for (const auto* const product : inventory->GetMultiplayerConsumableProducts()) total += product->stock();
        return total;
    }();
    ASSERT_TRUE(ClickInto("BuyBoxButton", ConstGUI::buyPickupBox)) << TopScreen();
    Frames(60);
    const engine::RgbaImage shop = ShotFrame("race_box_shop");
    EXPECT_GT(Differing(shop, {80, 100}, {600, 620}, background), 50000) << "the shop's panel";
    ASSERT_TRUE(Click("OpenFreeButton"));
    Frames(40);
    EXPECT_EQ(inventory->GetConsumableProduct(ConsumableType::PickupBox)->stock(), 0.0f);
    float after = 0.0f;
    for (const auto* const product : inventory->GetMultiplayerConsumableProducts()) after += product->stock();
    EXPECT_GE(after, pickups + 3.0f);
    Shot("race_box_opened");
    // OK closes the box; with no box left the shop offers to buy one.
    ASSERT_TRUE(Click("OkButton"));
    Frames(30);
    EXPECT_NE(FindButton("BuyButton"), nullptr);
    EXPECT_EQ(FindButton("OpenFreeButton"), nullptr);
    ASSERT_TRUE(Click("CloseButton", "GUI_BuyPickups(Clone)"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerHome; }, 5.0)) << TopScreen();

    // The nickname screen, over the home.
    ASSERT_TRUE(ClickInto("ChangeNameButton", ConstGUI::nicknameMultiplayer)) << TopScreen();
    Frames(60);
    const engine::RgbaImage nickname = ShotFrame("race_nickname");
    EXPECT_GT(Differing(nickname, {340, 200}, {940, 520}, background), 50000) << "the nickname panel";
}

}  // namespace
