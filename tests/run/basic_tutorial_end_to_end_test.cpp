// The basic tutorial as a new save plays it in the endless game scene: the tutorial streets'
// triggers start and complete each phase in order, each phase's obstacle holds the runner until
// it makes the move taught, every completed phase is saved, and once the movement tutorial is
// over the run counts distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "testing/demo/tutorial_player.h"
#include "testing/register_testing_types.h"
#include "track/obstacles/obstacle_module.h"
#include "track/street/street_controller.h"
#include "track/tutorial/prevent_lose_trigger.h"

namespace test {
namespace {

using Tutorial = TovoEvent::TutorialEvents;

// The phases the tutorial announces and completes, in order ("S0" started Crouch, "C5" completed
// the movement tutorial); a runner that steers may be handed each started phase.
class PhaseJournal {
public:
    PhaseJournal() {
        Messenger::AddListener(Tutorial::BasicPhaseStarted, Started());
        Messenger::AddListener(Tutorial::BasicPhaseCompleted, Completed());
    }
    ~PhaseJournal() {
        Messenger::RemoveListener(Tutorial::BasicPhaseStarted, Started());
        Messenger::RemoveListener(Tutorial::BasicPhaseCompleted, Completed());
    }
    PhaseJournal(const PhaseJournal&) = delete;
    PhaseJournal& operator=(const PhaseJournal&) = delete;

    std::vector<std::string> heard;
    std::function<void(TutorialPhase)> onStarted;

private:
    Callback<TutorialPhase> Started() {
        return Callback<TutorialPhase>::Bind(&heard, [this](TutorialPhase phase) {
            heard.push_back("S" + std::to_string(static_cast<int>(phase)));
            if (onStarted) onStarted(phase);
        });
    }
    Callback<TutorialPhase> Completed() {
        return Callback<TutorialPhase>::Bind(&onStarted, [this](TutorialPhase phase) {
            heard.push_back("C" + std::to_string(static_cast<int>(phase)));
        });
    }
};

const std::vector<std::string> kWholeTutorial = {"S0", "C0", "S1", "C1", "S2", "C2",
                                                 "S3", "C3", "S4", "C4", "C5"};

class BasicTutorialRun : public ::testing::TestWithParam<int> {
protected:
    BasicTutorialRun() {
        RegisterGameplayTypes();
        RegisterTestingTypes();
        world.random().InitState(GetParam());
    }

    // A player who makes each move the tutorial asks for, at its obstacle.
    void WithAPlayer() {
        engine::GameObject* const player = world.CreateGameObject("TutorialPlayer");
        world.DontDestroyOnLoad(*player);
        player->AddComponent<demo::TutorialPlayer>();
    }
    // The endless scene on the empty save, the tutorial's first street under the runner.
    ZorvikCharacter* Play() {
        world.LoadScene("Endless");
        Steps(3);
        const ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
        return rules ? rules->character() : nullptr;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Steps(1);
        return done();
    }
    static bool TutorialSaved() {
        return Configuration::lastCompletedBasicTutorialPhase() == static_cast<int>(TutorialPhase::MovementTutorial);
    }
    void ExpectCountingAfterTheTutorial(const ZorvikCharacter& runner) {
        const ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
        ASSERT_NE(rules, nullptr);
        EXPECT_FALSE(runner.isDead()) << "nothing ends a run during the tutorial";
        EXPECT_LT(rules->distanceValue(), 1.0f) << "the tutorial's own distance is not counted";
        Steps(90);
        EXPECT_GT(rules->distanceValue(), 5.0f);
        FilePlayerPrefs::ResetFilePrefs();
        EXPECT_EQ(FilePlayerPrefs::GetInt("LastCompletedTutorialPhase", 0), 5) << "saved to the file";
    }

    engine::World world;
    engine::World::Scope scope{world};
    RunServices services{world};
    PhaseJournal journal;
};

// A player who makes each move at its obstacle: held by the crouch bar, the jump barrier, the
// centre blocks, it crouches, jumps, changes lane, and goes on from where it stood, so it passes
// through every phase trigger behind the obstacle; the board it puts on first breaks the wall.
TEST_P(BasicTutorialRun, ARunnerThatMakesEachMoveAtItsObstaclePlaysTheWholeTutorial) {
    ASSERT_EQ(Configuration::lastCompletedBasicTutorialPhase(), 0);
    WithAPlayer();
    ZorvikCharacter* runner = Play();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(StepUntil(&TutorialSaved, 60 * 90)) << testing::PrintToString(journal.heard);
    EXPECT_EQ(journal.heard, kWholeTutorial);
    ExpectCountingAfterTheTutorial(*runner);
}

// A player who does nothing: front hits cannot end a tutorial run, so the crouch bar holds the
// runner, and the tutorial and the distance wait for the move.
TEST_P(BasicTutorialRun, ARunnerThatNeverMovesIsHeldAtTheCrouchBarAndTheTutorialWaits) {
    ZorvikCharacter* runner = Play();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !journal.heard.empty(); }, 60 * 10));
    Steps(60 * 20);
    EXPECT_FALSE(runner->isDead());
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"S0"}));
    const float held = runner->transform().position().z;
    Steps(60);
    EXPECT_NEAR(runner->transform().position().z, held, 1e-3f) << "against the bar";
    EXPECT_LT(runner->currentDistance() - held, 1.0f) << "the distance waits with the runner";
    EXPECT_EQ(Configuration::lastCompletedBasicTutorialPhase(), 0);
}

// A runner that steers the wrong way into a protected block bounces back out of it, and passes
// once it has made its way to the free lane.
TEST_P(BasicTutorialRun, AFrontHitOnAProtectedBlockBouncesTheRunnerBackUntilItPasses) {
    WithAPlayer();
    ZorvikCharacter* runner = Play();
    ASSERT_NE(runner, nullptr);
    journal.onStarted = [runner](TutorialPhase phase) {
        if (phase == TutorialPhase::MoveLeft) runner->MoveRight();
    };
    const auto bounced = [&] {
        std::vector<PreventLoseTrigger*> triggers;
        world.FindObjectsOfType(triggers);
        for (const PreventLoseTrigger* trigger : triggers) {
            if (trigger->added()) return true;
        }
        return false;
    };
    ASSERT_TRUE(StepUntil(bounced, 60 * 60)) << testing::PrintToString(journal.heard);
    journal.onStarted = nullptr;
    Steps(2);
    EXPECT_LT(runner->velocity().z, 0.0f) << "running back out of the protection";
    EXPECT_EQ(journal.heard.back(), "S2") << "the move-left phase is not passed";

    // Out of the protection it runs forward again and makes its way to the free lane.
    ASSERT_TRUE(StepUntil([&] { return runner->velocity().z > 0.0f; }, 60 * 5));
    EXPECT_FALSE(bounced()) << "leaving the protection takes the reversal out";
    ASSERT_TRUE(StepUntil(&TutorialSaved, 60 * 90)) << testing::PrintToString(journal.heard);
    EXPECT_EQ(journal.heard, kWholeTutorial);
    ExpectCountingAfterTheTutorial(*runner);
}

// The board lesson of a new save, which holds no board: the lesson gives one, and its wall holds
// the runner until the player puts the board on; the board breaks the wall and is spent.
TEST_P(BasicTutorialRun, TheBoardLessonGivesABoardAndItsWallHoldsTheRunnerUntilItIsWorn) {
    const ZK::Store::TovoConsumableProduct* boards = nullptr;
    engine::GameObject* const player = world.CreateGameObject("TutorialPlayer");
    world.DontDestroyOnLoad(*player);
    player->AddComponent<demo::TutorialPlayer>();
    const engine::Ref<engine::GameObject> playing(player);
    float stockAtStart = -1.0f;
    journal.onStarted = [&](TutorialPhase phase) {
        if (phase != TutorialPhase::Board) return;
        // From here the player forgets the board.
        if (playing) world.DestroyImmediate(playing.Get());
        boards = ZK::Store::TovoInventory::Instance()->GetConsumableProduct(ConsumableType::Board);
    };
    ZorvikCharacter* runner = Play();
    ASSERT_NE(runner, nullptr);
    stockAtStart = ZK::Store::TovoInventory::Instance()->GetConsumableProduct(ConsumableType::Board)->stock();
    EXPECT_EQ(stockAtStart, 0.0f) << "a new save has no board";
    ASSERT_TRUE(StepUntil([&] { return boards != nullptr; }, 60 * 90)) << testing::PrintToString(journal.heard);
    EXPECT_EQ(boards->stock(), 1.0f) << "the lesson's board";
    // The wall's protection bounces the runner back at every hit; it never gets past.
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Steps(1);
        farthest = std::max(farthest, runner->transform().position().z);
    }
    EXPECT_EQ(journal.heard.back(), "S4") << "held at the wall";
    EXPECT_FALSE(runner->isDead());
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Steps(1);
        EXPECT_LT(runner->transform().position().z, farthest + 0.01f) << "through the wall";
    }

    runner->input()->UseBoard();
    ASSERT_TRUE(StepUntil(&TutorialSaved, 60 * 20)) << testing::PrintToString(journal.heard);
    EXPECT_EQ(journal.heard, kWholeTutorial);
    EXPECT_EQ(boards->stock(), 0.0f) << "the board broke the wall";
    ExpectCountingAfterTheTutorial(*runner);
}

// The streets the spawner places in order, each with whether the movement tutorial was saved
// when it came and whether an obstacle module went on it.
class StreetJournal {
public:
    StreetJournal() {
        Messenger::AddListener(TovoEvent::SpawnerEvents::StreetSpawned, OnStreet());
        Messenger::AddListener(TovoEvent::SpawnerEvents::ObstacleSpawned, OnModule());
    }
    ~StreetJournal() {
        Messenger::RemoveListener(TovoEvent::SpawnerEvents::StreetSpawned, OnStreet());
        Messenger::RemoveListener(TovoEvent::SpawnerEvents::ObstacleSpawned, OnModule());
    }
    StreetJournal(const StreetJournal&) = delete;
    StreetJournal& operator=(const StreetJournal&) = delete;

    struct Placed {
        std::string name;
        bool tutorialSaved;
        bool withModule;
    };
    std::vector<Placed> placed;

private:
    Callback<StreetController*> OnStreet() {
        return Callback<StreetController*>::Bind(&placed, [this](StreetController* street) {
            placed.push_back({street->gameObject().name(),
                              Configuration::lastCompletedBasicTutorialPhase() ==
                                  static_cast<int>(TutorialPhase::MovementTutorial),
                              false});
        });
    }
    Callback<ObstacleModule*> OnModule() {
        return Callback<ObstacleModule*>::Bind(this, [this](ObstacleModule*) {
            if (!placed.empty()) placed.back().withModule = true;
        });
    }
};

// After the board lesson the tutorial's script holds to streets without obstacles until the
// movement tutorial is saved; the street placed after that carries a module.
TEST_P(BasicTutorialRun, ObstaclesComeOnlyOnceTheMovementTutorialIsSaved) {
    StreetJournal streets;
    WithAPlayer();
    ZorvikCharacter* runner = Play();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(StepUntil(&TutorialSaved, 60 * 90)) << testing::PrintToString(journal.heard);
    const std::size_t beforeSaved = streets.placed.size();
    ASSERT_TRUE(StepUntil([&] { return streets.placed.size() > beforeSaved; }, 60 * 20));

    const auto board = std::find_if(streets.placed.begin(), streets.placed.end(),
                                    [](const StreetJournal::Placed& street) { return street.name.starts_with("TutorialBoard"); });
    ASSERT_NE(board, streets.placed.end());
    const auto firstSaved = std::find_if(board, streets.placed.end(),
                                         [](const StreetJournal::Placed& street) { return street.tutorialSaved; });
    ASSERT_NE(firstSaved, streets.placed.end());
    EXPECT_GE(firstSaved - board, 2) << "more than the one street after the board while the lesson lasts";
    for (auto street = board + 1; street != firstSaved; ++street) {
        EXPECT_FALSE(street->withModule) << street->name << " came before the tutorial was saved";
    }
    EXPECT_TRUE(firstSaved->withModule) << firstSaved->name;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BasicTutorialRun, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace test
