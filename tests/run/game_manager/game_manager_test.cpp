/*
 * Puts game managers into an engine world and checks which one stays, what outlives a scene load,
 * when the configuration reaches the save file and how a mode leads to a scene. Where a test
 * depends on a started manager, it steps the world first and then looks at the static instance or
 * the active scene. The configuration is static state shared by manager and tests, so the tests
 * write it directly and read back either memory or the file.
 */
#include "run/game_manager/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/register_types.h"
#include "run/support/event_log.h"
#include "run/support/run_services.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"

namespace test {
namespace {

class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        RegisterRunTypes();
        RegisterTrackTypes();
        RegisterTestingTypes();
    }

    // The modes are set before the caller's first step, so they are in place when the manager
    // starts.
    GameManager& Manager(std::vector<GameModeSceneSerialization> modes = {}) {
        auto* manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
        manager->SetModes(std::move(modes));
        return *manager;
    }
    // The play count the save file holds.
    static int SavedPlayCount() {
        // Loading replaces the play count in memory, so a caller has to set a new value after each
        // call: in the pause test an unsaved 3 comes back as 0.
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::LoadValues();
        return Configuration::playCount();
    }

    // Scope and services are both built on the world, so it is declared first and destroyed last.
    engine::World world;
    engine::World::Scope scope{world};
    RunServices services{world};
};

TEST_F(GameManagerTest, TheFirstStartedManagerIsKeptAndLoadsTheConfigurationOnce) {
    GameManager& first = Manager();
    world.Step();
    EXPECT_EQ(GameManager::Instance(), &first);
    Configuration::SetPlayCount(42);  // in memory only: a second load would drop it
    // Held as a Ref because the object is expected to go away: the Ref then reads null, where a
    // plain pointer would dangle.
    const engine::Ref<GameManager> second = &Manager();
    world.Step();
    world.Step();
    EXPECT_EQ(second.Get(), nullptr) << "a later manager removes its own object";
    EXPECT_EQ(GameManager::Instance(), &first);
    EXPECT_EQ(Configuration::playCount(), 42);
}

TEST_F(GameManagerTest, TheKeptManagerSurvivesASceneLoad) {
    const engine::Ref<GameManager> kept = &Manager();
    world.Step();
    world.LoadScene("TrackRun");
    world.Step();
    world.Step();
    EXPECT_EQ(world.activeScene().name(), "TrackRun");
    EXPECT_NE(kept.Get(), nullptr);
    EXPECT_EQ(GameManager::Instance(), kept.Get());
}

TEST_F(GameManagerTest, PauseAndQuitWriteTheConfigurationAndResumeDoesNot) {
    Manager();
    world.Step();
    Configuration::SetPlayCount(3);
    // False means resume. The 3 stays unwritten, so the file still gives 0.
    world.SendApplicationPause(false);
    EXPECT_EQ(SavedPlayCount(), 0);
    Configuration::SetPlayCount(5);
    world.SendApplicationPause(true);
    EXPECT_EQ(SavedPlayCount(), 5);
    Configuration::SetPlayCount(9);
    world.Quit();
    EXPECT_EQ(SavedPlayCount(), 9);
}

TEST_F(GameManagerTest, TheSceneOfAModeIsItsFirstRecord) {
    // Mission has two records, so picking the last one would give MissionB; Multiplayer has none
    // and must give an empty name.
    GameManager& manager = Manager({{GameMode::Mission, "MissionA"}, {GameMode::Endless, "Endless"},
                                    {GameMode::Mission, "MissionB"}});
    struct Case {
        GameMode mode;
        const char* scene;
    };
    for (const Case& c : {Case{GameMode::Mission, "MissionA"}, Case{GameMode::Endless, "Endless"},
                          Case{GameMode::Multiplayer, ""}}) {
        EXPECT_EQ(manager.GetGameSceneName(c.mode), c.scene) << static_cast<int>(c.mode);
    }
}

TEST_F(GameManagerTest, RestartLoadsTheCurrentModesSceneAndStartBroadcastsGameStart) {
    // Mission comes second in the list, so loading simply the first record would end in Demo.
    GameManager& manager = Manager({{GameMode::Endless, "Demo"}, {GameMode::Mission, "TrackRun"}});
    world.Step();
    Configuration::SetCurrentGameMode(GameMode::Mission);
    manager.RestartGame();
    world.Step();
    EXPECT_EQ(world.activeScene().name(), "TrackRun");
    // Listening begins after the restart, so the single expected entry comes from StartGame alone.
    EventLog events;
    events.Watch(TovoEvent::GameStateEvents::GameStart, "GameStart");
    manager.StartGame();
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"GameStart"}));
}

}  // namespace
}  // namespace test
