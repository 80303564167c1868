/*
 * Drives a protection trigger by calling its enter and exit handlers directly and by broadcasting
 * the hits and board events it listens for, then reads the effect on the runner. While the runner
 * is inside, a front hit reverses the speed and a side hit makes the rig crash and sends the
 * runner back a lane. Leaving takes the reversal out again, and so does destroying the trigger.
 */
#include "track/tutorial/prevent_lose_trigger.h"

#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/runner_fixture.h"
#include "track/register_types.h"

namespace {

// A runner whose speed chain sets 10, as its speed curve would, and a protection trigger; the
// test moves the runner's collider in and out of it.
class PreventLose : public test::RunnerTest {
protected:
    // The runner has to be spawned first, since the tag, the speed entry and the collider all hang
    // on it. The speed source is the first entry of the chain; a reversal comes on top of it.
    PreventLose() {
        SpawnRunner();
        runner->gameObject().SetTag("Player");
        auto* curve = runner->gameObject().AddComponent<test::SpeedSource>();
        runner->AddSpeedGetter(curve->OverwriteEntry());
        trigger = world.CreateGameObject("Trigger")->AddComponent<PreventLoseTrigger>();
        collider = runner->gameObject().GetComponent<engine::CapsuleCollider>();
    }

    void Enter() { trigger->OnTriggerEnter(*collider); }
    void Exit() { trigger->OnTriggerExit(*collider); }
    // An empty collision is enough for a front hit, as these tests look at the speed alone.
    static void Front() { Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, engine::Collision{}); }
    // Sets only the sideways part of the relative velocity, whose sign picks the side of the
    // crash.
    static void Side(float relativeX) {
        engine::Collision collision;
        collision.relativeVelocity = {relativeX, 0.0f, 0.0f};
        Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, collision);
    }
    static void Board(std::uint32_t id) { Messenger::Broadcast<>(id); }

    PreventLoseTrigger* trigger = nullptr;
    engine::CapsuleCollider* collider = nullptr;
};

TEST_F(PreventLose, AFrontHitInsideReversesTheSpeedOnceAndLeavingRestoresIt) {
    Front();
    EXPECT_EQ(runner->currentSpeed(), 10.0f) << "idle before the runner enters";
    Enter();
    EXPECT_EQ(trigger->character(), runner);
    Front();
    EXPECT_EQ(runner->currentSpeed(), -10.0f);
    Front();
    EXPECT_EQ(runner->currentSpeed(), -10.0f) << "the reversal is not added twice";
    // The speed source and one reversal. A reversal added per hit would make three entries after
    // two hits.
    EXPECT_EQ(runner->SpeedGetter().size(), 2u);
    Exit();
    EXPECT_EQ(runner->currentSpeed(), 10.0f);
    EXPECT_FALSE(trigger->added());
    EXPECT_EQ(trigger->character(), nullptr);
    Front();
    EXPECT_EQ(runner->currentSpeed(), 10.0f) << "disarmed once outside";
    Enter();
    Front();
    EXPECT_EQ(runner->currentSpeed(), -10.0f) << "armed again on the next entry";
}

TEST_F(PreventLose, ASideHitCrashesTowardTheRelativeVelocityAndBouncesToTheLastLane) {
    // Zero counts as the positive side: 2 and 0 both give 1, and -2 gives -1.
    const struct Case {
        float relativeX;
        float side;
    } cases[] = {{2.0f, 1.0f}, {0.0f, 1.0f}, {-2.0f, -1.0f}};
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relativeX);
        rig->ClearCalls();
        // The hit of the previous case moved the runner to another lane, so each case starts again
        // from lane 1 with cleared calls.
        runner->SetCurrentLane(1.0f);
        // Read before the hit, so the expected lane does not depend on what the hit does to the
        // motor.
        const int lastLane = motor->lastLane();
        Side(c.relativeX);
        EXPECT_EQ(rig->CountOf("Crash"), 1);
        EXPECT_EQ(rig->lastSideImpact(), c.side);
        EXPECT_EQ(rig->lastForwardImpact(), 0.0f);
        EXPECT_EQ(rig->CountOf("PlayLaneSwitchAnimation"), 1);
        EXPECT_EQ(runner->currentLane(), static_cast<float>(lastLane)) << "back to the last lane";
    }
    // Three side hits later the speed is still that of the source: they add no reversal.
    EXPECT_EQ(runner->currentSpeed(), 10.0f);
}

TEST_F(PreventLose, ABoardDisarmsTheHitsButLeavesAnAddedReversalUntilTheRunnerLeaves) {
    // One fixture serves all three events. Each round ends with Exit, which removes the reversal,
    // so the next Enter starts from a speed of 10. BoardOver disarms just as equipping does.
    for (const std::uint32_t board :
         {TovoEvent::PowerUpEvents::BoardEquipped, TovoEvent::PowerUpEvents::SuperBoardEquipped,
          TovoEvent::PowerUpEvents::BoardOver}) {
        SCOPED_TRACE(board);
        Enter();
        Front();
        Board(board);
        // Disarming concerns later hits; the reversal from the front hit stays in the chain until
        // Exit.
        EXPECT_EQ(runner->currentSpeed(), -10.0f);
        rig->ClearCalls();
        Side(1.0f);
        EXPECT_EQ(rig->CountOf("Crash"), 0);
        Exit();
        EXPECT_EQ(runner->currentSpeed(), 10.0f);
    }
}

TEST_F(PreventLose, OnlyAPlayerColliderLeavingDisarmsIt) {
    Enter();
    Front();
    engine::GameObject* other = Box("other", {5, 0, 0}, {1, 1, 1});
    // This collider belongs to a box and not to the runner, so its exit must neither restore the
    // speed nor forget the character.
    trigger->OnTriggerExit(*other->GetComponent<engine::Collider>());
    EXPECT_EQ(runner->currentSpeed(), -10.0f);
    EXPECT_EQ(trigger->character(), runner);
}

TEST_F(PreventLose, DestroyingTheTriggerTakesTheReversalOutAndStopsListening) {
    Enter();
    Front();
    trigger->Destroy();
    // Destroy is followed by a step before the results are read, so that the destruction has been
    // carried out.
    world.Step();
    EXPECT_EQ(runner->currentSpeed(), 10.0f);
    EXPECT_EQ(runner->SpeedGetter().size(), 1u);
    // A trigger that still listened would put the reversal back, and the speed would read -10.
    Front();
    EXPECT_EQ(runner->currentSpeed(), 10.0f);
}

TEST_F(PreventLose, AColliderWithoutARunnerAboveItArmsNothing) {
    engine::GameObject* other = Box("other", {5, 0, 0}, {1, 1, 1});
    // The entering object has no runner, so no character is stored and the front hit that follows
    // leaves the speed alone.
    trigger->OnTriggerEnter(*other->GetComponent<engine::Collider>());
    EXPECT_EQ(trigger->character(), nullptr);
    Front();
    EXPECT_EQ(runner->currentSpeed(), 10.0f);
}

}  // namespace
