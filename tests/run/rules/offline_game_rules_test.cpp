// The single-player rules' set-up and run flow: the spawner, the runner built at game start, the
// game-state handlers, the tutorial and the character swap.
#include <climits>
#include <typeinfo>

#include "character/customization/character_customization.h"
#include "engine/physics/capsule_collider.h"
#include "foundation/config/game_mode.h"
#include "foundation/keys/character_type.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/super_board_handler.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/jetpack_handler.h"
#include "run/pickups/magnet_handler.h"
#include "run/pickups/spring_handler.h"
#include "run/punch/boomerang_handler.h"
#include "run/runner/distance_counter.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/input_listener.h"
#include "offline_rules_fixture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;

// The game-added components of the runner, in order, by type.
std::vector<std::string> AddedComponents(const ZorvikCharacter& runner) {
    std::vector<std::string> names;
    // Walks the components in the order the object holds them, so the result shows the order of
    // adding as well as the set. Parts that belong to the runner's template are skipped.
    for (const auto& component : runner.gameObject().components()) {
        const std::string_view name = component->TypeName();
        // Matching is by registered type name, and the two board handlers carry a "ZK." prefix. A
        // handler type missing from this list stays invisible to the tests that compare the
        // result.
        if (name == "InputListener" || name == "DistanceCounter" || name == "CoinHandler" ||
            name == "DistanceSpeedMultiplier" || name == "JetpackHandler" || name == "BootsHandler" ||
            name == "MagnetHandler" || name == "CoinMultiplierHandler" || name == "SpringHandler" ||
            name == "BoomerangHandler" || name == "ZK.SuperBoardHandler" || name == "ZK.CommonBoardHandler") {
            names.emplace_back(name);
        }
    }
    return names;
}

// The list for a runner built at game start, compared element by element, so a change of order
// fails too. The common board is left out because it depends on the tutorial; tests that expect it
// append it at the end.
const std::vector<std::string> kRunnerComponents{"InputListener",  "DistanceCounter",       "CoinHandler",
                                                 "DistanceSpeedMultiplier", "JetpackHandler", "BootsHandler",
                                                 "MagnetHandler",  "CoinMultiplierHandler", "SpringHandler",
                                                 "BoomerangHandler", "ZK.SuperBoardHandler"};

// Builds no rules up front: the saved tutorial phase, upgrade levels and selected character are
// read during set-up or game start, so each test sets them before calling MakeRules.
class OfflineGameRulesFlow : public OfflineRulesTest {};

TEST_F(OfflineGameRulesFlow, InitializeMakesTheSpawnerUnderTheRulesWithoutARunner) {
    // Without the run there is no GameStart, so the spawner is initialised while no runner exists,
    // which its journal records as "Initialize(none)".
    MakeRules(false);
    ASSERT_NE(spawner(), nullptr);
    EXPECT_NE(spawner(), spawnerTemplate);
    EXPECT_EQ(spawner()->transform().parent(), &rules->transform());
    EXPECT_EQ(spawner()->calls, (std::vector<std::string>{"Initialize(none)"}));
    EXPECT_EQ(spawner()->prefabManager(), registry);
}

TEST_F(OfflineGameRulesFlow, InitializeSpawnerDestroysTheOldSpawner) {
    MakeRules(false);
    const engine::Ref<Spawner> first = rules->spawnerInstance();
    rules->InitializeSpawner(spawnerTemplate);
    // Destruction takes effect with the frame, so the old spawner is checked only after a step.
    Steps(1);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(rules->spawnerInstance(), nullptr);
}

TEST_F(OfflineGameRulesFlow, GameStartBuildsTheRunnerWithItsHandlersInOrder) {
    std::vector<ZorvikCharacter*> announced;
    const auto changed = Callback<ZorvikCharacter*>::Bind(this, [&announced](ZorvikCharacter* r) { announced.push_back(r); });
    // Subscribed before MakeRules, because the GameStart that announces the runner is broadcast
    // inside it.
    Messenger::AddListener(GameState::CharacterInstanceChanged, changed);
    MakeRules();
    // The callback holds a reference to the local vector, so it must be gone before the vector is.
    Messenger::RemoveListener(GameState::CharacterInstanceChanged, changed);

    ASSERT_NE(rules->character(), nullptr);
    EXPECT_EQ(rules->character(), runner);
    std::vector<std::string> expected = kRunnerComponents;
    expected.emplace_back("ZK.CommonBoardHandler");
    EXPECT_EQ(AddedComponents(*runner), expected);
    EXPECT_EQ(announced, std::vector<ZorvikCharacter*>{runner});
    EXPECT_EQ(runner->input(), runner->GetComponent<InputListener>());
    EXPECT_EQ(rules->speedMultiplier(), runner->GetComponent<DistanceSpeedMultiplier>());
    EXPECT_EQ(spawner()->characterController(), runner);
    // The spawner measures its clearing radius from this transform, so it has to follow the new
    // runner.
    EXPECT_EQ(spawner()->checkTransform(), &runner->transform());
}

TEST_F(OfflineGameRulesFlow, APendingTutorialGivesNoCommonBoard) {
    // The saved value is the last completed phase. Anything short of the movement tutorial leaves
    // the tutorial pending.
    SetTutorialPhase(TutorialPhase::Jump);
    MakeRules();
    EXPECT_EQ(AddedComponents(*runner), kRunnerComponents);
}

TEST_F(OfflineGameRulesFlow, DurationsGrowWithTheUpgradeLevels) {
    // The stock of an upgrade product is its level, set before the run starts because the handlers
    // get their durations when the runner is built. Level 3 gives 10 + 3 * 2 = 16, level 2 gives
    // 10 + 2 * 2 = 14.
    inventory->GetUpgradeProduct(PowerUpUpgradeType::JetpackTime)->SetStock(3.0f);
    inventory->GetUpgradeProduct(PowerUpUpgradeType::BoardTime)->SetStock(2.0f);
    MakeRules();
    // Base 10 and 2 a level on the rules.
    EXPECT_FLOAT_EQ(runner->GetComponent<JetpackHandler>()->jetpackBaseTime(), 16.0f);
    EXPECT_FLOAT_EQ(runner->GetComponent<ZK::CommonBoardHandler>()->boardTime(), 14.0f);
    // The super board keeps the base 10 although BoardTime is at level 2: that upgrade counts for
    // the common board alone.
    EXPECT_FLOAT_EQ(runner->GetComponent<ZK::SuperBoardHandler>()->boardTime(), 10.0f);
}

TEST_F(OfflineGameRulesFlow, ASecondGameStartReplacesTheRunner) {
    MakeRules();
    const engine::Ref<ZorvikCharacter> first = rules->character();
    Messenger::Broadcast<>(GameState::GameStart);
    Steps(1);
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_NE(rules->character(), nullptr);
    EXPECT_NE(dynamic_cast<RecordingCharacterArmature*>(rules->character()->armature()), nullptr)
        << "the set manager built it from the character database's template";
    std::vector<ZorvikCharacter*> runners;
    // Searches the whole world, so an old runner left behind beside the new one would be found as
    // well.
    world.FindObjectsOfType(runners);
    EXPECT_EQ(runners, std::vector<ZorvikCharacter*>{rules->character()});
}

// The selected character runs: its own template from the character database, reporting itself
// and wearing the outfit saved under its own key.
TEST_F(OfflineGameRulesFlow, TheSelectedCharacterIsTheOneThatRuns) {
    for (const CharacterType character : {CharacterType::Daruru, CharacterType::Vuv}) {
        const std::string name(CharacterTypeName(character));
        SCOPED_TRACE(name);
        // Saved before the run, since the runner reads its outfit while it is being built.
        FilePlayerPrefs::SetString(name + "Customization", "H002C000L000B000");
        inventory->SetSelectedCharacter(character);
        MakeRules();
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->characterType(), character);
        EXPECT_NE(rig, nullptr) << "built on the runner template";
        ASSERT_NE(runner->customization(), nullptr);
        EXPECT_EQ(runner->customization()->customizationId(), name + "Customization");
        EXPECT_EQ(runner->customization()->currentPlayerCustomizationSettings(), "H002C000L000B000");
        // The saved preferences are static and outlive the test, so the key is removed again.
        FilePlayerPrefs::DeleteKey(name + "Customization");
        // The rules go before the next pass; otherwise two sets of them would answer the next
        // GameStart.
        world.Destroy(&rules->gameObject());
        Steps(1);
    }
}

TEST_F(OfflineGameRulesFlow, WithoutARunnerFromTheSetManagerTheOldOneStays) {
    MakeRules();
    ZorvikCharacter* kept = runner;
    // A selected runner the character database has no record of.
    inventory->SetSelectedCharacter(static_cast<CharacterType>(999));
    Messenger::Broadcast<>(GameState::GameStart);
    Steps(1);
    EXPECT_EQ(rules->character(), kept);
    EXPECT_TRUE(log.Contains("gave no runner"));
}

TEST_F(OfflineGameRulesFlow, PlaysOfTheSessionCountOnlyOnceTheTutorialIsDone) {
    struct Case {
        TutorialPhase phase;
        int counted;
    };
    for (const Case& c : {Case{TutorialPhase::MovementTutorial, 1}, Case{TutorialPhase::Board, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        // The count is static and survives the rules, so each case starts it from zero.
        ZK::OfflineGameRules::SetPlayCountSession(0);
        SetTutorialPhase(c.phase);
        MakeRules();
        EXPECT_EQ(ZK::OfflineGameRules::playCountSession(), c.counted);
        world.Destroy(&rules->gameObject());
        Steps(1);
    }
}

TEST_F(OfflineGameRulesFlow, InGameStartsTheRunnerAndLoseStopsIt) {
    MakeRules();
    Steps(20);
    const float moving = runner->currentDistance();
    EXPECT_GT(moving, 0.0f);
    Messenger::Broadcast<>(GameState::Lose);
    EXPECT_TRUE(runner->isDead());
    EXPECT_TRUE(runner->gameObject().GetComponentInChildren<engine::CapsuleCollider>()->isTrigger()) << "collisions off";
    // One step after the loss lets that frame finish before the distance is sampled; the ten steps
    // after it must add nothing.
    Steps(1);
    const float stopped = runner->currentDistance();
    Steps(10);
    EXPECT_FLOAT_EQ(runner->currentDistance(), stopped);
}

TEST_F(OfflineGameRulesFlow, ResumingRestartsOnlyALivingRunner) {
    MakeRules();
    events.Clear();
    // Resuming a living runner is answered with a new InGame broadcast. After a Lose the same
    // event must stay without an answer, or the dead runner would set off again.
    Messenger::Broadcast<>(GameState::GameResumed);
    EXPECT_EQ(events.heard(), std::vector<std::string>{"InGame"});
    Messenger::Broadcast<>(GameState::Lose);
    events.Clear();
    Messenger::Broadcast<>(GameState::GameResumed);
    EXPECT_TRUE(events.heard().empty()) << "a runner waiting for a revive stays put";
}

TEST_F(OfflineGameRulesFlow, AbortPaysTheCoinsResetsTimeAndUnsubscribes) {
    MakeRules();
    rules->SetCoinValue(42.0f);
    // Time stands still, as in a paused game; the abort has to bring the scale back to 1.
    engine::Time::SetTimeScale(0.0f);
    // The payout is checked as a difference, so it holds whatever the inventory starts with.
    const float before = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
    Messenger::Broadcast<>(GameState::GameAborted);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), before + 42.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(runner->isDead());
    EXPECT_TRUE(HandlersPresent().empty());
    events.Clear();
    Messenger::Broadcast<>(GameState::GameResumed);
    EXPECT_TRUE(events.heard().empty());
}

TEST_F(OfflineGameRulesFlow, CollisionVariantsFollowTheSavedTutorialAtInitialize) {
    struct Case {
        TutorialPhase phase;
        std::vector<std::string> handlers;
    };
    const Case cases[] = {
        {TutorialPhase::MovementTutorial, {"Front", "Side", "Grounded"}},
        {TutorialPhase::MoveRight, {"FrontTutorial", "SideTutorial", "Grounded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        // Initialize picks the handler variants from the saved phase, so it is set first. Front
        // and side have a tutorial variant each, while Grounded is the same in both cases.
        SetTutorialPhase(c.phase);
        MakeRules();
        EXPECT_EQ(HandlersPresent(), c.handlers);
        rules->Stop();
        EXPECT_TRUE(HandlersPresent().empty());
        world.Destroy(&rules->gameObject());
        Steps(1);
    }
}

TEST_F(OfflineGameRulesFlow, TheMovementTutorialsEndSwapsInTheRealHandlers) {
    SetTutorialPhase(TutorialPhase::Board);
    // A static setting shared with other tests, put back on the last line. The checks in between
    // are EXPECTs, which carry on after a failure; an ASSERT would return early and skip the
    // restore.
    const GameMode savedMode = Configuration::tutorialGameMode;
    Configuration::tutorialGameMode = GameMode::Endless;
    ZK::OfflineGameRules::SetPlayCountSession(0);
    MakeRules();
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseStarted, TutorialPhase::MovementTutorial);
    // Counting up from the lowest int keeps the number of scrapes far below the two that lose, so
    // the runner cannot lose by scraping in this phase.
    EXPECT_EQ(rules->sideCrashCount(), INT_MIN);
    // Completing an earlier phase must not swap anything; only the end of the movement tutorial
    // does.
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseCompleted, TutorialPhase::Jump);
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"FrontTutorial", "SideTutorial", "Grounded"}));
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseCompleted, TutorialPhase::MovementTutorial);
    // The real ones join the end of their chains.
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Side", "Grounded"}));
    // Back to zero with the real handlers, so scrapes count toward a loss from here on. The run is
    // also counted as a play at this point, not at game start.
    EXPECT_EQ(rules->sideCrashCount(), 0);
    EXPECT_EQ(ZK::OfflineGameRules::playCountSession(), 1);
    Configuration::tutorialGameMode = savedMode;
}

TEST_F(OfflineGameRulesFlow, TheBoardPhaseGivesABoardOfTheBaseTime) {
    SetTutorialPhase(TutorialPhase::MoveRight);
    // With the upgrade applied the board would last 10 + 4 * 2 = 18. The tutorial's board ignores
    // the level and gets the plain 10.
    inventory->GetUpgradeProduct(PowerUpUpgradeType::BoardTime)->SetStock(4.0f);
    MakeRules();
    ASSERT_EQ(runner->GetComponent<ZK::CommonBoardHandler>(), nullptr);
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseStarted, TutorialPhase::Board);
    ZK::CommonBoardHandler* board = runner->GetComponent<ZK::CommonBoardHandler>();
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->boardTime(), 10.0f);
    // Starting the phase again must find the board already there and not add a second one.
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseStarted, TutorialPhase::Board);
    std::vector<ZK::CommonBoardHandler*> boards;
    runner->gameObject().GetComponents(boards);
    EXPECT_EQ(boards.size(), 1u);
}

TEST_F(OfflineGameRulesFlow, AnUnknownSelectedCharacterKeepsTheRunner) {
    MakeRules();
    ZorvikCharacter* kept = runner;
    // A character the registry's database has no record of.
    Messenger::Broadcast<CharacterType>(TovoEvent::InventoryEvents::SelectedCharacterChanged, static_cast<CharacterType>(999));
    // A swap takes effect over later frames, so three steps are run to show that none was started.
    Steps(3);
    EXPECT_EQ(rules->character(), kept);
    EXPECT_TRUE(log.Contains("keeping the runner"));
}

TEST_F(OfflineGameRulesFlow, ACharacterChangeSwapsTheRunnerTwoFramesLaterWithBaseTimes) {
    // Would give 16 on a runner built at game start; the swapped-in one has the base 10.
    inventory->GetUpgradeProduct(PowerUpUpgradeType::JetpackTime)->SetStock(3.0f);
    MakeRules();
    const engine::Ref<ZorvikCharacter> old = runner;
    ASSERT_TRUE(old);
    std::vector<ZorvikCharacter*> announced;
    const auto changed = Callback<ZorvikCharacter*>::Bind(this, [&announced](ZorvikCharacter* r) { announced.push_back(r); });
    Messenger::AddListener(GameState::CharacterInstanceChanged, changed);

    Messenger::Broadcast<CharacterType>(TovoEvent::InventoryEvents::SelectedCharacterChanged, CharacterType::Verir);
    // The rules already point at the new runner when the broadcast returns, but listeners are not
    // told until the old one is gone. For those frames both runners exist.
    ZorvikCharacter* fresh = rules->character();
    ASSERT_NE(fresh, old.Get());
    EXPECT_TRUE(announced.empty());
    Steps(1);
    EXPECT_NE(old.Get(), nullptr) << "the old runner lives for two frames";
    Steps(2);
    Messenger::RemoveListener(GameState::CharacterInstanceChanged, changed);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(announced, std::vector<ZorvikCharacter*>{fresh});
    // A swapped-in runner gets its own, shorter list in a different order from kRunnerComponents:
    // the common board sits among the power-ups, and the coin handler and distance counter come
    // last.
    EXPECT_EQ(AddedComponents(*fresh), (std::vector<std::string>{"JetpackHandler", "BootsHandler", "MagnetHandler",
                                                                 "ZK.CommonBoardHandler", "SpringHandler",
                                                                 "CoinHandler", "DistanceCounter"}));
    EXPECT_FLOAT_EQ(fresh->GetComponent<JetpackHandler>()->jetpackBaseTime(), 10.0f);
}

}  // namespace
}  // namespace test
