// The local race on the headless runner's road from launch: the main menu's RACE button, the race
// home's quick match, the race scene with its two bots, every runner over the finish line and
// the results 4 s after the local runner's finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/runner/game_mode.h"
#include "app/runner/mode_road.h"
#include "app/runner/race_summary.h"
#include "app/runner/register_all_types.h"
#include "app/runner/start_up.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "net/records/network_game_info.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/rules/environment_spawner.h"
#include "race/rules/multiplayer_game_rules_offline.h"
#include "race/session/inventory_local_player_data.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {

constexpr double kRoadFrame = 1.0 / 60.0;
constexpr std::string_view kRaceMode = "multiplayer";

class LocalRaceRoad : public ::testing::Test {
protected:
    LocalRaceRoad() {
        RegisterAllTypes();
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
        m_world.input().SetScreenSize(1280, 720);
        StartInFirstScene(m_world, std::nullopt, [this] {
            PrepareMode(kRaceMode);
            // The tests press no menu button themselves. The ModeRoad object is kept across loads,
            // since it has to outlive the scene changes between the main menu and the race.
            engine::GameObject* const road = m_world.CreateGameObject("ModeRoad");
            m_world.DontDestroyOnLoad(*road);
            road->AddComponent<ModeRoad>()->SetMode(std::string(kRaceMode));
        });
    }
    // The body runs before the members are destroyed, so the session is closed while the world
    // still exists.
    ~LocalRaceRoad() override {
        MultiplayerSessionManager::CloseCurrentSession();
        FilePlayerPrefs::ResetFilePrefs();
    }
    // Steps simulated time, about 1800 frames for 30 s, and stops at the first frame where done()
    // holds. The condition is tested before each step, so one that already holds costs no frame,
    // and again at the end, so one met by the last step still counts.
    bool StepsUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kRoadFrame) && !done(); ++i) m_world.Step(kRoadFrame);
        return done();
    }
    static MultiplayerSession* Session() { return MultiplayerSessionManager::currentSession(); }
    static bool RaceIs(const NetworkGameState state) { return Session() && Session()->networkGameInfo().state() == state; }

    engine::World m_world;
    InventoryLocalPlayerData m_local;
    // Declared after m_world and m_local because it registers one in the other; members are
    // destroyed in reverse order, so the registration ends before either is gone.
    engine::ServiceRegistry::Scope<ILocalPlayerData> m_served = m_world.services().Install<ILocalPlayerData>(m_local);
    RaceSummary m_summary;
};

TEST_F(LocalRaceRoad, QuickMatchFromTheMenuRacesTwoBotsToTheFinishAndOpensTheResults) {
    ASSERT_TRUE(StepsUntil([] { return MultiplayerGameRulesOffline::current() != nullptr; }, 30.0))
        << "the menu's RACE button and the home's quick match lead to the race scene";
    ASSERT_TRUE(StepsUntil([] { return RaceIs(NetworkGameState::InGame); }, 15.0));
    const MultiplayerGameRulesOffline* const rules = MultiplayerGameRulesOffline::current();
    ASSERT_EQ(rules->runners().size(), 3u);
    EXPECT_NE(dynamic_cast<const EnvironmentSpawner*>(rules->spawnerInstance()), nullptr) << "the race's street spawner";
    ASSERT_NE(PathController::Instance(), nullptr);
    EXPECT_GT(PathController::Instance()->maxLength(), 300.0f) << "the map's streets stay on the path";
    EXPECT_EQ(std::count_if(rules->runners().begin(), rules->runners().end(),
                            [](const auto& entry) { return entry.record->isBot(); }),
              2);
    ASSERT_TRUE(StepsUntil([] { return RaceIs(NetworkGameState::GameOver); }, 90.0)) << "every runner finishes";
    // A set merges equal values, so two runners sharing a place would leave fewer than three
    // entries and fail the comparison with the zero-based places 0, 1 and 2.
    std::set<int> places;
    for (const auto& record : Session()->playerList()) {
        EXPECT_EQ(record->status(), NetworkPlayerStatus::GameOver) << record->id();
        places.insert(record->playerPosition());
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
    for (const auto& entry : rules->runners()) EXPECT_GT(entry.runner->currentDistance(), 360.0f) << entry.record->id();
    const std::string line = m_summary.Line();
    EXPECT_NE(line.find("race=GameOver"), std::string::npos) << line;
    EXPECT_EQ(line.find(":-"), std::string::npos) << "three finish times: " << line;
    // The 6 s are counted from game over, when the local runner has already finished, so the 4 s
    // delay of the results fits inside them.
    EXPECT_TRUE(StepsUntil([] {
        const UI::GUIManager* const manager = UI::GUIManager::instance();
        return manager && manager->currentGUIId() == UI::ConstGUI::gameoverMultiplayer;
    }, 6.0)) << "the results";
}

TEST_F(LocalRaceRoad, ThePlayerSteersTheRaceRunnerWithASwipe) {
    ASSERT_TRUE(StepsUntil([] { return RaceIs(NetworkGameState::InGame); }, 45.0));
    // In game is the session's state and gameGoing() is the rules' own, so both are awaited before
    // the swipe.
    ASSERT_TRUE(StepsUntil([] { return MultiplayerGameRulesOffline::current()->gameGoing(); }, 10.0));
    ZorvikCharacter* const runner = MultiplayerGameRulesOffline::current()->character();
    ASSERT_NE(runner, nullptr);
    const float lane = runner->currentLane();
    engine::Input& input = m_world.input();
    // The swipe goes left unless the runner is already in lane -1, so the target lane exists: from
    // 0 it leads to -1, from 1 to 0, and from -1 it goes right to 0.
    const float toward = lane > -1.0f ? -200.0f : 200.0f;
    // Press, move and release each get a frame of their own, so the touch reader meets them as
    // separate phases. The touch starts at the centre of the 1280 by 720 screen set in the
    // constructor.
    input.BeginTouch(0, {640.0f, 360.0f});
    m_world.Step(kRoadFrame);
    input.MoveTouch(0, {640.0f + toward, 360.0f});
    m_world.Step(kRoadFrame);
    input.EndTouch(0);
    m_world.Step(kRoadFrame);
    EXPECT_EQ(runner->currentLane(), lane + (toward < 0.0f ? -1.0f : 1.0f)) << "the scene's touch reader steers the runner made after it";
}

}  // namespace
