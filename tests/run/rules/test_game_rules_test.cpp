/*
 * Drives the test variant of the single-player rules through broadcast messages and simulated
 * collisions, then reads the outcome from the rules, their runner, the captured log and the
 * recorded events. Each test calls Make(), which supplies the prefabs, spawner and speed curve,
 * initializes the rules and normally broadcasts the start of a run. Where the tutorial phase
 * matters it is set before Make(), because it affects both the handlers on the runner and what a
 * side scrape does.
 */
#include "run/rules/test_game_rules.h"

#include <memory>
#include <typeinfo>

#include "engine/core/time.h"
#include "foundation/data/character_data_base.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/super_board_handler.h"
#include "run/punch/boomerang_handler.h"
#include "run/rules/highscore_checker.h"
#include "run/runner/distance_counter.h"
#include "run/runner/input_listener.h"
#include "offline_rules_fixture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;
using ZK::TestGameRules;

// Test rules whose track registry holds the runner template for the selected character, with
// the fixture's spawner set by the "scene".
class TestRules : public OfflineRulesTest {
protected:
    TestRules() {
        // The entry's id is the inventory's current selection, so looking up the selected
        // character finds the runner prefab whichever character is the default.
        characters = Tovo::DAO::CharacterDataBase::FromText(
            "characters", R"({"m_data": [{"id": )" + std::to_string(static_cast<int>(inventory->selectedCharacter())) +
                              R"(, "m_character": "Prefabs/Runner/Runner"}]})");
        // The field is set by its serialized name through the type registry, so a rename shows up
        // here at run time, not at compile time. The any has to hold exactly this Ref type.
        engine::TypeRegistry::Instance().Get<PrefabManager>()->FindField("m_characterDataBase")->set(
            *registry, std::any(engine::Ref<Tovo::DAO::CharacterDataBase>(characters.get())));
    }
    // The time scale is global and the pause test sets it to 0; without the reset a test that
    // stopped halfway would leave time frozen for the tests after it.
    ~TestRules() override { engine::Time::SetTimeScale(1.0f); }

    TestGameRules& Make(bool startRun = true) {
        testRules = world.CreateGameObject("Rules")->AddComponent<TestGameRules>();
        testRules->SetPrefabList(registry);
        testRules->SetSpawnerInstance(world.Instantiate(spawnerTemplate->gameObject())->GetComponent<Spawner>());
        testRules->SetCharacterSpeedCurve(engine::AnimationCurve::Constant(0.0f, 10000.0f, 10.0f));
        // Comes after the three setters, so the rules already have their prefabs, spawner and
        // speed when they initialize.
        testRules->Initialize();
        if (startRun) {
            Messenger::Broadcast<>(GameState::GameStart);
            Messenger::Broadcast<>(GameState::InGame);
        }
        return *testRules;
    }
    // Reads through testRules on every call, so after a second Make() it gives the new runner. It
    // must not be called before the first Make().
    ZorvikCharacter* TestRunner() const { return testRules->character(); }

    // Owns the database for the whole test; the registry is only given a Ref to it.
    std::unique_ptr<Tovo::DAO::CharacterDataBase> characters;
    TestGameRules* testRules = nullptr;
};

TEST_F(TestRules, EachGameStateHandlerWritesItsLogLine) {
    // No run is started here, so the GameStart and InGame lines can only come from the table's own
    // broadcasts.
    Make(false);
    struct Case {
        std::function<void()> broadcast;
        const char* line;
    };
    const Case cases[] = {
        {[] { Messenger::Broadcast<>(GameState::MainInitialized); }, "Rules OnGameInitialized"},
        {[] { Messenger::Broadcast<>(GameState::GameStart); }, "Rules OnGameStart"},
        {[] { Messenger::Broadcast<>(GameState::InGame); }, "Rules OnIngame"},
        {[] { Messenger::Broadcast<>(GameState::GamePaused); }, "Rules OnGamePaused"},
        {[] { Messenger::Broadcast<>(GameState::GameResumed); }, "Rules OnGameResumed"},
        {[] { Messenger::Broadcast<>(GameState::Lose); }, "Rules OnLose"},
        {[] { Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins); }, "EndlessRules OnRevive"},
        {[] { Messenger::Broadcast<>(GameState::GameOver); }, "Rules OnGameOver"},
        {[] { Messenger::Broadcast<>(GameState::Reset); }, "Rules OnReset"},
    };
    // All cases share one rules object and one log, so the states follow each other in table
    // order, and a line counts wherever it stands in the log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.broadcast();
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST_F(TestRules, TheRunnerIsTheSelectedCharacterWithTheTestHandlers) {
    struct Case {
        TutorialPhase phase;
        bool board;
    };
    // The runner carries the common board handler in the movement tutorial but not in the board
    // phase; the other expectations hold for both.
    for (const Case& c : {Case{TutorialPhase::MovementTutorial, true}, Case{TutorialPhase::Board, false}}) {
        SetTutorialPhase(c.phase);
        TestGameRules& rules = Make();
        ZorvikCharacter* built = TestRunner();
        ASSERT_NE(built, nullptr);
        EXPECT_NE(built->GetComponent<ZK::Endless::HighscoreChecker>(), nullptr);
        EXPECT_NE(built->GetComponent<DistanceCounter>(), nullptr);
        EXPECT_EQ(built->GetComponent<InputListener>(), nullptr);
        EXPECT_EQ(built->GetComponent<ZK::SuperBoardHandler>(), nullptr);
        EXPECT_EQ(built->GetComponent<BoomerangHandler>(), nullptr);
        EXPECT_EQ(built->GetComponent<ZK::CommonBoardHandler>() != nullptr, c.board);
        EXPECT_EQ(rules.spawnerInstance()->characterController(), built);
        // Rules and runner are separate objects, so both are destroyed, and the step lets the
        // removal happen before the next pass builds its own pair. Otherwise the old rules could
        // still hear the new run's broadcasts.
        world.Destroy(&rules.gameObject());
        world.Destroy(&built->gameObject());
        Steps(1);
    }
}

TEST_F(TestRules, APauseStopsTheGamesTimeItselfAndResumeRestartsIt) {
    Make();
    Messenger::Broadcast<>(GameState::GamePaused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Drops what was heard up to the pause, so the InGame below can only come from the resume.
    events.Clear();
    Messenger::Broadcast<>(GameState::GameResumed);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"InGame"}));
}

TEST_F(TestRules, AReviveKeepsNoStatisticsAndRunsAgain) {
    TestGameRules& rules = Make();
    Messenger::Broadcast<>(GameState::Lose);
    ASSERT_TRUE(TestRunner()->isDead());
    events.Clear();
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::RewardedAd);
    EXPECT_FALSE(TestRunner()->isDead());
    // The run goes on, yet the revive is not counted: the count stays at 0 where one revive would
    // otherwise make it 1.
    EXPECT_EQ(rules.reviveCount(), 0);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"InGame"}));
}

TEST_F(TestRules, ASecondSideScrapeInTheWindowLoses) {
    Make();
    ObstacleController* car = Obstacle("Car", TestRunner()->transform().position() + engine::Vector3{3, 0, 0});
    Side(car->gameObject(), 1.0f);
    EXPECT_TRUE(log.Contains("SideCrash GameRules"));
    EXPECT_FALSE(TestRunner()->isDead());
    // One second lies inside the scrape window, while the 2.5 seconds in the next test lie outside
    // it.
    Seconds(1.0f);
    Side(car->gameObject(), 1.0f);
    EXPECT_TRUE(log.Contains("SideCrash Lose 2"));
    EXPECT_TRUE(TestRunner()->isDead());
}

TEST_F(TestRules, ScrapesAfterTheWindowStartAgainAndTheTutorialOnlyLogs) {
    Make();
    ObstacleController* car = Obstacle("Car", TestRunner()->transform().position() + engine::Vector3{3, 0, 0});
    Side(car->gameObject(), 1.0f);
    Seconds(2.5f);
    Side(car->gameObject(), 1.0f);
    EXPECT_FALSE(TestRunner()->isDead());
    // The late scrape counts as the first of a new window, so the count is 1 and not 2.
    EXPECT_EQ(testRules->sideCrashCount(), 1);
    world.Destroy(&testRules->gameObject());
    Steps(1);

    SetTutorialPhase(TutorialPhase::Board);
    Make();
    Side(car->gameObject(), 1.0f);
    // Two scrapes with no time between them would lose a normal run; in the tutorial phase they
    // are only logged.
    Side(car->gameObject(), 1.0f);
    EXPECT_TRUE(log.Contains("SideCrash Tutorial GameRules"));
    EXPECT_FALSE(TestRunner()->isDead());
}

TEST_F(TestRules, AFrontCollisionLosesOnlyWithAnObstacle) {
    Make();
    // A default collision names no obstacle, so the runner has to survive it; the same message
    // with a crate behind it then loses.
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, engine::Collision{});
    EXPECT_FALSE(TestRunner()->isDead());
    ObstacleController* crate = Obstacle("Crate", TestRunner()->transform().position() + engine::Vector3{0, 0, 3});
    Front(crate->gameObject());
    EXPECT_TRUE(TestRunner()->isDead());
}

TEST_F(TestRules, AfterStoppingDistanceUpdatesNoLongerReachTheRules) {
    TestGameRules& rules = Make();
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 8.0f);
    EXPECT_FLOAT_EQ(rules.distanceValue(), 8.0f);
    rules.Stop();
    // The value stays at 8 instead of going to 20, which shows that Stop() ended the listening.
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 20.0f);
    EXPECT_FLOAT_EQ(rules.distanceValue(), 8.0f);
}

TEST_F(TestRules, GameOverPaysTheRunsCoins) {
    TestGameRules& rules = Make();
    rules.SetCoinValue(12.0f);
    Messenger::Broadcast<>(GameState::GameOver);
    // Compares the whole stock, so coins paid twice would show as 24.
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), 12.0f);
    EXPECT_TRUE(TestRunner()->isDead());
}

}  // namespace
}  // namespace test
