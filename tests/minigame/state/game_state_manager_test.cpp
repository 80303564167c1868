/*
 * Checks the stack of game states and the game rules' reaction to it. Changing the state pushes
 * onto a static stack and raises an event with the old and the new top; Back pops, but only from
 * Paused or Tutorial. The first fixture records the events. The second adds a Game and checks the
 * time scale and the count-down, which decide when play really goes on after a pause. Without a
 * listener for the event a change has no effect at all, so a test of the stack needs one.
 */
#include "minigame/state/game_state_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "minigame/state/game.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::Game;
using Zorvik::MiniGame::GameState;
using Zorvik::MiniGame::GameStateManager;
using Zorvik::MiniGame::StateCallback;

// One recorded event. Of the callback it keeps only whether there was one, so that whole lists of
// events can be compared with ==.
struct Raised {
    GameState previous;
    GameState next;
    bool withCallback;
    bool operator==(const Raised&) const = default;
};

class GameStateStack : public test::MiniGameWorld {
protected:
    // The listener does more than record: without it the manager would ignore the changes the
    // tests make.
    GameStateStack() {
        manager = Make<GameStateManager>("States");
        GameStateManager::GameStateChanged().Add(
            Callback<GameState, GameState, StateCallback>::Bind(&raised, [this](GameState p, GameState n, const StateCallback& c) {
                raised.push_back({p, n, c != nullptr});
            }));
    }

    GameStateManager* manager = nullptr;
    std::vector<Raised> raised;
};

TEST_F(GameStateStack, StartsAsNoneAndASecondManagerRemovesItself) {
    EXPECT_EQ(GameStateManager::stateStack(), std::vector<GameState>{GameState::None});
    EXPECT_EQ(GameStateManager::state(), GameState::None);
    EXPECT_EQ(GameStateManager::previous(), GameState::None);
    // Held by a Ref, which turns null when the second manager is destroyed; the step below gives
    // it time to go.
    const engine::Ref<GameStateManager> second = Make<GameStateManager>("Second");
    Steps(1);
    EXPECT_EQ(GameStateManager::instance(), manager);
    EXPECT_EQ(second.Get(), nullptr);
}

// Four calls but three events, since asking for the state already on top does nothing. The third
// event has no callback although the second had one: a callback belongs to its own change.
TEST_F(GameStateStack, ChangesPushAndRaiseTheEntryBelowTheNewTop) {
    manager->ChangeGameState(GameState::MainMenu);
    manager->ChangeGameState(GameState::InGame, [] {});
    manager->ChangeGameState(GameState::InGame);  // already on top: nothing, not even an event
    manager->ChangeGameState(GameState::Paused);
    EXPECT_EQ(GameStateManager::stateStack(),
              (std::vector<GameState>{GameState::None, GameState::MainMenu, GameState::InGame, GameState::Paused}));
    EXPECT_EQ(raised, (std::vector<Raised>{{GameState::None, GameState::MainMenu, false},
                                           {GameState::MainMenu, GameState::InGame, true},
                                           {GameState::InGame, GameState::Paused, false}}));
    EXPECT_EQ(manager->currState(), GameState::Paused);
    EXPECT_EQ(GameStateManager::previous(), GameState::InGame);
}

// InGame is not a state that Back may leave, so the first call keeps it on top. Paused and
// Tutorial are popped, and the event then names the popped state as the previous one.
TEST_F(GameStateStack, BackPopsOnlyPausedOrTutorial) {
    manager->ChangeGameState(GameState::InGame);
    GameStateManager::Back();
    EXPECT_EQ(GameStateManager::state(), GameState::InGame);
    for (const GameState pausing : {GameState::Paused, GameState::Tutorial}) {
        raised.clear();
        manager->ChangeGameState(pausing);
        GameStateManager::Back();
        EXPECT_EQ(GameStateManager::state(), GameState::InGame);
        EXPECT_EQ(raised.back(), (Raised{pausing, GameState::InGame, false}));
    }
}

// Builds its world by hand, as the fixture above would add a listener. The request is dropped
// whole: both the static stack and currState() stay at None.
TEST(GameStateStackWithoutListeners, ChangesNothing) {
    engine::World world;
    const engine::World::Scope scope(world);
    engine::RegisterEngineTypes();
    RegisterMiniGameTypes();
    auto* const manager = world.CreateGameObject("States")->AddComponent<GameStateManager>();
    manager->ChangeGameState(GameState::InGame);
    EXPECT_EQ(GameStateManager::stateStack(), std::vector<GameState>{GameState::None});
    EXPECT_EQ(manager->currState(), GameState::None);
}

// The rules' reaction to the stack: time scale and the count-down.
class GamePace : public test::MiniGameWorld {
protected:
    // The stored flag makes the coming run a normal one; a test that wants a guided run overwrites
    // it before Start.
    GamePace() {
        manager = Make<GameStateManager>("States");
        game = Make<Game>("Game");
        FilePlayerPrefs::SetInt("minigame_snake_tutorial_completed", 1);
    }
    // Goes through MainMenu first, so the stack matches the one a loaded scene has: None,
    // MainMenu, InGame.
    void Start() {
        manager->ChangeGameState(GameState::MainMenu);
        manager->ChangeGameState(GameState::InGame);
    }

    GameStateManager* manager = nullptr;
    Game* game = nullptr;
};

TEST_F(GamePace, PausingDuringTheStartCountdownKeepsItAndResumingCountsAgainBeforePlay) {
    Start();
    EXPECT_TRUE(game->countdownRunning());
    EXPECT_EQ(game->nextDirection(), Direction::Down);
    Steps(10);
    game->PauseGame(true);
    EXPECT_EQ(GameStateManager::state(), GameState::Paused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The interrupted count-down still reports itself as running while time is stopped.
    EXPECT_TRUE(game->countdownRunning());
    // These 30 steps are the pause that timeGamePaused reports at the end, 0.5 s. The count after
    // resuming is not added to it.
    Steps(30);
    game->PauseGame(false);
    EXPECT_EQ(GameStateManager::state(), GameState::InGame);
    // A fresh 3-count at scale 2: four shown numbers of 0.5 s real time each.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Four numbers of 0.5 s make 2 s, or 120 steps. After 110 the count is still on and time
    // stands still.
    Steps(110);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // 125 steps in all, past the 120 of the count, so play runs again.
    Steps(15);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(game->timeGamePaused(), 30 * kFrame, 1e-4);
}

// The counterpart of the test above: with no next direction there is no count before play, and
// time runs again as soon as InGame is back, whether by Back or by a change from Tutorial.
TEST_F(GamePace, ResumingWithoutANextDirectionRunsAtOnce) {
    Start();
    game->SetNextDirection(Direction::None);
    manager->ChangeGameState(GameState::Paused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    GameStateManager::Back();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    manager->ChangeGameState(GameState::Tutorial);
    manager->ChangeGameState(GameState::InGame);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// MainMenu comes on top of Paused, where the scale is 0, so the rules have to restore it to 1 as
// well as end the count-down.
TEST_F(GamePace, TheMainMenuStopsTheCountdownAtNormalSpeed) {
    Start();
    manager->ChangeGameState(GameState::Paused);
    manager->ChangeGameState(GameState::MainMenu);
    EXPECT_FALSE(game->countdownRunning());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GamePace, AnAppPauseInAGuidedRunShowsNoPanelBeforeItsLaterPhases) {
    // Overwrites the fixture's 1 before the game starts, so this run is guided; the assertion
    // below makes sure of it.
    FilePlayerPrefs::SetInt("minigame_snake_tutorial_completed", 0);
    Start();
    ASSERT_TRUE(game->tutorialMode());
    // Called directly in place of the platform's notice. No Paused entry may be pushed this early
    // in the tour, so InGame stays on top.
    game->OnApplicationPause(true);
    EXPECT_EQ(GameStateManager::state(), GameState::InGame);
}

}  // namespace
