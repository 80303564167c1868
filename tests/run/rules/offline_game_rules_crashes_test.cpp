// The single-player rules' judgement of contacts, the side-scrape window, the revive and the
// hand-over of hits to a worn board.
#include <algorithm>
#include <string>

#include "engine/physics/capsule_collider.h"
#include "track/obstacles/carnivorous_plant_controller.h"
#include "track/obstacles/coco_controller.h"
#include "offline_rules_fixture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;

// Each test starts inside a running game: the constructor broadcasts GameStart and InGame through
// MakeRules, takes one step, and only then empties both journals. Crash and Lose counts therefore
// start at zero and hold only what the test itself causes.
class OfflineGameRulesCrashes : public OfflineRulesTest {
protected:
    OfflineGameRulesCrashes() {
        MakeRules();
        Steps(1);
        rig->ClearCalls();
        events.Clear();
    }
    // Counts the Lose broadcasts since the last events.Clear(), so a test that loops over cases
    // has to clear the log in each pass or the losses add up.
    int Losses() const { return static_cast<int>(std::count(events.heard().begin(), events.heard().end(), "Lose")); }
    void Revive() { Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins); }
};

TEST_F(OfflineGameRulesCrashes, AFrontHitLosesOnlyOnAnObstacle) {
    engine::GameObject* wall = Box("Wall", {0, 1, 20}, {2, 2, 1});
    Front(*wall);
    EXPECT_EQ(Losses(), 0) << "a contact without an obstacle never loses";
    // Obstacle() puts the collider on a child body, and the contact names that child. The rules
    // must find the ObstacleController on an object above it for this hit to count.
    Front(Obstacle("Crate", {0, 0, 20})->gameObject());
    EXPECT_EQ(Losses(), 1);
    EXPECT_EQ(rig->CountOf("Crash"), 0) << "a plain obstacle plays a cut-scene instead of a crash";
    EXPECT_TRUE(runner->isDead());
}

TEST_F(OfflineGameRulesCrashes, APlantStopsACloseRunnerAndEatsAFarOne) {
    struct Case {
        float distance;
        float forwardImpact;
    };
    // The same plant gives two outcomes by distance alone: at 1.5 units the runner is pushed back
    // by 1.5, at 3 units by 5.5. The switch lies somewhere between the two; this test does not pin
    // the exact limit.
    for (const Case& c : {Case{1.5f, -1.5f}, Case{3.0f, -5.5f}}) {
        SCOPED_TRACE(c.distance);
        // The second pass needs a living runner again after the first one's loss. The journals are
        // cleared after the revive, because the revive itself broadcasts InGame.
        Revive();
        rig->ClearCalls();
        events.Clear();
        // Measured after the revive, which can move the runner; a position taken earlier could
        // give the wrong distance.
        const engine::Vector3 at = runner->transform().position() + engine::Vector3{0, 0, c.distance};
        ObstacleController* plant = Obstacle("Plant", at);
        plant->gameObject().AddComponent<CarnivorousPlantController>();
        Front(plant->gameObject());
        EXPECT_EQ(rig->CountOf("Crash"), 1);
        EXPECT_FLOAT_EQ(rig->lastForwardImpact(), c.forwardImpact);
        EXPECT_FLOAT_EQ(rig->lastSideImpact(), 0.0f);
        EXPECT_EQ(Losses(), 1);
        // Removed at once, so the next pass deals only with its own plant.
        world.DestroyImmediate(&plant->gameObject());
    }
}

TEST_F(OfflineGameRulesCrashes, AnEatingVehicleCrashesAndTakesTheRunner) {
    ObstacleController* vehicle = Obstacle("Coco", {3, 0, 25});
    vehicle->gameObject().AddComponent<CocoController>();
    Front(vehicle->gameObject());
    EXPECT_FLOAT_EQ(rig->lastForwardImpact(), -4.5f);
    // An exact comparison: the runner is put on the vehicle's own position, x and z included,
    // instead of being pushed toward it.
    EXPECT_EQ(runner->transform().position(), (engine::Vector3{3, 0, 25}));
    EXPECT_EQ(Losses(), 1);
}

TEST_F(OfflineGameRulesCrashes, AnIndestructibleObstacleSetsTheRevivePosition) {
    ObstacleController* wall = Obstacle("Wall", {0, 0, 20}, true);
    // The line runs along x = 3 from z = -10 to z = 30, so it passes the runner. The revive
    // position is the point on it level with the runner: x comes from the line, z from where the
    // runner was hit.
    RespawnLine(*wall, {3, 0, -10}, {3, 0, 30});
    Front(wall->gameObject());
    EXPECT_NEAR(rules->revivePosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(rules->revivePosition().z, runner->transform().position().z, 0.05f);
}

TEST_F(OfflineGameRulesCrashes, TwoScrapesInsideTheWindowLose) {
    struct Case {
        float gap;
        int losses;
    };
    // The window closes between 1.9 and 2.1 seconds. At 1.9 the second scrape loses, leaving 2 - 1
    // = 1 bump; at 2.1 it counts as a fresh first scrape, so both bump and nobody loses.
    for (const Case& c : {Case{1.9f, 1}, Case{2.1f, 0}}) {
        SCOPED_TRACE(c.gap);
        Revive();
        // Longer than either gap, so no window from the case before is still open when the first
        // scrape lands.
        Seconds(2.5f);
        events.Clear();
        rig->ClearCalls();
        // Contacts are broadcast by hand, so the runner may leave the car behind during the gap
        // and still scrape it a second time.
        ObstacleController* car = Obstacle("Car", runner->transform().position() + engine::Vector3{3, 0, 0});
        Side(car->gameObject());
        EXPECT_EQ(rules->sideCrashCount(), 1);
        Seconds(c.gap);
        Side(car->gameObject());
        EXPECT_EQ(Losses(), c.losses);
        EXPECT_EQ(rig->CountOf("Crash"), 2 - c.losses) << "a losing scrape plays the cut-scene, no bump";
        world.DestroyImmediate(&car->gameObject());
    }
}

TEST_F(OfflineGameRulesCrashes, AScrapeBumpsTowardTheSignOfTheRelativeVelocity) {
    struct Case {
        float relativeX;
        float side;
    };
    engine::GameObject* wall = Box("Wall", {3, 1, 5}, {1, 2, 10});
    // Only the sign matters, not the size: 2.0 gives 1, -0.5 gives a full -1, and zero counts as
    // positive.
    for (const Case& c : {Case{2.0f, 1.0f}, Case{0.0f, 1.0f}, Case{-0.5f, -1.0f}}) {
        SCOPED_TRACE(c.relativeX);
        Side(*wall, c.relativeX);
        EXPECT_FLOAT_EQ(rig->lastSideImpact(), c.side);
        EXPECT_FLOAT_EQ(rig->lastForwardImpact(), 0.0f);
    }
    EXPECT_EQ(rules->sideCrashCount(), 0) << "contacts without an obstacle are not counted";
    EXPECT_EQ(Losses(), 0);
}

TEST_F(OfflineGameRulesCrashes, LandingOnADeadlyFloorLosesOnlyALivingRunner) {
    ObstacleController* spikes = Obstacle("Spikes", {0, 0, 20});
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, &spikes->gameObject());
    EXPECT_EQ(Losses(), 0) << "not kill-on-walk-over";
    // Same floor, same broadcast as before; the flag alone turns the landing into a loss.
    spikes->SetKillOnWalkOver(true);
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, &spikes->gameObject());
    EXPECT_EQ(Losses(), 1);
    EXPECT_FLOAT_EQ(rig->lastForwardImpact(), -3.5f);
    EXPECT_FLOAT_EQ(rig->lastSideImpact(), 0.0f);
    // The runner is dead after the landing above, so a third broadcast must leave the count at 1.
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, &spikes->gameObject());
    EXPECT_EQ(Losses(), 1) << "already lost";
}

TEST_F(OfflineGameRulesCrashes, ReviveStepsPastARowOfIndestructibleObstacles) {
    // Walls 10 units apart down the middle lane, each with its respawn point 5 units ahead of the
    // next: the runner hops from one to the next until the ray is free.
    for (int i = 0; i < 4; ++i) {
        const float z = 20.0f + 10.0f * static_cast<float>(i);
        ObstacleController* wall = Obstacle("Wall" + std::to_string(i), {0, 0, z}, true);
        // The line is only 0.01 long, so whichever point on it is picked, the runner lands at z +
        // 5 within the tolerance checked below. From walls at 20, 30, 40 and 50 the hops end at
        // 25, 35, 45 and 55.
        RespawnLine(*wall, {0, 0, z + 5.0f}, {0, 0, z + 5.01f});
    }
    ObstacleController* crate = Obstacle("Crate", {3, 0, 10});
    // A Ref reads as null once its object is destroyed, where the raw pointer would dangle after
    // the revive clears the crate.
    const engine::Ref<ObstacleController> crateRef(crate);
    // Losing first makes the runner dead and its capsule a trigger, so the checks below show that
    // the revive undoes both.
    Messenger::Broadcast<>(GameState::Lose);
    events.Clear();
    Revive();
    // Four walls: four hops, then a free pass.
    EXPECT_EQ(spawner()->deleteRadii.size(), 5u);
    EXPECT_NEAR(runner->transform().position().z, 55.0f, 0.05f);
    EXPECT_EQ(crateRef.Get(), nullptr) << "destructible obstacles near the runner are cleared";
    // The stored position is used up by the revive; left in place, it would steer a later one.
    EXPECT_EQ(rules->revivePosition(), engine::Vec3::zero);
    EXPECT_FALSE(runner->isDead());
    EXPECT_FALSE(runner->gameObject().GetComponentInChildren<engine::CapsuleCollider>()->isTrigger());
    EXPECT_EQ(events.heard(), std::vector<std::string>{"InGame"});
}

TEST_F(OfflineGameRulesCrashes, TheClearingSearchEndsAfter101Passes) {
    // An indestructible wall whose respawn point lies behind itself keeps the ray blocked.
    ObstacleController* wall = Obstacle("Wall", {0, 0, 20}, true);
    // Each pass puts the runner back at about z = 0, with the wall at 20 still ahead. Nothing in
    // the scene ends the search, so the limit on passes has to.
    RespawnLine(*wall, {0, 0, 0}, {0, 0, 0.01f});
    Revive();
    EXPECT_EQ(spawner()->deleteRadii.size(), 101u);
    EXPECT_EQ(spawner()->deleteRadii.front(), 50.0f);
}

TEST_F(OfflineGameRulesCrashes, AReviveReturnsToTheLastIndestructibleHit) {
    ObstacleController* wall = Obstacle("Wall", {0, 0, 20}, true);
    RespawnLine(*wall, {3, 0, 0}, {3, 0, 200});
    Front(wall->gameObject());
    // Copied before the revive, which resets the stored position to zero.
    const engine::Vector3 kept = rules->revivePosition();
    Revive();
    EXPECT_NEAR(runner->transform().position().z, kept.z, 0.05f);
    EXPECT_EQ(rules->sideCrashCount(), 0);
}

TEST_F(OfflineGameRulesCrashes, AWornBoardTakesEveryHitUntilItEnds) {
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardEquipped);
    EXPECT_TRUE(HandlersPresent().empty());
    EXPECT_FLOAT_EQ(rules->boardsUsed(), 1.0f);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardOver);
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Side", "Grounded"}));
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::SuperBoardEquipped);
    EXPECT_TRUE(HandlersPresent().empty());
    // The phase changes while the board is worn. The handlers that return are chosen when the
    // board ends, not remembered from when it was put on, so the tutorial pair comes back.
    SetTutorialPhase(TutorialPhase::Crouch);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardOver);
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"FrontTutorial", "SideTutorial", "Grounded"}));
}

TEST_F(OfflineGameRulesCrashes, ABalanceSectionEndingUnderABoardSubscribesTheSideHandlerOnce) {
    // The order is the point: the balance section drops the side handler, the board drops the
    // others, and then the section ends while the board is still worn. Both endings have a reason
    // to restore the side handler, yet it may join only once.
    Messenger::Broadcast<>(TovoEvent::BalanceSectionEvents::BalanceStart);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardEquipped);
    Messenger::Broadcast<>(TovoEvent::BalanceSectionEvents::BalanceEnd);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardOver);
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Side", "Grounded"}));
    // One scrape is one count: a doubled handler would lose the run here.
    Side(Obstacle("Car", {3, 0, 5})->gameObject());
    EXPECT_EQ(rules->sideCrashCount(), 1);
    EXPECT_EQ(Losses(), 0);
}

TEST_F(OfflineGameRulesCrashes, TheSkateParkRemovesAndRestoresTheThreeHandlers) {
    for (const ID id : {TovoEvent::CollisionEvents::Front, TovoEvent::CollisionEvents::Side,
                        TovoEvent::CharacterEvents::Grounded}) {
        rules->RemoveListener(id);
    }
    rules->RemoveListener(TovoEvent::GameStateEvents::Lose);
    EXPECT_TRUE(HandlersPresent().empty());
    // The second round adds handlers that are already present. Each must still be heard once, so
    // adding has to be repeatable without doubling.
    for (int twice = 0; twice < 2; ++twice) {
        for (const ID id : {TovoEvent::CollisionEvents::Front, TovoEvent::CollisionEvents::Side,
                            TovoEvent::CharacterEvents::Grounded}) {
            rules->AddListener(id);
        }
    }
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Side", "Grounded"}));
}

TEST_F(OfflineGameRulesCrashes, ABalanceSectionSlowsTheRunAndIgnoresScrapes) {
    // Different from the curve's constant 10, so a getter that left its argument alone would be
    // noticed. In the section the result is 10 * 0.75 = 7.5.
    float speed = 20.0f;
    Messenger::Broadcast<>(TovoEvent::BalanceSectionEvents::BalanceStart);
    runner->SpeedGetter()(speed);
    EXPECT_FLOAT_EQ(speed, 10.0f * 0.75f) << "the speed curve's 10, slowed";
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Grounded"}));
    Messenger::Broadcast<>(TovoEvent::BalanceSectionEvents::BalanceEnd);
    speed = 20.0f;
    runner->SpeedGetter()(speed);
    EXPECT_FLOAT_EQ(speed, 10.0f);
    EXPECT_EQ(HandlersPresent(), (std::vector<std::string>{"Front", "Side", "Grounded"}));
}

}  // namespace
}  // namespace test
