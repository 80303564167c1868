// A player's two local races in the window, from the launch, by SDL mouse clicks and keys: quick
// match in the race home, the lobby and the countdown, a lane change and a jump by key in the
// race, each drawn pickup used with the HUD's button, the results with their prize, PLAY AGAIN
// back to the home, the pickup box shop, and a second race with the speed boost and the orb whose
// results EXIT to the main menu.
#include <SDL.h>

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/world.h"
#include "net/records/network_game_info.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/pickups/banana.h"
#include "race/pickups/bubble.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/rocket.h"
#include "race/pickups/speed_boost.h"
#include "race/pickups/ultimate_orb.h"
#include "race/rules/multiplayer_game_rules_offline.h"
#include "race/screens/gui_in_game_multiplayer.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;
using Kind = MultiplayerConsumableType;

class RaceWalkWindow : public GameWindowTest {
protected:
    void TearDown() override {
        MultiplayerSessionManager::CloseCurrentSession();
        GameWindowTest::TearDown();
    }
    static MultiplayerGameRulesOffline* Rules() { return MultiplayerGameRulesOffline::current(); }
    static bool RaceOver() {
        MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
        return match && match->networkGameInfo().state() == NetworkGameState::GameOver;
    }
    static ZK::Store::TovoInventory& Inventory() { return *ZK::Store::TovoInventory::Instance(); }
    static float Coins() { return Inventory().GetCurrencyStock(CurrencyType::virtualCoin); }
    static constexpr Kind kKinds[] = {Kind::Mine, Kind::Bubble, Kind::Bazooka, Kind::SpeedBoost, Kind::UltimateOrb};
    // These race pickups in stock, none of the others.
    static void Stock(const std::vector<std::pair<Kind, float>>& stocks) {
        for (const Kind kind : kKinds) Inventory().GetMultiplayerConsumableProduct(kind)->SetStock(0.0f);
        for (const auto& [kind, stock] : stocks) Inventory().GetMultiplayerConsumableProduct(kind)->SetStock(stock);
    }
    static float PickupStock() {
        float total = 0.0f;
        for (const Kind kind : kKinds) total += Inventory().GetMultiplayerConsumableProduct(kind)->stock();
        return total;
    }
    template <class T>
    int Live() const {
        std::vector<T*> found;
        world->FindObjectsOfType(found);
        return static_cast<int>(found.size());
    }
    int LivePickups(const Kind kind) const {
        switch (kind) {
            case Kind::Mine: return Live<Banana>();
            case Kind::Bubble: return Live<Bubble>();
            case Kind::Bazooka: return Live<Rocket>();
            case Kind::SpeedBoost: return Live<SpeedBoost>();
            case Kind::UltimateOrb: return Live<UltimateOrb>();
            default: return 0;
        }
    }

    // Quick match to the race on: the lobby over the home, then the HUD once the bots are in.
    void UntilRaceOn(const std::string& tag) {
        ASSERT_TRUE(Click("QuickMatchButton"));
        ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerLobby; }, 20.0)) << TopScreen();
        Frames(30);
        Shot(tag + "_lobby");
        ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::ingameMultiplayer; }, 20.0)) << TopScreen();
        Frames(20);
        Shot(tag + "_countdown");
        ASSERT_TRUE(FramesUntil([] { return Rules() && Rules()->gameGoing(); }, 10.0));
        ASSERT_EQ(Rules()->runners().size(), 3u);
    }
    // The local runner changes lane toward the bot beside it and jumps, by key.
    void SteerByKeys(const std::string& tag) {
        Frames(30);
        ZorvikCharacter* const local = Rules()->character();
        ASSERT_NE(local, nullptr);
        ASSERT_FLOAT_EQ(local->currentLane(), -1.0f) << "player index 0 starts on the left";
        Key(SDLK_RIGHT);
        Frames(30);
        EXPECT_FLOAT_EQ(local->currentLane(), 0.0f) << "into the lane of the bot beside it";
        EXPECT_NEAR(local->transform().position().x, 0.0f, 0.2f);
        const float ground = local->transform().position().y;
        Key(SDLK_UP);
        Frames(12);
        EXPECT_GT(local->transform().position().y, ground + 1.0f) << "in the air";
        Shot(tag + "_jump");
    }
    // Until the race is over: each time the HUD's pickup button is ready, the player presses it
    // and the drawn pickup comes to life. The kinds used, in order.
    std::vector<Kind> RaceToTheEnd(const std::string& tag) {
        std::vector<Kind> used;
        const PickupHandler* const handler = Rules()->character()->GetComponent<PickupHandler>();
        for (int frame = 0; frame < 60 * 90 && !RaceOver(); ++frame) {
            const auto* const hud = dynamic_cast<GUIInGameMultiplayer*>(Manager()->currentGUI());
            if (hud && hud->buttonPickupAvailable() && handler->actualPickup()) {
                const Kind kind = handler->actualPickup()->type();
                const int before = LivePickups(kind);
                if (used.empty()) Shot(tag + "_pickup_ready");
                if (!Click("PickupButton")) break;
                EXPECT_EQ(handler->actualPickupIndex(), -1) << "the held pickup is used";
                EXPECT_GT(LivePickups(kind), before) << static_cast<int>(kind);
                if (kind == Kind::SpeedBoost) {
                    const SpeedBoost* const boost = Rules()->character()->gameObject().GetComponentInChildren<SpeedBoost>();
                    EXPECT_TRUE(boost && boost->boardInstance()) << "the boost rides a board";
                }
                Frames(20);
                Shot(tag + "_pickup_used" + std::to_string(used.size()));
                used.push_back(kind);
            }
            if (!backend->Frame(kFrame)) break;
        }
        return used;
    }
    // The results once the local runner's race is over, with the coins of its place paid.
    void Results(const std::string& tag, const float coinsBefore) {
        ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::gameoverMultiplayer; }, 10.0)) << TopScreen();
        Frames(120);
        Shot(tag + "_results");
        EXPECT_GT(Coins(), coinsBefore) << "every place wins coins";
    }
    // A results button that leads through the loading screen to `screen`.
    void Leave(const std::string& tag, const char* const button, const int screen) {
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(FramesUntil([this, screen] {
            return TopScreen() == screen && !ZK::UI::GUILoadingIngame::LoadingActive();
        }, 20.0)) << TopScreen();
        Frames(60);
        Shot(tag + "_left");
    }
};

TEST_F(RaceWalkWindow, TwoRacesFromTheHomeWithKeysPickupsResultsAndTheBoxShopBetween) {
    // A save where level 1 has its star, so the race is open whatever the lock says.
    FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.0f);
    ASSERT_TRUE(UntilMainMenu());
    Stock({{Kind::Mine, 1.0f}, {Kind::Bubble, 1.0f}, {Kind::Bazooka, 1.0f}});
    ASSERT_TRUE(ClickInto("BtnModeMultiplayer", ConstGUI::multiplayerHome, 10.0)) << TopScreen();
    Frames(90);
    Shot("race_walk1_home");

    const float startCoins = Coins();
    UntilRaceOn("race_walk1");
    SteerByKeys("race_walk1");
    const std::vector<Kind> first = RaceToTheEnd("race_walk1");
    ASSERT_TRUE(RaceOver());
    Results("race_walk1", startCoins);
    const float prize = Coins();
    Leave("race_walk1", "PlayButton", ConstGUI::multiplayerHome);
    EXPECT_FLOAT_EQ(Coins(), prize) << "the prize is kept on the way home";
    for (const Kind kind : first) EXPECT_TRUE(kind == Kind::Mine || kind == Kind::Bubble || kind == Kind::Bazooka);

    // The box shop: a box bought with exactly its price opens at once into three prizes.
    const float price = Inventory().GetConsumableProduct(ConsumableType::PickupBox)->GetPrice(CurrencyType::virtualCoin);
    Inventory().SetCurrencyStock(CurrencyType::virtualCoin, price);
    ASSERT_TRUE(ClickInto("BuyBoxButton", ConstGUI::buyPickupBox)) << TopScreen();
    Frames(60);
    ASSERT_TRUE(Click("BuyButton"));
    Frames(60);
    Shot("race_walk_box_bought");
    EXPECT_FLOAT_EQ(Coins(), 0.0f);
    EXPECT_GE(PickupStock(), 3.0f) << "the box's three prizes";
    ASSERT_TRUE(Click("OkButton"));
    Frames(30);
    ASSERT_TRUE(Click("CloseButton", "GUI_BuyPickups(Clone)"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerHome; }, 5.0)) << TopScreen();

    // The second race draws only speed boosts and orbs.
    Stock({{Kind::SpeedBoost, 2.0f}, {Kind::UltimateOrb, 1.0f}});
    Frames(5);
    ASSERT_TRUE(Click("RandomButton"));
    Frames(10);
    Shot("race_walk2_home");
    UntilRaceOn("race_walk2");
    SteerByKeys("race_walk2");
    const std::vector<Kind> second = RaceToTheEnd("race_walk2");
    ASSERT_TRUE(RaceOver());
    EXPECT_FALSE(second.empty()) << "the item boxes on the map hand out pickups";
    for (const Kind kind : second) EXPECT_TRUE(kind == Kind::SpeedBoost || kind == Kind::UltimateOrb);
    Results("race_walk2", 0.0f);
    Leave("race_walk2", "ExitButton", ConstGUI::mainMenu);
}

// The lobby's back button takes the player home, from where a quick match races again.
TEST_F(RaceWalkWindow, TheLobbysBackButtonLeadsHomeAndTheNextQuickMatchRaces) {
    FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.0f);
    ASSERT_TRUE(UntilMainMenu());
    Stock({{Kind::Mine, 2.0f}, {Kind::Bubble, 2.0f}, {Kind::Bazooka, 2.0f}});
    ASSERT_TRUE(ClickInto("BtnModeMultiplayer", ConstGUI::multiplayerHome, 10.0)) << TopScreen();
    Frames(90);
    ASSERT_TRUE(Click("QuickMatchButton"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerLobby; }, 20.0)) << TopScreen();
    Frames(2);
    ASSERT_TRUE(Click("HomeButton"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::multiplayerHome; }, 10.0)) << TopScreen();
    Frames(90);
    Shot("race_lobby_back_home");
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr) << "the session is closed";
    EXPECT_EQ(Rules(), nullptr) << "the race scene is gone";
    EXPECT_FLOAT_EQ(PickupStock(), 6.0f) << "nothing is paid for a race that never started";
    UntilRaceOn("race_lobby_again");
}

}  // namespace
