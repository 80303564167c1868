/*
 * Tests obstacles that turn a jump request into a special jump when the runner is in the middle
 * lane and on the ground. Entering an obstacle's trigger makes it listen for the AttemptToJump
 * message. A custom jump then fires the rig's trigger, blocks the motor's own jump and runs a
 * routine that follows the animator state. The tests play the part of physics and of the animator
 * graph: they call the trigger methods themselves and switch states with Play. Requests made
 * during a running jump are carried over for a short time.
 */
#include "track/obstacles/custom_jump_obstacle.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/register_animation_types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/obstacles/moving_obstacle_fixture.h"
#include "track/registry_fixture.h"

namespace {

// The runner's rig animator: running, or in the 1 s state "Jump 1".
constexpr const char* kRigGraph = R"({
  "parameters": [{"name": "CustomJump", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Corre",
    "states": [{"name": "Corre"}, {"name": "Jump 1", "length": 1}]}]})";

// A grounded runner in the middle lane whose rig plays a test graph, and special-jump
// obstacles with a collider each.
class SpecialJump : public test::MovingObstacleTest {
protected:
    SpecialJump() {
        engine::RegisterAnimationTypes();
        // The graph has no transitions, so CustomJump does not start "Jump 1" by itself and stays
        // set until a test resets it. Each test moves between the two states with Play.
        controller = engine::AnimatorController::FromText("Animators/Rig", kRigGraph);
        animator = world.CreateGameObject("RigAnimator")->AddComponent<engine::Animator>();
        animator->SetController(controller.get());
        rig->SetAnimator(animator);
        rig->SetGroundState(1.0f);
        Steps(3);
    }
    CustomJumpObstacle* Obstacle(const char* name) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition({0, 0, 300});
        auto* collider = object->AddComponent<engine::BoxCollider>();
        auto* obstacle = object->AddComponent<CustomJumpObstacle>();
        // The obstacle gets its own collider through its field, the same one that ColliderOf
        // returns, so a test can watch it being switched off and on.
        test::SetField(*obstacle, "col", engine::Ref<engine::Collider>(collider));
        return obstacle;
    }
    engine::CapsuleCollider& RunnerCollider() const { return *runner->gameObject().GetComponent<engine::CapsuleCollider>(); }
    static void AttemptToJump() { Messenger::Broadcast<>(TovoEvent::CharacterEvents::AttemptToJump); }
    static engine::Collider& ColliderOf(const CustomJumpObstacle& obstacle) {
        return *obstacle.gameObject().GetComponent<engine::BoxCollider>();
    }
    // Whether the motor's jump is blocked: a blocked jump reports success and does nothing.
    bool JumpBlocked() {
        // This probe has a side effect: when the jump is not blocked, the motor really starts
        // jumping. Call it after any check that needs the runner on the ground.
        const bool jumped = motor->Jump(0.0f);
        return jumped && !motor->isJump();
    }
    // Frames of 0.1 s: the rig animator's clock moves on by as much.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.1);
    }

    std::unique_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
};

TEST_F(SpecialJump, AJumpInTheMiddleLaneOnTheGroundBecomesACustomJump) {
    struct Case {
        const char* name;
        float lane;
        float groundState;
        bool custom;
    };
    const Case cases[] = {{"middle lane, grounded", 0, 1, true},
                          {"right lane", 1, 1, false},
                          {"in the air", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomJumpObstacle* obstacle = Obstacle("Fence");
        runner->SetCurrentLane(c.lane);
        Steps(1);
        // Lane and ground state are both needed for a custom jump, so each failing case breaks
        // just one of them.
        rig->SetGroundState(c.groundState);  // after the step, which writes the motor's state
        obstacle->OnTriggerEnter(RunnerCollider());
        EXPECT_TRUE(obstacle->listening());
        AttemptToJump();
        EXPECT_EQ(animator->GetBool("CustomJump"), c.custom);
        EXPECT_EQ(JumpBlocked(), c.custom);
        EXPECT_TRUE(obstacle->customJumpRunning()) << "the end-of-jump routine runs in every case";
        animator->Play("Jump 1");
        // Twelve frames make 1.2 s, longer than the 1 s state. The routine ends once the animator
        // has left "Jump 1", so the switch to "Corre" needs a further frame to be noticed.
        Frames(12);
        animator->Play("Corre");
        Frames(1);
        EXPECT_FALSE(obstacle->customJumpRunning());
        EXPECT_FALSE(obstacle->listening());
        // No transition consumes the trigger. Left set, it would make the next case look like a
        // custom jump.
        animator->ResetTrigger("CustomJump");
        // The old obstacle is removed, with a step to complete the removal, so that it cannot
        // answer the next case's jump request.
        world.Destroy(&obstacle->gameObject());
        Steps(1);
    }
}

TEST_F(SpecialJump, TheColliderIsOffDuringTheJumpUntilLateInTheState) {
    CustomJumpObstacle* obstacle = Obstacle("Fence");
    Steps(1);
    obstacle->OnTriggerEnter(RunnerCollider());
    AttemptToJump();
    animator->Play("Jump 1");
    // Frame counts add up over the cases: 1, 5 and 9 frames of 0.1 s in a 1 s state give the
    // normalised times.
    struct Case {
        int frames;
        bool enabled;
    };
    // Normalised times 0.1 (not yet handled), 0.5 (off), 0.9 (on again).
    const Case cases[] = {{1, true}, {4, false}, {4, true}};
    for (const Case& c : cases) {
        Frames(c.frames);
        SCOPED_TRACE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
        EXPECT_EQ(ColliderOf(*obstacle).enabled(), c.enabled);
    }
    animator->Play("Corre");
    Frames(1);
    EXPECT_FALSE(JumpBlocked()) << "the block is cleared when the state is left";
    EXPECT_FALSE(obstacle->listening());
}

TEST_F(SpecialJump, AJumpAskedForDuringACustomJumpIsCarriedToTheNextObstacleForHalfASecond) {
    CustomJumpObstacle* first = Obstacle("First");
    CustomJumpObstacle* second = Obstacle("Second");
    Steps(1);
    first->OnTriggerEnter(RunnerCollider());
    AttemptToJump();
    animator->Play("Jump 1");
    Frames(1);
    AttemptToJump();
    // The second obstacle reports the carried jump although the runner has not entered it yet.
    EXPECT_TRUE(second->carriedJump());
    Frames(2);
    // The runner enters 0.2 s after the request, inside the half second for which it is kept.
    second->OnTriggerEnter(RunnerCollider());
    Frames(2);
    EXPECT_FALSE(second->customJumpRunning()) << "waits for the running jump to end";
    // Clears the trigger set by the first jump, so that finding it set again below proves the
    // second obstacle fired it.
    animator->ResetTrigger("CustomJump");
    animator->Play("Corre");
    Frames(1);
    EXPECT_FALSE(first->customJumpRunning());
    EXPECT_TRUE(second->customJumpRunning()) << "the carried jump starts at once";
    EXPECT_TRUE(animator->GetBool("CustomJump"));
    EXPECT_FALSE(second->carriedJump());
}

TEST_F(SpecialJump, ACarriedJumpIsForgottenAfterHalfASecond) {
    CustomJumpObstacle* first = Obstacle("First");
    Steps(1);
    first->OnTriggerEnter(RunnerCollider());
    AttemptToJump();
    animator->Play("Jump 1");
    Frames(1);
    AttemptToJump();
    EXPECT_TRUE(first->carriedJump());
    // Four frames reach 0.4 s and two more reach 0.6 s. The checks stay clear of the 0.5 s limit
    // itself, where rounding in the summed frame times could decide the result.
    Frames(4);
    EXPECT_TRUE(first->carriedJump());
    Frames(2);
    EXPECT_FALSE(first->carriedJump());
}

TEST_F(SpecialJump, AFrontCollisionOrLeavingWithoutAJumpEndsTheSubscriptions) {
    CustomJumpObstacle* obstacle = Obstacle("Fence");
    Steps(1);
    obstacle->OnTriggerEnter(RunnerCollider());
    obstacle->OnTriggerExit(RunnerCollider());
    EXPECT_FALSE(obstacle->listening()) << "left without a custom jump";
    obstacle->OnTriggerEnter(RunnerCollider());
    AttemptToJump();
    // Leaving the trigger does not end a custom jump, because the obstacle still has to follow it
    // to its end. The front collision below is what stops it early, dropping both the
    // subscriptions and the block.
    obstacle->OnTriggerExit(RunnerCollider());
    EXPECT_TRUE(obstacle->listening()) << "kept while the custom jump runs";
    EXPECT_TRUE(JumpBlocked());
    Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, engine::Collision{});
    EXPECT_FALSE(obstacle->listening());
    // This check comes last because an unblocked probe starts a real jump.
    EXPECT_FALSE(JumpBlocked());
}

}  // namespace
