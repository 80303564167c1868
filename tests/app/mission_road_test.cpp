// The missions on the headless runner's road from launch: the main menu's MISSIONS button, the
// basic tutorial and its popup for a new player, the level map, the chosen level's popup and its
// run in the scene "Mission".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/runner/game_mode.h"
#include "app/runner/mode_road.h"
#include "app/runner/register_all_types.h"
#include "app/runner/start_up.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "support/temp_folder.h"
#include "testing/demo/tutorial_player.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr std::string_view kMissionMode = "mission";

// Launch() starts the game and adds the two components that play it; the tests send no input
// themselves, they step the world and watch which scene and screen are up. The save folder is
// declared before the world, so it is in place when the world is built and outlasts it.
class MissionRoad : public ::testing::Test {
protected:
    MissionRoad() {
        RegisterAllTypes();
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
    }
    ~MissionRoad() override { FilePlayerPrefs::ResetFilePrefs(); }

    // Starts the game as `runner --mode mission` does, with the headless stand-in player.
    void Launch(const bool tutorialDone) {
        // The set-up is handed to StartInFirstScene() as a callback. Without tutorialDone the
        // reset configuration is left as it is, which makes the player a new one.
        StartInFirstScene(m_world, std::nullopt, [this, tutorialDone] {
            if (tutorialDone) {
                Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
            }
            PrepareMode(kMissionMode);
            engine::GameObject* const road = m_world.CreateGameObject("ModeRoad");
            // The road passes through several scenes, so both helper objects must survive a scene
            // change; otherwise the first load would remove them and nobody would press on.
            m_world.DontDestroyOnLoad(*road);
            road->AddComponent<ModeRoad>()->SetMode(std::string(kMissionMode));
            engine::GameObject* const player = m_world.CreateGameObject("TutorialPlayer");
            m_world.DontDestroyOnLoad(*player);
            player->AddComponent<demo::TutorialPlayer>();
        });
    }
    bool StepsUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) m_world.Step(kFrame);
        return done();
    }
    // Rules, character, scene and screen must all agree. During a scene change some of them can
    // already be right while others are not, and the tests use the rules and the character
    // straight after this returns true.
    bool MissionRunGoing() {
        const ZK::MissionGameRules* const rules = ZK::MissionGameRules::current();
        return rules && rules->character() && m_world.activeScene().name() == "Mission" &&
               ScreenIs(UI::ConstGUI::ingameMissions);
    }
    static bool ScreenIs(const int id) {
        const UI::GUIManager* const manager = UI::GUIManager::instance();
        return manager && manager->currentGUIId() == id;
    }
    static bool TutorialSaved() {
        // Compares with "at least", so a later phase also counts as having finished the movement
        // tutorial.
        return Configuration::lastCompletedBasicTutorialPhase() >= static_cast<int>(TutorialPhase::MovementTutorial);
    }

    // A save of its own, empty at the start, as a new player's.
    test::TempFolder m_save;
    engine::Paths::Scope m_saveFolder{engine::Paths::Folder::PersistentData, m_save.path()};
    engine::World m_world;
};

TEST_F(MissionRoad, ANewPlayerPlaysTheBasicTutorialThenTheFirstLevelFromTheLevelMap) {
    Launch(false);
    bool sawTutorialScene = false;
    ASSERT_TRUE(StepsUntil([&] {
        // The scene is active only for part of the way, so the sighting is latched on each poll;
        // asking after the wait would find a later scene.
        sawTutorialScene = sawTutorialScene || m_world.activeScene().name() == "Endless";
        // Either screen ends the wait, since the level's popup follows the map and both prove that
        // the map was reached.
        return ScreenIs(UI::ConstGUI::levelsMenu) || ScreenIs(UI::ConstGUI::selectLevel);
    }, 150.0)) << "the menu's MISSIONS button leads a new player through the basic tutorial and its popup to the level map";
    EXPECT_TRUE(sawTutorialScene) << "the tutorial is the endless scene's";
    EXPECT_TRUE(TutorialSaved());
    ASSERT_TRUE(StepsUntil([this] { return MissionRunGoing(); }, 30.0)) << "the level's popup plays its run";
    const ZK::MissionGameRules* const rules = ZK::MissionGameRules::current();
    ASSERT_NE(rules->currentLevel(), nullptr);
    EXPECT_EQ(rules->currentLevel()->levelNumber(), 1);
    const ZorvikCharacter* const runner = rules->character();
    ASSERT_NE(runner, nullptr);
    const float start = runner->currentDistance();
    // The condition is never true, so this is a plain wait of 180 frames and its result is of no
    // interest.
    StepsUntil([] { return false; }, 3.0);
    // Measured from the distance at the start of the wait, so the runner has to move during these
    // three seconds; a distance it already had does not count.
    EXPECT_GT(runner->currentDistance(), start + 10.0f) << "the runner runs the level";
}

TEST_F(MissionRoad, APlayerWhoKnowsTheGameGoesFromTheMenuStraightToTheLevelMap) {
    Launch(true);
    bool sawEndless = false;
    ASSERT_TRUE(StepsUntil([&] {
        // Latched on each poll like the sighting in the test above, here to prove that the scene
        // was never passed through on the way.
        sawEndless = sawEndless || m_world.activeScene().name() == "Endless";
        return MissionRunGoing();
    }, 60.0));
    EXPECT_FALSE(sawEndless) << "no tutorial on the way";
    EXPECT_EQ(ZK::MissionGameRules::current()->currentLevel()->levelNumber(), 1);
}

}  // namespace
