// The chasing monkey in headless runs of the real run scenes: a runner running straight ahead
// crashes, is revived and is chased again, over and over.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/kinematics/kinematics_manager.h"
#include "run/kinematics/monkey_controller.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/rules/revive_type.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/path/path_controller.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;

struct RunCase {
    const char* scene;
    int seed;
};

// A returning player's run of the scene; every lost run is revived half a second later.
class MonkeyRuns : public ::testing::TestWithParam<RunCase> {
protected:
    MonkeyRuns() {
        RegisterGameplayTypes();
        RegisterTestingTypes();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Messenger::AddListener(GameState::Lose, OnLose());
        Messenger::AddListener(GameState::Revive, OnRevive());
    }
    ~MonkeyRuns() override {
        Messenger::RemoveListener(GameState::Lose, OnLose());
        Messenger::RemoveListener(GameState::Revive, OnRevive());
        engine::Time::SetTimeScale(1.0f);
    }

    void Play(const RunCase& run) {
        Configuration::SaveValues();
        world.random().InitState(run.seed);
        world.LoadScene(run.scene);
        for (int frame = 0; frame < 3; ++frame) Step();
    }
    void Step() {
        world.Step(1.0 / 60.0);
        if (m_revivePending > 0 && --m_revivePending == 0) {
            Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
        }
    }
    static MonkeyController* Monkey() {
        const KinematicsManager* manager = KinematicsManager::Instance();
        return manager ? manager->monkey() : nullptr;
    }

    engine::World world;
    engine::World::Scope scope{world};
    RunServices services{world};
    int loses = 0;
    int revives = 0;

private:
    Callback<> OnLose() {
        return Callback<>::Bind(this, [this] {
            ++loses;
            m_revivePending = 30;
        });
    }
    Callback<ReviveType> OnRevive() {
        return Callback<ReviveType>::Bind(this, [this](ReviveType) { ++revives; });
    }

    int m_revivePending = 0;
};

// Whenever the monkey is in the game it stands or runs on the street of its path distance: it
// never drops below the street, not even long after a chase ended and the streets it stood on
// were taken away behind the runner.
TEST_P(MonkeyRuns, TheMonkeyNeverFallsBelowTheStreet) {
    Play(GetParam());
    ASSERT_NE(Monkey(), nullptr);
    int chases = 0;
    int completed = 0;
    int activeFrames = 0;
    const int key = 0;
    Monkey()->AddOnFallowCompleted(Callback<>::Bind(&key, [&completed] { ++completed; }));
    bool wasFollowing = false;
    for (int frame = 0; frame < 60 * 90 && !HasFailure(); ++frame) {
        const int revivesBefore = revives;
        Step();
        const MonkeyController* monkey = Monkey();
        ASSERT_NE(monkey, nullptr);
        if (revives > revivesBefore) {
            EXPECT_TRUE(monkey->isFollowing() && monkey->motor()->advancing())
                << "frame " << frame << ": the revived runner is chased by a running monkey";
        }
        if (monkey->isFollowing() && !wasFollowing) ++chases;
        wasFollowing = monkey->isFollowing();
        if (!monkey->gameObject().activeInHierarchy()) continue;
        ++activeFrames;
        const float distance = monkey->motor()->currentDistance();
        const float street = PathController::Instance()->GetPosition(distance, 0.0f, true, false).y;
        EXPECT_GT(monkey->transform().position().y, street - 1.0f)
            << "frame " << frame << ": the monkey at path distance " << distance << " dropped below its street"
            << (monkey->isFollowing() ? " while chasing" : " after its chase");
    }
    EXPECT_GE(revives, 2) << "the run was lost and revived";
    EXPECT_GE(chases, 2) << "each revive starts a chase";
    EXPECT_GE(completed, 1) << "a chase ran to its end";
    EXPECT_GT(activeFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(ScenesAndSeeds, MonkeyRuns,
                         ::testing::Values(RunCase{"Endless", 1}, RunCase{"Endless", 2}, RunCase{"Mission", 1}),
                         [](const auto& info) { return std::string(info.param.scene) + std::to_string(info.param.seed); });

}  // namespace
}  // namespace test
