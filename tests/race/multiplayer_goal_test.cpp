/*
 * Moves runners along the path by hand, steps the race world frame by frame and checks which
 * runners the goal broadcasts as finished. A listener appends each broadcast to a vector, so both
 * the reported runners and their order can be compared. The last two tests leave the goal aside
 * and check that the environment spawner lengthens the shared path when the registry has a street
 * to offer and leaves it alone otherwise.
 */
#include "race/rules/multiplayer_goal.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "race/rules/environment_spawner.h"
#include "race_fixture.h"

namespace {

using test::RaceTest;

class GoalTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        goal = world.CreateGameObject("Goal")->AddComponent<MultiplayerGoal>();
        Steps(1);
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
        Messenger::AddListener(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, recorder);
    }
    void TearDown() override {
        // The recorder writes into this fixture, so it must leave the static messenger before the
        // fixture goes away. Removal passes the same stored callback that was added.
        Messenger::RemoveListener(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, recorder);
        RaceTest::TearDown();
    }

    MultiplayerGoal* goal = nullptr;
    std::vector<ZorvikCharacter*> reached;
    const Callback<ZorvikCharacter*> recorder =
        Callback<ZorvikCharacter*>::Bind(&reached, [this](ZorvikCharacter* runner) { reached.push_back(runner); });
};

TEST_F(GoalTest, ARunnerIsReportedOnlyBeyondTheGoalAndOnce) {
    EXPECT_FLOAT_EQ(goal->distanceToFinish(), kPathLength - 5.0f);
    Runner(0)->SetCurrentDistance(995.0f);
    Steps(1);
    EXPECT_TRUE(reached.empty()) << "995 is not beyond the goal";
    Runner(0)->SetCurrentDistance(995.5f);
    // Three frames past the goal still leave one entry, which shows that a report is not repeated.
    Steps(3);
    EXPECT_EQ(reached, std::vector<ZorvikCharacter*>{Runner(0)});
}

TEST_F(GoalTest, TwoRunnersCrossingInOneFrameAreReportedInConsecutiveFramesInListOrder) {
    // Runner 2 is moved first on purpose: the expected order comes from the rules' list, not from
    // who was moved first.
    Runner(2)->SetCurrentDistance(999.0f);
    Runner(1)->SetCurrentDistance(999.0f);
    const std::vector<ZorvikCharacter*> order{rules->runners()[1].runner.Get(), rules->runners()[2].runner.Get()};
    // Reported before the rules' finish stops them: the goal alone, without the rules' handling.
    Steps(1);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], order[0]);
    Steps(1);
    EXPECT_EQ(reached, order);
}

TEST_F(GoalTest, ARunnerDestroyedBeforeTheGoalIsSkipped) {
    world.Destroy(&Runner(0)->gameObject());
    Steps(1);
    Runner(1)->SetCurrentDistance(999.0f);
    Steps(1);
    EXPECT_EQ(reached, std::vector<ZorvikCharacter*>{Runner(1)});
}

TEST_F(RaceTest, SpawnRandomEnvironmentWithOnlyEmptyListsReturnsNullAndAppendsNothing) {
    auto* const spawner = world.CreateGameObject("Spawner")->AddComponent<EnvironmentSpawner>();
    spawner->Initialize(registry, Runner(0));
    EXPECT_FLOAT_EQ(path->maxLength(), 0.0f) << "the race starts from an empty path";
    EXPECT_EQ(spawner->SpawnRandomEnvironment(), nullptr);
    EXPECT_FLOAT_EQ(path->maxLength(), 0.0f);
}

TEST_F(RaceTest, SpawnRandomEnvironmentAppendsAStreetOfTheRegistry) {
    StreetController* const source = Street(120.0f);
    StreetsByType streets;
    streets.Add(*source);
    registry->SetStreetList(streets);
    auto* const spawner = world.CreateGameObject("Spawner")->AddComponent<EnvironmentSpawner>();
    spawner->Initialize(registry, Runner(0));
    StreetController* const street = spawner->SpawnRandomEnvironment();
    ASSERT_NE(street, nullptr);
    // The spawner returns another object than the registered street, and the path grows by that
    // street's 120 units.
    EXPECT_NE(street, source);
    EXPECT_FLOAT_EQ(path->maxLength(), 120.0f);
}

}  // namespace
