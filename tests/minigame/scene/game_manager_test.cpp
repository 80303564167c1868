/*
 * The minigame's managers are run together with the main game's screens and sound, and the tests
 * follow what passes between them: game state to panels, app pause to state and time scale,
 * leaving to the main menu, and settings to the saved preferences. The fixture puts the managers
 * on one object and records the panels in order, so Shown can report which are up. State stack and
 * autoInit are static, and new managers are added by hand after a scene load.
 */
#include "minigame/scene/game_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/input/screen.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "minigame/register_types.h"
#include "minigame/scene/loader_manager.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"
#include "screens/support/screens_world.h"

namespace {

using Zorvik::MiniGame::Game;
using Zorvik::MiniGame::GameManager;
using Zorvik::MiniGame::GameState;
using Zorvik::MiniGame::GameStateManager;
using Zorvik::MiniGame::LoaderManager;
using Zorvik::MiniGame::PrefsManager;

// The minigame's managers in a world with the game's screens and the main game's sound manager.
class MiniGameFlow : public test::ScreensWorld {
protected:
    MiniGameFlow() {
        // Registered before the first template is loaded and before any manager is added.
        RegisterMiniGameTypes();
        sound = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"))->GetComponent<ZK::SoundManager>();
        engine::GameObject* const scene = world.CreateGameObject("MiniGame Managers");
        states = scene->AddComponent<GameStateManager>();
        flow = scene->AddComponent<GameManager>();
        for (int i = 0; i < GameManager::kPanelCount; ++i) {
            engine::GameObject* const panel = world.CreateGameObject("Panel" + std::to_string(i));
            // Panels are handed over before the first frames run, so they are in place when the
            // manager starts its game. The order matters to each expected list: in game, game
            // over, message, pause.
            flow->SetPanel(i, panel);
            panels.push_back(panel);
        }
        prefs = scene->AddComponent<PrefsManager>();
        Steps(2);
    }
    // Reports each panel's own switch by index, so {true, false, false, false} means that the
    // in-game panel alone is up.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::GameObject* panel : panels) shown.push_back(panel->activeSelf());
        return shown;
    }
    // Leaves through the orientation popup, as a player turning the device back would.
    void Leave() {
        // MainMenu brings up the popup first, and the scene change waits for the callback the
        // popup carries. A failed ASSERT leaves this helper but not the test that called it.
        flow->MainMenu();
        ASSERT_TRUE(StepUntil([this] { return Top() == UI::ConstGUI::changeOrientation; }, 120));
        const UI::GUIBase* const popup = manager->currentGUI();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetObjectExtra<engine::DeviceOrientation>("device_rotation_target", engine::DeviceOrientation::Unknown),
                  engine::DeviceOrientation::Portrait);
        EXPECT_EQ(popup->GetObjectExtra<std::string>("id_set_text", ""), "guibackmenuorientation_description_lbl");
        // The callback is taken from the popup's extras and called directly, standing in for a
        // device that has really been turned.
        const UI::Action complete = popup->GetObjectExtra<UI::Action>("change_rotation_complete", nullptr);
        ASSERT_NE(complete, nullptr);
        // Time is stopped first, so the way out has to work without game time, and the caller can
        // check that the scale is back at 1.
        engine::Time::SetTimeScale(0.0f);
        complete();
        ASSERT_TRUE(StepUntil([this] { return Top() == UI::ConstGUI::mainMenu; }, 600));
    }
    // Reads the mute switch of the source itself, on the sound manager's child named Music.
    bool MusicMuted() const { return sound->gameObject().transform().Find("Music")->gameObject().GetComponent<engine::AudioSource>()->mute(); }

    ZK::SoundManager* sound = nullptr;
    GameStateManager* states = nullptr;
    GameManager* flow = nullptr;
    PrefsManager* prefs = nullptr;
    std::vector<engine::GameObject*> panels;
};

TEST_F(MiniGameFlow, PanelsFollowTheStateAndTheShowCalls) {
    Steps(3);  // the scene has started a game of its own: autoInit is on
    EXPECT_EQ(GameStateManager::state(), GameState::InGame);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    flow->ShowPause();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
    states->ChangeGameState(GameState::GameOver);
    // The pause panel shown by the call above is gone: a state change replaces whatever a show
    // call put up.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    flow->HideAll();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(MiniGameFlow, TheSceneStartsAGameByItselfUnlessEnteredFromTheMenu) {
    Steps(3);
    EXPECT_TRUE(GameManager::autoInit());
    // The first frames have already taken the stack through MainMenu into the game, with no call
    // from the test.
    EXPECT_EQ(GameStateManager::stateStack(), (std::vector<GameState>{GameState::None, GameState::MainMenu, GameState::InGame}));
    // The main menu's entry: the next scene waits until the device has turned.
    Zorvik::MiniGame::MiniGameEntryPoint entry;
    // The setting is static and outlasts the scene load, which is how it reaches the managers
    // created below.
    entry.SetAutoInit(false);
    world.LoadScene("Plain");
    Steps(2);
    engine::GameObject* const scene = world.CreateGameObject("Next MiniGame Managers");
    scene->AddComponent<GameStateManager>();
    scene->AddComponent<GameManager>();
    // More frames than the 3 used above for a start by itself, and the stack still ends at
    // MainMenu.
    Steps(5);
    EXPECT_EQ(GameStateManager::stateStack(), (std::vector<GameState>{GameState::None, GameState::MainMenu}));
    // StartGame acts at once, without a frame, and turns autoInit back on for later scenes.
    entry.StartGame();
    EXPECT_EQ(GameStateManager::state(), GameState::InGame);
    EXPECT_TRUE(GameManager::autoInit());
}

TEST_F(MiniGameFlow, LeavingLandsOnTheMainMenuInPortraitWithMusicBackOnlyWhenOn) {
    // Music on comes first, music off second, and the second round needs the managers created at
    // the end of the first.
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        sound->SetMusicEnabled(musicOn);
        Steps(200);  // the mute of the minigame's start has faded out
        Leave();
        EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // Leaving lifts the minigame's mute only if the player has music switched on.
        EXPECT_EQ(MusicMuted(), !musicOn);
        if (musicOn) {
            // Back again for the second round.
            engine::GameObject* const scene = world.CreateGameObject("MiniGame Managers");
            states = scene->AddComponent<GameStateManager>();
            // flow is pointed at the new manager because Leave calls it in the next round.
            flow = scene->AddComponent<GameManager>();
            Steps(200);
        }
    }
}

TEST_F(MiniGameFlow, AnAppPauseInAGuidedRunShowsThePausePanelFromPhaseFiveAndReopensTheMessage) {
    // The panels expected for a tutorial phase while paused and after resuming. In phase 4 the
    // in-game and message panels stay up during the pause and the message closes on resuming. In
    // phase 5 the pause panel stands alone and the message comes back.
    struct Case {
        int phase;
        std::vector<bool> paused;
        std::vector<bool> resumed;
    };
    const Case cases[] = {
        {4, {true, false, true, false}, {true, false, false, false}},
        {5, {false, false, false, true}, {true, false, true, false}},
    };
    Steps(3);
    Game* const game = world.CreateGameObject("Rules")->AddComponent<Game>();
    ASSERT_TRUE(game->tutorialMode());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase);
        game->SetTutorialPhase(c.phase);
        // Puts both rounds at the same starting picture, whatever the last one left: the in-game
        // panel, then the message opened by hand.
        flow->ShowInGame();
        panels[GameManager::kPanelMessage]->SetActive(true);
        game->OnApplicationPause(true);
        EXPECT_EQ(Shown(), c.paused);
        EXPECT_EQ(GameStateManager::state(), GameState::InGame);  // a guided run keeps its state
        // The paused time adds up over both rounds, so each round measures its own share: 30
        // frames, or half a second.
        const float pausedBefore = game->timeGamePaused();
        Steps(30);
        game->PauseGame(false);
        EXPECT_EQ(Shown(), c.resumed);
        EXPECT_NEAR(game->timeGamePaused() - pausedBefore, 30 * kFrame, 1e-3);
    }
}

TEST_F(MiniGameFlow, AnAppPauseInANormalRunPausesAndShowsThePausePanel) {
    // Done before Game is created, which then comes up as a normal run instead of a guided one.
    PrefsManager::SetTutorialCompleted();
    Steps(3);
    Game* const game = world.CreateGameObject("Rules")->AddComponent<Game>();
    ASSERT_FALSE(game->tutorialMode());
    game->OnApplicationPause(true);
    EXPECT_EQ(GameStateManager::state(), GameState::Paused);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Resuming takes effect within the call: state and panels are checked without a frame in
    // between.
    game->PauseGame(false);
    EXPECT_EQ(GameStateManager::state(), GameState::InGame);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MiniGameFlow, SettingsStartOnTheDpadAndSaveTheTutorialAtOnce) {
    // A value put straight into the store does not change the manager's answer, which stays at the
    // default until SetControl is called.
    FilePlayerPrefs::SetInt("control_selected", 2);
    EXPECT_EQ(prefs->GetControl(), PrefsManager::kDefaultControl);
    prefs->SetControl(1);
    EXPECT_EQ(prefs->GetControl(), 1);
    // SetControl also writes the choice to the store under the same key, replacing the 2.
    EXPECT_EQ(FilePlayerPrefs::GetInt("control_selected", 0), 1);
    EXPECT_TRUE(PrefsManager::IsModeTutorial());
    PrefsManager::SetTutorialCompleted();
    EXPECT_FALSE(PrefsManager::IsModeTutorial());
    // Nothing is left waiting to be written, so the finished tutorial is already saved.
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
    EXPECT_TRUE(PrefsManager::GetSound());
    sound->SetSfxEnabled(false);
    // GetSound follows the effects switch of the main game's sound manager.
    EXPECT_FALSE(PrefsManager::GetSound());
}

TEST_F(MiniGameFlow, SecondManagersRemoveThemselves) {
    engine::GameObject* const again = world.CreateGameObject("Again");
    again->AddComponent<GameStateManager>();
    again->AddComponent<PrefsManager>();
    // A separate object, because a second GameManager takes its whole object with it, while the
    // other two remove just their component and leave "again" usable.
    const engine::Ref<engine::GameObject> flowCopy = world.CreateGameObject("Flow copy");
    flowCopy->AddComponent<GameManager>();
    Steps(1);
    EXPECT_EQ(again->GetComponent<GameStateManager>(), nullptr);
    EXPECT_EQ(again->GetComponent<PrefsManager>(), nullptr);
    EXPECT_EQ(flowCopy.Get(), nullptr);
    // The first manager is still the registered one after the copy has gone.
    EXPECT_EQ(GameManager::Instance(), flow);
}

TEST_F(MiniGameFlow, ThePartLoaderLivesUntilHomeHasLoaded) {
    const engine::Ref<engine::GameObject> loader = world.CreateGameObject("Loader");
    loader->AddComponent<LoaderManager>();
    const engine::Ref<engine::GameObject> second = world.CreateGameObject("Second loader");
    second->AddComponent<LoaderManager>();
    Steps(1);
    // The second loader's whole object is destroyed, not only the component.
    EXPECT_EQ(second.Get(), nullptr);
    world.LoadScene("Plain");
    Steps(2);
    // The loader outlives the load of a scene that is not Home.
    ASSERT_NE(loader.Get(), nullptr);
    EXPECT_NE(LoaderManager::Instance(), nullptr);
    world.LoadScene("Home");
    Steps(3);
    EXPECT_EQ(loader.Get(), nullptr);
    // The static instance is cleared along with the object, so no stale pointer is left behind.
    EXPECT_EQ(LoaderManager::Instance(), nullptr);
}

}  // namespace
