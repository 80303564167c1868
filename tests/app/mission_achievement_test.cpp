// A mission level won on the player's road from the launch: the main menu's missions button, the
// map's first level, its popup's Play, then a steering runner that plays the run to its three
// stars. The level achievements of scene "Main" report the level's step to the games service.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/register_all_types.h"
#include "app/runner/start_up.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/widgets/button.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "platform/games/local_games_service.h"
#include "run/achievements/achievement_manager.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/support/steering_runner.h"
#include "screens/loading/gui_loading_ingame.h"
#include "services/social/gpgs_ids.h"
#include "support/temp_folder.h"

namespace {

using UI::ConstGUI;

// The members are built before the constructor body runs, so the temporary save folder and the
// local games service are in place when StartInFirstScene() starts the game. They go in reverse
// order, which keeps m_games alive until its registry scope has ended. The tests drive the game
// through Step(), with Tap() and StepsUntil() built on it.
class MissionAchievementRoad : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    MissionAchievementRoad() {
        RegisterAllTypes();
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
        // The player is saved as one who has finished the movement tutorial. The test relies on
        // this when it expects the missions button to open the level map directly.
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SaveValues();
        // The desktop window's landscape screen.
        m_world.input().SetScreenSize(1280, 720);
        StartInFirstScene(m_world, std::nullopt);
    }
    ~MissionAchievementRoad() override { FilePlayerPrefs::ResetFilePrefs(); }

    // Gives -1 while there is no GUI manager, so early polls simply fail to match a screen.
    int TopScreen() const {
        const UI::GUIManager* const manager = UI::GUIManager::instance();
        return manager ? manager->currentGUIId() : -1;
    }
    // The condition is tested before each step and once more at the end, so one that comes true on
    // the last frame still counts. It is called again after it has succeeded and must bear that. A
    // limit of 30 seconds is 1800 frames.
    bool StepsUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Step();
        return done();
    }
    void Wait(const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Step();
    }
    // The pilot acts before the world steps, so its steering belongs to the frame about to run.
    // Until the test sets m_pilot nothing steers, and the pilot can be handed a null runner while
    // no mission rules exist.
    void Step() {
        if (m_pilot) m_pilot->Frame(Runner());
        m_world.Step(kFrame);
    }
    static ZorvikCharacter* Runner() {
        const ZK::MissionGameRules* const rules = ZK::MissionGameRules::current();
        return rules ? rules->character() : nullptr;
    }
    // The active button of that name, or null.
    engine::ui::RectTransform* FindButton(const std::string_view name) const {
        std::vector<engine::ui::Button*> buttons;
        m_world.FindObjectsOfType(buttons);
        for (engine::ui::Button* const button : buttons) {
            engine::GameObject& object = button->gameObject();
            // Screens that are hidden may hold a button of the same name, so the whole parent
            // chain must be active. The first match wins.
            if (object.name() == name && object.activeInHierarchy()) return object.GetComponent<engine::ui::RectTransform>();
        }
        return nullptr;
    }
    // A finger on the middle of the active button of that name, lifted a frame later.
    bool Tap(const std::string_view name) {
        const engine::ui::RectTransform* const rect = FindButton(name);
        if (!rect) {
            ADD_FAILURE() << "no button " << name << " on screen " << TopScreen();
            return false;
        }
        // Press and release each get a world step of their own, so the UI sees a finger down in
        // one frame and up in the next. A tap therefore moves the game on by two frames.
        m_world.input().BeginTouch(0, engine::ui::RectTransformUtility::ScreenCenter(*rect));
        Step();
        m_world.input().EndTouch(0);
        Step();
        return true;
    }
    // A missing button ends this at once, without waiting the five seconds for the screen.
    bool TapInto(const std::string_view name, const int screen) {
        return Tap(name) && StepsUntil([this, screen] { return TopScreen() == screen; }, 5.0);
    }
    GPGSIds Ids() { return GPGSIds::Load(m_world.resources()); }

    engine::World m_world;
    engine::World::Scope m_scope{m_world};
    test::TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    platform::LocalGamesService m_games;
    engine::ServiceRegistry::Scope<platform::GamesService> m_gamesScope =
        m_world.services().Install<platform::GamesService>(m_games);
    std::optional<test::SteeringRunner> m_pilot;
    int m_revives = 0;
    // The loop frame at which the revive screen was first seen, or -1 while it is not on top.
    int m_reviveShown = -1;
};

TEST_F(MissionAchievementRoad, WinningTheFirstLevelFromTheMapAddsItsStepToBothLevelAchievements) {
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::mainMenu; }, 30.0)) << TopScreen();
    // The menu's buttons take input once its fade is over.
    Wait(2.0);
    ASSERT_TRUE(m_games.signedIn()) << "the first start signs in silently";
    ASSERT_NE(Tovo::Achievement::AchievementManager::instance(), nullptr);
    const GPGSIds ids = Ids();
    ASSERT_EQ(m_games.achievement(ids.achievement_completar_10_niveles)->percentCompleted, 0.0);

    ASSERT_TRUE(TapInto("BtnModeLevels", ConstGUI::levelsMenu)) << TopScreen();
    Wait(1.0);
    ASSERT_TRUE(TapInto("Level1", ConstGUI::selectLevel)) << TopScreen();
    Wait(0.5);
    ASSERT_TRUE(Tap("Play"));
    // The screen id alone is not enough: the loading screen must be gone and the runner must
    // exist, since the lines below use the current rules and the pilot needs a runner.
    ASSERT_TRUE(StepsUntil([this] {
        return TopScreen() == ConstGUI::ingameMissions && !ZK::UI::GUILoadingIngame::LoadingActive() && Runner();
    }, 30.0)) << TopScreen();
    const Level* const level = ZK::MissionGameRules::current()->currentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelNumber(), 1);

    m_pilot.emplace(m_world);
    // A lost run is taken up again from the revive screen, with a video or coins, as a player does.
    for (int frame = 0; frame < 60 * 60 * 6 && level->progress() < 3.0f; ++frame) {
        if (TopScreen() == ConstGUI::revive && m_reviveShown < 0) m_reviveShown = frame;
        if (TopScreen() != ConstGUI::revive) m_reviveShown = -1;
        // A screen first seen at frame 100 is tapped at frame 130. The equality allows one try per
        // showing, and the reset above arms it again for the next lost run.
        if (m_reviveShown >= 0 && frame - m_reviveShown == 30) {
            for (const char* const button : {"VideoButton", "CoinsButton"}) {
                // FindButton() is asked first because Tap() records a test failure for a button
                // that is not there. The video is preferred and the coins are the fallback.
                if (FindButton(button) && Tap(button)) {
                    ++m_revives;
                    break;
                }
            }
        }
        Step();
    }
    ASSERT_GE(level->progress(), 3.0f) << level->progressQuantity() << " after " << m_revives << " revives, on screen "
                                       << TopScreen();
    Wait(1.0);
    // One level is one step: 1 of 10 is 10 percent, and 1 of 100 is 1 percent.
    EXPECT_EQ(m_games.achievement(ids.achievement_completar_10_niveles)->percentCompleted, 10.0);
    EXPECT_EQ(m_games.achievement(ids.achievement_completar_100_niveles_rio)->percentCompleted, 1.0);
    // The count is kept before the results screen opens, so the second comparison catches a step
    // reported twice.
    const int requests = m_games.achievementRequests();
    EXPECT_EQ(requests, 2) << "one increment a level achievement";
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::gameoverMissions; }, 30.0)) << TopScreen();
    EXPECT_EQ(m_games.achievementRequests(), requests) << "the results add nothing";
    // Read from the prefs and not from the level object, which shows that the three stars were
    // also stored.
    EXPECT_EQ(FilePlayerPrefs::GetFloat("LevelData_A001_Progress", 0.0f), 3.0f);
}

}  // namespace
