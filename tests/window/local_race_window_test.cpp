// The local race in the window from the launch, by SDL mouse clicks: the main menu's RACE button,
// the race home's quick match, the race scene with the player and two bots running, and the
// results with the podium of the finished race.
#include <SDL.h>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/world.h"
#include "net/records/network_game_info.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/finish/podium_controller.h"
#include "race/rules/multiplayer_game_rules_offline.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;
using Kind = MultiplayerConsumableType;

class LocalRaceWindow : public GameWindowTest {
protected:
    void TearDown() override {
        MultiplayerSessionManager::CloseCurrentSession();
        GameWindowTest::TearDown();
    }
    static bool RaceIs(const NetworkGameState state) {
        const MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
        return match && const_cast<MultiplayerSession*>(match)->networkGameInfo().state() == state;
    }
};

TEST_F(LocalRaceWindow, QuickMatchRacesTwoBotsToTheFinishAndThePodiumShowsAllThree) {
    // A save where level 1 has its star, so the race is open whatever the lock says.
    FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.0f);
    ASSERT_TRUE(UntilMainMenu());
    auto* const inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    for (const Kind kind : {Kind::Mine, Kind::Bubble, Kind::SpeedBoost}) {
        inventory->GetMultiplayerConsumableProduct(kind)->SetStock(1.0f);
    }
    ASSERT_TRUE(ClickInto("BtnModeMultiplayer", ConstGUI::multiplayerHome, 10.0)) << TopScreen();
    Frames(90);
    ASSERT_TRUE(Click("QuickMatchButton"));

    // The bots join, the countdown ends and the race is on.
    ASSERT_TRUE(StepsUntil([] {
        const MultiplayerGameRulesOffline* const live = MultiplayerGameRulesOffline::current();
        return live && live->gameGoing();
    }, 20.0));
    const MultiplayerGameRulesOffline* const rules = MultiplayerGameRulesOffline::current();
    EXPECT_EQ(TopScreen(), ConstGUI::ingameMultiplayer) << "the race HUD replaced the lobby";
    ASSERT_EQ(rules->runners().size(), 3u);
    Frames(90);
    const engine::RgbaImage running = backend->Capture();
    Shot("local_race_running");
    for (const auto& entry : rules->runners()) EXPECT_GT(entry.runner->currentDistance(), 10.0f) << entry.record->id();
    const glm::ivec3 sky = Pixel(running, {640, 20});
    EXPECT_GT(Differing(running, {300, 250}, {980, 700}, sky), 50000) << "the street and the runners";

    ASSERT_TRUE(StepsUntil([] { return RaceIs(NetworkGameState::GameOver); }, 90.0)) << "every runner finishes";
    // The results screen comes 4 s after the local runner's finish with the podium model, on
    // which the podium puts the three finished runners.
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::gameoverMultiplayer; }, 8.0)) << TopScreen();
    Frames(120);
    const PodiumController* const podium = world->FindObjectOfType<PodiumController>();
    ASSERT_NE(podium, nullptr);
    std::vector<ZorvikCharacter*> standing;
    podium->gameObject().GetComponentsInChildren(standing);
    EXPECT_EQ(standing.size(), 3u) << "the three finished runners on their pivots";
    const engine::RgbaImage shot = backend->Capture();
    Shot("local_race_podium");
    EXPECT_GT(Differing(shot, {200, 150}, {1080, 650}, Pixel(shot, {20, 20})), 20000) << "the podium and its runners";
}

}  // namespace
