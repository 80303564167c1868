#include "race/bots/tovo_character_ia.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../race_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "net/records/network_player_info.h"
#include "run/runner/zorvik_character.h"

namespace {

using Input = TovoCharacterIA::CharacterInput;

// A box obstacle (layer "Obstacle") standing on the street, given by its centre and size.
struct Block {
    engine::Vector3 center;
    engine::Vector3 size;
    // Degrees about x: a negative tilt makes a ramp that faces the runner.
    float tilt = 0.0f;
};

// Lanes are 3 units apart; the driven runner is in the middle lane (x 0) at z 0.
constexpr float kLeftLane = -3.0f;
constexpr float kRightLane = 3.0f;

Block Wall(const float x, const float z = 12.0f) { return {{x, 1.5f, z}, {2.4f, 3.0f, 2.0f}}; }
// Knee-high, as a fence or a cone: the low and middle probes meet it.
Block LowBlock(const float z) { return {{0.0f, 0.5f, z}, {2.4f, 1.0f, 0.4f}}; }
// A bar to duck under: the middle and high probes meet it, the low one passes below.
Block Bar(const float z) { return {{0.0f, 2.25f, z}, {2.4f, 1.5f, 0.4f}}; }
// A slab rising from under the street to a height of about 2, facing the runner.
Block Ramp() { return {{0.0f, 0.89f, 10.0f}, {2.4f, 0.2f, 8.0f}, -15.0f}; }

class TovoCharacterIATest : public test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        runner = Runner(1);
        ASSERT_NE(runner, nullptr);
        record = Record(1);
        driver = TovoCharacterIA::AttachTo(*runner);
        ASSERT_NE(driver, nullptr);
    }

    engine::GameObject* Place(const Block& block) {
        engine::GameObject* const object = world.CreateGameObject("Obstacle");
        object->SetLayer(engine::Layers::NameToLayer("Obstacle"));
        object->transform().SetPosition(block.center);
        object->transform().SetEulerAngles({block.tilt, 0.0f, 0.0f});
        object->AddComponent<engine::BoxCollider>()->SetSize(block.size);
        return object;
    }
    engine::Vector3 ProbeAt(const char* name) const {
        const engine::Transform* const probe = runner->transform().Find(std::string("Checks/") + name);
        EXPECT_NE(probe, nullptr) << name;
        return probe ? probe->position() : engine::Vector3(0.0f);
    }
    // The top-level decision, as the driver takes it each frame.
    Input Decide() const {
        return driver->GetMovement(ProbeAt("Upper"), ProbeAt("Low"), ProbeAt("Mid"), {0.0f, 0.0f, 1.0f}, 20.0f,
                                   Input::Left | Input::Right);
    }

    ZorvikCharacter* runner = nullptr;
    MultiplayerGameRules::PlayerInfo record;
    TovoCharacterIA* driver = nullptr;
};

struct DecisionCase {
    const char* name;
    std::vector<Block> course;
    Input expected;
};

void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.name; }

class BotDecisionTest : public TovoCharacterIATest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(BotDecisionTest, TakesTheCoursesMove) {
    for (const Block& block : GetParam().course) Place(block);
    EXPECT_EQ(Decide(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Course, BotDecisionTest,
    ::testing::Values(
        DecisionCase{"NothingAhead", {}, Input::None},
        DecisionCase{"BeyondTheLookAhead", {Wall(0.0f, 24.0f)}, Input::None},
        DecisionCase{"WallWithBothSidesFreeGoesLeft", {Wall(0.0f)}, Input::Left},
        DecisionCase{"WallWithTheLeftClosedGoesRight", {Wall(0.0f), Wall(kLeftLane)}, Input::Right},
        // A side lane blocked further ahead than the wall is still closed: its look-ahead is longer.
        DecisionCase{"LeftClosedFartherAheadGoesRight", {Wall(0.0f), Wall(kLeftLane, 24.0f)}, Input::Right},
        DecisionCase{"AllLanesClosedKeepsTheLane", {Wall(0.0f), Wall(kLeftLane), Wall(kRightLane)}, Input::None},
        // Something right beside the runner blocks the way into the left lane.
        DecisionCase{"BlockedSideStepGoesRight", {Wall(0.0f), {{-2.0f, 1.0f, 2.0f}, {1.0f, 2.0f, 1.0f}}}, Input::Right},
        DecisionCase{"RampCountsAsFree", {Ramp()}, Input::None},
        DecisionCase{"LowObstacleBeyondTheCrouchRangeIsJumped", {LowBlock(7.0f)}, Input::Up},
        DecisionCase{"LowObstacleFarAwayWaits", {LowBlock(15.0f)}, Input::None},
        DecisionCase{"NearBarIsDuckedUnder", {Bar(4.0f)}, Input::Down},
        DecisionCase{"FarBarWaits", {Bar(9.0f)}, Input::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TovoCharacterIATest, LowObstacleInsideBothRangesIsJumpedOrDuckedAboutEvenly) {
    Place(LowBlock(4.0f));
    world.random().InitState(92);
    int jumps = 0;
    int crouches = 0;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        const Input input = Decide();
        jumps += input == Input::Up ? 1 : 0;
        crouches += input == Input::Down ? 1 : 0;
    }
    EXPECT_EQ(jumps + crouches, kDraws);
    EXPECT_GT(jumps, kDraws * 2 / 5);
    EXPECT_GT(crouches, kDraws * 2 / 5);
}

TEST_F(TovoCharacterIATest, CheckRayTellsWallsFromUpwardSurfacesAndMeasuresToTheHitPoint) {
    Place(Wall(0.0f, 10.0f));  // front face at z 9
    const engine::Vector3 mid{0.0f, 1.5f, 1.0f};
    const TovoCharacterIA::ColData wall = driver->CheckRay(mid, {0, 0, 1}, {0.8f, 1.0f, 1.0f}, 20.0f);
    EXPECT_TRUE(wall.isCol);
    EXPECT_GE(wall.distanceCol, 8.0f) << "from the probe to the face, not the box's travel (7)";
    EXPECT_LT(wall.distanceCol, 8.2f);
    const TovoCharacterIA::ColData short_ = driver->CheckRay(mid, {0, 0, 1}, {0.8f, 1.0f, 1.0f}, 5.0f);
    EXPECT_FALSE(short_.isCol);
    EXPECT_FLOAT_EQ(short_.distanceCol, 5.0f);
    // Straight down onto the wall's top: an upward normal is free.
    const TovoCharacterIA::ColData top = driver->CheckRay({0, 8, 10}, {0, -1, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
    EXPECT_FALSE(top.isCol);
    EXPECT_FLOAT_EQ(top.distanceCol, 10.0f);
}

TEST_F(TovoCharacterIATest, ActivationPutsTheProbesAndTheDriverUnderTheRunnerAtTheirPlaces) {
    EXPECT_TRUE(driver->isActive());
    EXPECT_EQ(driver->tovoCharacter(), runner);
    EXPECT_EQ(driver->transform().parent(), &runner->transform());
    const engine::Vector3 mid = ProbeAt("Mid") - runner->transform().position();
    EXPECT_NEAR(mid.y, 1.2f, 1e-4f);
    EXPECT_NEAR(mid.z, 1.0f, 1e-4f);
    EXPECT_LT(ProbeAt("Low").y, ProbeAt("Mid").y);
    EXPECT_LT(ProbeAt("Mid").y, ProbeAt("Upper").y);
}

TEST_F(TovoCharacterIATest, ActivatingWithoutARunnerDrivesNothing) {
    engine::GameObject* const prefab = world.resources().LoadTemplate(TovoCharacterIA::kTemplatePath);
    ASSERT_NE(prefab, nullptr);
    auto* const idle = world.Instantiate(*prefab)->GetComponent<TovoCharacterIA>();
    idle->ActiveIA(nullptr);
    Place(Wall(0.0f));
    Steps(5);
    EXPECT_FALSE(idle->isActive());
    EXPECT_FALSE(idle->isMove());
}

TEST_F(TovoCharacterIATest, AWallAheadMovesTheRunnerLeftThenPausesForTheReactionTime) {
    engine::GameObject* const wall = Place(Wall(0.0f));
    Steps(1);
    EXPECT_FLOAT_EQ(runner->currentLane(), -1.0f) << "the input component took the left swipe";
    EXPECT_TRUE(driver->isMove());
    // A wall right across the new lane too: no second action while the pause runs.
    engine::GameObject* const sideWall = Place(Wall(kLeftLane, 6.0f));
    Steps(10);  // 0.2 s of the 0.3 s pause
    EXPECT_TRUE(driver->isMove());
    EXPECT_FLOAT_EQ(runner->currentLane(), -1.0f);
    // With the street clear the pause ends and no new one starts.
    world.Destroy(wall);
    world.Destroy(sideWall);
    Steps(10);
    EXPECT_FALSE(driver->isMove());
}

TEST_F(TovoCharacterIATest, NothingAheadTakesNoActionAndNoPause) {
    Steps(10);
    EXPECT_FLOAT_EQ(runner->currentLane(), 0.0f);
    EXPECT_FALSE(driver->isMove());
}

TEST_F(TovoCharacterIATest, TheRecordGoesInitializedThenPlayingThenGameOver) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::Initialized);
    EXPECT_EQ(driver->thisPlayerInfo(), record);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::Playing);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameOver);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::Playing) << "another runner's finish while the race goes on";
    rules->OnFinishLineCrossed(runner);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::GameOver);
    EXPECT_EQ(record->playerPosition(), 0);
}

// On the phone host the local player wins: its GameOver leaves the bots racing, and each is
// placed as it reaches the line, which ends the match.
TEST_F(TovoCharacterIATest, BotsBehindAWinningLocalPlayerAreFinishedInTheirPlaces) {
    ZorvikCharacter* const other = Runner(2);
    ASSERT_NE(TovoCharacterIA::AttachTo(*other), nullptr);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    SetAllStatus(NetworkPlayerStatus::Playing);
    session->networkGameInfo().SetState(NetworkGameState::InGame);
    rules->OnFinishLineCrossed(Runner(0));
    EXPECT_EQ(Record(0)->status(), NetworkPlayerStatus::GameOver);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::Playing);
    rules->OnFinishLineCrossed(other);
    rules->OnFinishLineCrossed(runner);
    EXPECT_EQ(Record(2)->playerPosition(), 1);
    EXPECT_EQ(record->playerPosition(), 2);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::GameOver);
    EXPECT_EQ(session->networkGameInfo().state(), NetworkGameState::GameOver) << "every runner has finished";
}

TEST_F(TovoCharacterIATest, ADestroyedDriverNoLongerFollowsTheGameStates) {
    world.Destroy(&driver->gameObject());
    Steps(1);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::Initialized);
}

// Counts PickupUsed broadcasts per client id.
struct UseCounter {
    std::vector<std::string> used;
    void OnUsed(std::string clientId) { used.push_back(std::move(clientId)); }
};

TEST_F(TovoCharacterIATest, EachOwnGrabIsUsedOneAndAHalfSecondsLater) {
    UseCounter counter;
    const auto onUsed = Callback<std::string>::Bind<&UseCounter::OnUsed>(&counter);
    Messenger::AddListener(MultiplayerEvents::PickupEvents::PickupUsed, onUsed);
    const std::string id = record->id();
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, id);
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, "someoneElse");
    Steps(25);  // 0.5 s
    Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, id);
    Steps(45);  // 1.4 s
    EXPECT_TRUE(counter.used.empty());
    Steps(10);  // 1.6 s
    EXPECT_EQ(counter.used, std::vector<std::string>{id});
    Steps(15);  // 1.9 s
    EXPECT_EQ(counter.used.size(), 1u);
    Steps(10);  // 2.1 s
    EXPECT_EQ(counter.used, (std::vector<std::string>{id, id})) << "the second grab got a use of its own";
    Steps(100);
    EXPECT_EQ(counter.used.size(), 2u) << "another runner's grab is not the bot's";
    Messenger::RemoveListener(MultiplayerEvents::PickupEvents::PickupUsed, onUsed);
}

}  // namespace
