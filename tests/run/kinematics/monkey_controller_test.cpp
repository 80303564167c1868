#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "run/kinematics/kinematics_fixture.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"

namespace {

using engine::Vector3;
using Movement = MonkeyController::MonkeyMovement;

class MonkeyTest : public test::KinematicsTest {
protected:
    void SetUp() override {
        SetUpRun();
        Run();
        Steps(50);
        ASSERT_NE(SpawnMonkey(), nullptr);
        Steps(1);
    }
    // Frames of one physics step each until the predicate holds; the frames taken.
    template <class Predicate>
    int StepUntil(Predicate done, int limit = 2000) {
        int frames = 0;
        while (!done() && frames < limit) {
            Steps(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(MonkeyTest, AChaseStartsBehindTheRunnerOnItsTargetLaneAtItsHeight) {
    EXPECT_EQ(monkey->target(), runner) << "the current rules' runner";
    ASSERT_TRUE(runner->MoveRight());
    monkey->FallowTarget();
    EXPECT_TRUE(monkey->isFollowing());
    KinematicRigidbodyCharacterMotor* own = monkey->motor();
    EXPECT_NEAR(own->currentDistance(), runner->currentDistance() - 7.0f, 1e-4f);
    const Vector3 expected = path->GetPosition(own->currentDistance(), motor->targetLane(), true, false);
    EXPECT_NEAR(monkey->transform().position().x, expected.x, 1e-4f) << "the target lane as a world offset";
    EXPECT_NEAR(monkey->transform().position().z, expected.z, 1e-4f);
    EXPECT_NEAR(monkey->transform().position().y, Position().y, 1e-4f);
    EXPECT_TRUE(own->advancing());
    EXPECT_TRUE(monkey->animator()->GetBool(MonkeyController::kIsRun));
}

TEST_F(MonkeyTest, FallowTargetWhileChasingOnlyRestartsTheChasePhase) {
    monkey->FallowTarget();
    Steps(30);
    const float distance = monkey->motor()->currentDistance();
    const Vector3 position = monkey->transform().position();
    ASSERT_GT(monkey->fallowTimer(), 0.5f);
    monkey->FallowTarget();
    EXPECT_FLOAT_EQ(monkey->fallowTimer(), 0.0f);
    EXPECT_EQ(monkey->motor()->currentDistance(), distance);
    EXPECT_EQ(monkey->transform().position(), position);
}

TEST_F(MonkeyTest, ItCatchesUpKeepsCloseThenFallsBackAndLeaves) {
    int completed = 0;
    const int key = 0;
    monkey->AddOnFallowCompleted(Callback<>::Bind(&key, [&completed] { ++completed; }));
    monkey->FallowTarget();
    Steps(2);
    EXPECT_NEAR(monkey->motor()->currentSpeed(), 1.5f * kRunnerSpeed, 1e-4f) << "beyond the near gap: faster";
    StepUntil([&] { return Gap() <= 2.5f; });
    Steps(5);
    EXPECT_NEAR(monkey->motor()->currentSpeed(), kRunnerSpeed, 1e-4f) << "close: the runner's speed";
    StepUntil([&] { return monkey->fallowTimer() >= 4.0f; });
    Steps(2);
    EXPECT_NEAR(monkey->motor()->currentSpeed(), 0.5f * kRunnerSpeed, 1e-4f) << "falling back at half speed";
    EXPECT_EQ(completed, 0);
    StepUntil([&] { return !monkey->isFollowing(); });
    EXPECT_FALSE(monkey->isFollowing());
    EXPECT_GE(Gap(), 7.0f - 0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(monkey->motor()->advancing());
    EXPECT_FALSE(monkey->animator()->GetBool(MonkeyController::kIsRun));
    EXPECT_FALSE(monkey->gameObject().activeSelf()) << "gone until the next chase";
}

TEST_F(MonkeyTest, TheRunnersActionsAreRepeatedAFifthOfASecondLater) {
    monkey->FallowTarget();
    StepUntil([&] { return Gap() <= 3.0f; });
    ASSERT_TRUE(runner->MoveRight());
    Steps(1);
    ASSERT_EQ(monkey->actions().size(), 1u);
    EXPECT_EQ(monkey->actions()[0].action, Movement::MoveRight);
    ASSERT_TRUE(runner->Jump(true));
    Steps(1);
    ASSERT_EQ(monkey->actions().size(), 2u);
    EXPECT_EQ(monkey->actions()[1].action, Movement::Jump);
    EXPECT_NEAR(monkey->actions()[1].dataExtra, runner->velocity().y, 1.0f) << "the runner's vertical speed";
    const float laneBefore = monkey->motor()->targetLane();
    Steps(8);
    EXPECT_EQ(monkey->motor()->targetLane(), laneBefore) << "not before 0.2 s";
    Steps(2);
    EXPECT_EQ(monkey->motor()->targetLane(), motor->targetLane()) << "lane change repeated";
    Steps(1);
    EXPECT_TRUE(monkey->animator()->GetBool(MonkeyController::kJump));
    EXPECT_FALSE(monkey->motor()->allowJump()) << "one copy per runner jump";
    StepUntil([&] { return motor->isGrounded() && !motor->isJump(); });
    Steps(1);
    EXPECT_TRUE(monkey->motor()->allowJump()) << "allowed again once the runner landed";
    EXPECT_FALSE(monkey->animator()->GetBool(MonkeyController::kJump));
}

TEST_F(MonkeyTest, TwoLaneChangesAreRepeatedOneAfterTheOther) {
    monkey->FallowTarget();
    StepUntil([&] { return Gap() <= 3.0f; });
    const float start = monkey->motor()->targetLane();
    ASSERT_TRUE(runner->MoveLeft());
    Steps(1);
    ASSERT_TRUE(runner->MoveLeft());
    Steps(1);
    EXPECT_EQ(monkey->actions().size(), 1u) << "one pending per kind";
    StepUntil([&] { return monkey->motor()->targetLane() != start; });
    EXPECT_EQ(monkey->motor()->targetLane(), start - 1.0f);
    const int frames = StepUntil([&] { return monkey->motor()->targetLane() == start - 2.0f; }, 100);
    EXPECT_GE(frames, 9) << "the second one 0.2 s after it was queued";
    EXPECT_LE(frames, 12);
}

TEST_F(MonkeyTest, ACrouchIsRepeatedOnceUntilTheRunnerStands) {
    monkey->FallowTarget();
    StepUntil([&] { return Gap() <= 3.0f; });
    ASSERT_TRUE(runner->Crouch());
    Steps(12);
    EXPECT_TRUE(monkey->motor()->isCrouching());
    EXPECT_FALSE(monkey->motor()->allowCrouch());
    StepUntil([&] { return !runner->isCrouching(); });
    Steps(1);
    EXPECT_TRUE(monkey->motor()->allowCrouch());
}

TEST_F(MonkeyTest, OnlyAHardFrontCrashSendsTheMonkeyAway) {
    struct Case {
        float forwardCrash;
        bool stays;
    };
    monkey->FallowTarget();
    int completed = 0;
    const int key = 0;
    monkey->AddOnFallowCompleted(Callback<>::Bind(&key, [&completed] { ++completed; }));
    for (const Case c : {Case{-2.0f, true}, Case{-3.0f, true}, Case{-5.5f, false}}) {
        RunnerAnimator()->SetFloat(MonkeyController::kForwardCrash, c.forwardCrash);
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
        EXPECT_EQ(monkey->isFollowing(), c.stays) << c.forwardCrash;
        EXPECT_EQ(monkey->gameObject().activeSelf(), c.stays) << c.forwardCrash;
        EXPECT_EQ(completed, c.stays ? 0 : 1) << c.forwardCrash;
    }
    EXPECT_FLOAT_EQ(monkey->fallowTimer(), 4.0f);
}

TEST_F(MonkeyTest, ContactsAgainstItsRunMakeItIgnoreThatColliderForGood) {
    monkey->FallowTarget();
    Steps(5);
    ASSERT_GT(monkey->motor()->velocity().z, 1.0f);
    engine::GameObject* crate = Box("Crate", monkey->transform().position() + Vector3(0, 1, 1), {1, 1, 1});
    engine::GameObject* roof = Box("Roof", monkey->transform().position() + Vector3(0, 3, 0), {1, 1, 1});
    const auto contact = [this](engine::GameObject* other, const Vector3& normal) {
        engine::Collision record;
        record.contacts.push_back({Vector3(0.0f), normal, monkey->motor()->collider(),
                                   other->GetComponent<engine::BoxCollider>(), 0.0f});
        return record;
    };
    monkey->OnCollisionEnter(contact(crate, {0, 0, -1}));
    monkey->OnCollisionEnter(contact(roof, {0, -1, 0}));
    engine::Physics& physics = world.physics();
    EXPECT_TRUE(physics.GetIgnoreCollision(*monkey->motor()->collider(), *crate->GetComponent<engine::BoxCollider>()));
    EXPECT_FALSE(physics.GetIgnoreCollision(*monkey->motor()->collider(), *roof->GetComponent<engine::BoxCollider>()))
        << "a ceiling contact is not run through";
}

TEST_F(MonkeyTest, ACopyIsQueuedOnlyWhenNoneOfItsKindIsPending) {
    monkey->AddAction(Movement::Crouch, 0.0f);
    monkey->AddAction(Movement::Crouch, 0.0f);
    monkey->AddAction(Movement::Jump, 7.0f);
    ASSERT_EQ(monkey->actions().size(), 2u);
    EXPECT_FLOAT_EQ(monkey->actions()[1].dataExtra, 7.0f);
    EXPECT_FLOAT_EQ(monkey->actions()[0].time, monkey->actions()[1].time);
    monkey->NotFallowTarget();
    EXPECT_TRUE(monkey->actions().empty());
}

}  // namespace
