/*
 * Checks state behaviours that move the runner or its animated body: speed and lane-switch curves,
 * the mission jump, the pulls toward camera and crocodile, the wall corrector and ground keeping.
 * No state machine runs them; each test calls enter, update and exit itself. Behaviours that
 * depend on time need a world step before each update, because the step sets the frame time they
 * read. Expected positions follow from the boxes and curves that each test sets up.
 */
#include <gtest/gtest.h>

#include "character/behaviours/animation_state_character_velocity_interpolation.h"
#include "character/behaviours/keep_character_on_ground_level.h"
#include "character/behaviours/mission_completed_jump.h"
#include "character/behaviours/move_character_to_camera.h"
#include "character/behaviours/move_character_to_crocodile.h"
#include "character/behaviours/prevent_z_clipping.h"
#include "character/behaviours/prevent_z_monobehaviour.h"
#include "character/effects/camera_shake_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/layers.h"
#include "run/camera/camera_controller.h"
#include "run/runner/runner_fixture.h"

namespace {

using engine::Vector3;

// The runner template on a straight street, and animators on objects of their own (a body
// with a "Hips" bone) whose behaviours are called as the animator would call them.
class RunnerBehaviours : public test::RunnerTest {
protected:
    // Raises the frame-time cap so that single long steps, such as the 0.5 s one in the smooth
    // ground test, count in full.
    RunnerBehaviours() { world.time().maximumDeltaTime = 10.0; }

    // The position is set after parenting and is meant in world space, so it holds under a runner
    // too. The humanBones entry ties the Hips bone to the child of that name, which is how
    // GetBoneTransform finds it.
    engine::Animator* Body(const Vector3& position, engine::Transform* parent = nullptr) {
        engine::GameObject* body = world.CreateGameObject("Body");
        if (parent) body->transform().SetParent(parent, false);
        body->transform().SetPosition(position);
        engine::GameObject* hips = world.CreateGameObject("Hips");
        hips->transform().SetParent(&body->transform(), false);
        auto* animator = body->AddComponent<engine::Animator>();
        animator->humanBones = {{engine::HumanBodyBones::Hips, "Hips"}};
        return animator;
    }
    // Fills in the normalized time alone, the value at which the velocity behaviour reads its
    // curves.
    static engine::AnimatorStateInfo At(float normalizedTime) {
        engine::AnimatorStateInfo info;
        info.normalizedTime = normalizedTime;
        return info;
    }

    const engine::AnimatorStateInfo info{};
};

// Two velocity states overlap on one motor. The first to enter installs a single entry in the
// speed chain, both may write the lane-switch speed, and the first exit, here that of the second
// state, undoes everything for both.
TEST_F(RunnerBehaviours, OneVelocityStateSteersTheRunnerAndTheFirstToExitEndsIt) {
    Street(200.0f);
    SpawnRunner();
    engine::Animator* animator = Body({0, 0, 0}, &runner->transform());
    // Both are read before any state enters, as the baseline for the multiples and for the return
    // to normal at the end.
    const float origin = motor->laneSwitchVelocity();
    const std::size_t chain = motor->SpeedGetter().size();
    AnimationStateCharacterVelocityInterpolation first;
    first.m_forwardMultiplierInterpolation = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    // Rises from 2 at time 0 to 4 at time 1, so it gives 2 on entry and 3 at the half-way update.
    first.m_sideMultiplierInterpolation = engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 4.0f);
    AnimationStateCharacterVelocityInterpolation second;
    second.m_forwardMultiplierInterpolation = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.1f);
    second.m_sideMultiplierInterpolation = engine::AnimationCurve::Constant(0.0f, 1.0f, 3.0f);

    first.OnStateEnter(*animator, At(0.0f), 0);
    EXPECT_EQ(motor->SpeedGetter().size(), chain + 1);
    EXPECT_FLOAT_EQ(motor->laneSwitchVelocity(), 2.0f * origin);
    motor->SetCurrentSpeed(10.0f);
    EXPECT_FLOAT_EQ(motor->currentSpeed(), 5.0f);

    second.OnStateEnter(*animator, At(0.0f), 0);
    EXPECT_EQ(motor->SpeedGetter().size(), chain + 1) << "a second state installs nothing";
    second.OnStateUpdate(*animator, At(0.5f), 0);
    EXPECT_FLOAT_EQ(motor->laneSwitchVelocity(), 3.0f * origin) << "each writes from its own side curve";
    first.OnStateUpdate(*animator, At(0.5f), 0);
    EXPECT_FLOAT_EQ(motor->laneSwitchVelocity(), 3.0f * origin);
    // 10 times the first state's 0.5 gives 5. Had the second state's 0.1 been in force, the result
    // would be 1.
    motor->SetCurrentSpeed(10.0f);
    EXPECT_FLOAT_EQ(motor->currentSpeed(), 5.0f) << "the installed entry reads the first state's forward multiplier";

    second.OnStateExit(*animator, At(0.6f), 0);
    EXPECT_EQ(motor->SpeedGetter().size(), chain);
    EXPECT_FLOAT_EQ(motor->laneSwitchVelocity(), origin);
    // At 0.9 the first state's curve would give 3.8 times the origin, so an unchanged value shows
    // that its updates no longer reach the motor.
    first.OnStateUpdate(*animator, At(0.9f), 0);
    EXPECT_FLOAT_EQ(motor->laneSwitchVelocity(), origin) << "the steering ended for both";
}

TEST_F(RunnerBehaviours, TheMissionJumpRaisesTheRunner) {
    Street(200.0f);
    SpawnRunner();
    engine::Animator* animator = Body({0, 0, 0}, &runner->transform());
    const float start = Position().y;
    MissionCompletedJump jump;
    jump.OnStateEnter(*animator, info, 0);
    Steps(25);  // 0.5 s at 20 units a second
    // Half a second at that speed is 10 units, so the bound of 5 leaves room and does not pin down
    // the exact height.
    EXPECT_GT(Position().y, start + 5.0f);
}

// Runs the pull in two stretches: 0.18 s in which the body must stay put, then 40 more frames, to
// 0.98 s in all, in which it moves to its end point and the camera shakes once.
TEST_F(RunnerBehaviours, TheCameraPullWaitsAFifthOfASecondAndShakesOnceAfterHalfASecond) {
    Street(200.0f);
    SpawnRunner();
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
    ASSERT_NE(source, nullptr);
    auto* rig = world.Instantiate(*source)->GetComponent<CameraController>();
    engine::Animator* animator = Body({0, 0, 0}, &runner->transform());
    Steps(1);
    MoveCharacterToCamera pull;
    pull.OnStateEnter(*animator, info, 0);
    const Vector3 start = animator->transform().position();
    CameraShakeManager* shaker = rig->cameraShakeManager();
    ASSERT_NE(shaker, nullptr);
    // Shakes are counted against this baseline, taken after the state was entered.
    const std::size_t shakes = shaker->activeShakes().size();
    for (int frame = 0; frame < 9; ++frame) {  // 0.18 s
        world.Step(0.02);
        pull.OnStateUpdate(*animator, info, 0);
    }
    EXPECT_NEAR(engine::Distance(animator->transform().position(), start), 0.0f, 1e-5f);
    for (int frame = 0; frame < 40; ++frame) {
        world.Step(0.02);
        pull.OnStateUpdate(*animator, info, 0);
        // The expectation switches on the behaviour's own clock, so it is checked on every frame.
        // Staying at exactly one afterwards is what proves that the shake does not repeat.
        const bool pastHalf = pull.m_currentTime > MoveCharacterToCamera::kShakeAfter;
        EXPECT_EQ(shaker->activeShakes().size() - shakes, pastHalf ? 1u : 0u) << pull.m_currentTime;
    }
    // The end point is an offset added to the rig's world position, so it is worked out from where
    // the rig is now.
    const Vector3 end = rig->transform().position() + pull.m_localEndPosition;
    EXPECT_NEAR(engine::Distance(animator->transform().position(), end), 0.0f, 1e-3f) << "clamped at the end point";
}

// The target is the box centre plus the local end offset, (0, 1, 5.8). After 0.1 s of the 0.2 s
// move time the body is half way, at (0, 0.5, 2.9). The next step brings the clock to 0.25 s, past
// the limit, so that update moves nothing.
TEST_F(RunnerBehaviours, TheCrocodilePullStopsOnceItsTimeIsUp) {
    Box("Crocodile", {0.0f, 0.0f, 5.8f}, {1.0f, 1.0f, 1.0f});
    engine::Animator* animator = Body({0, 0, 0});
    Steps(1);
    MoveCharacterToCrocodile pull;
    pull.m_localEndPosition = {0.0f, 1.0f, 0.0f};
    pull.m_moveTime = 0.2f;
    pull.OnStateEnter(*animator, info, 0);
    world.Step(0.1);
    pull.OnStateUpdate(*animator, info, 0);
    EXPECT_NEAR(engine::Distance(animator->transform().position(), Vector3(0.0f, 0.5f, 2.9f)), 0.0f, 1e-4f);
    world.Step(0.15);
    pull.OnStateUpdate(*animator, info, 0);
    EXPECT_NEAR(engine::Distance(animator->transform().position(), Vector3(0.0f, 0.5f, 2.9f)), 0.0f, 1e-4f)
        << "past the move time the body stays short of the end";
    pull.OnStateExit(*animator, info, 0);
    // Leaving the state resets the local position to zero, wherever the pull had got to.
    EXPECT_EQ(animator->transform().localPosition(), Vector3(0.0f));
}

TEST_F(RunnerBehaviours, TheWallCorrectorKeepsTheBoneInFrontOfTheWallAndOneCorrectorLives) {
    Box("Wall", {0.0f, 0.0f, 2.5f}, {4.0f, 4.0f, 1.0f});
    engine::Animator* animator = Body({0, 0, 0});
    engine::Transform* hips = animator->GetBoneTransform(engine::HumanBodyBones::Hips);
    ASSERT_NE(hips, nullptr);
    PreventZClipping clipping;
    clipping.m_checkMask = engine::Layers::GetMask({"Obstacle"});
    clipping.OnStateEnter(*animator, info, 0);
    hips->SetLocalPosition({0.0f, 0.0f, 1.5f});
    world.Step();
    EXPECT_NEAR(hips->position().z, 1.0f, 1e-3f) << "pushed back to one unit before the wall at z 2";

    // Enters again without an exit in between. The step that follows lets the replaced corrector
    // disappear before the components are counted.
    clipping.OnStateEnter(*animator, info, 0);
    world.Step();
    std::vector<PreventZMonobehaviour*> correctors;
    animator->gameObject().GetComponents(correctors);
    EXPECT_EQ(correctors.size(), 1u) << "a new entry replaces the old corrector";
    clipping.OnStateExit(*animator, info, 0);
    world.Step();
    // Emptied first, so that pointers from the earlier query cannot be left in the result.
    correctors.clear();
    animator->gameObject().GetComponents(correctors);
    EXPECT_TRUE(correctors.empty());
}

// The ground box has its top at y -2, and one update puts the body there. The probe's furthest
// forward offset is the hips' z plus 0.01: hips at 2 raise it to 2.01, and it stays there when
// they return to 0, even after an exit and a new entry.
TEST_F(RunnerBehaviours, TheBodyKeepsToTheGroundAndTheProbeNeverMovesBack) {
    Box("Ground", {0.0f, -2.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, "Floor");
    engine::Animator* animator = Body({0, 0, 0});
    engine::Transform* hips = animator->GetBoneTransform(engine::HumanBodyBones::Hips);
    KeepCharacterOnGroundLevel keep;
    keep.m_groundMask = engine::Layers::GetMask({"Floor"});
    Steps(1);
    keep.OnStateEnter(*animator, info, 0);
    keep.OnStateUpdate(*animator, info, 0);
    EXPECT_NEAR(animator->transform().position().y, -2.0f, 1e-4f);
    EXPECT_NEAR(keep.m_maxZrelative, 0.01f, 1e-5f);

    hips->SetLocalPosition({0.0f, 0.0f, 2.0f});
    keep.OnStateUpdate(*animator, info, 0);
    EXPECT_NEAR(keep.m_maxZrelative, 2.01f, 1e-4f);
    hips->SetLocalPosition({0.0f, 0.0f, 0.0f});
    keep.OnStateExit(*animator, info, 0);
    keep.OnStateEnter(*animator, info, 0);
    keep.OnStateUpdate(*animator, info, 0);
    EXPECT_NEAR(keep.m_maxZrelative, 2.01f, 1e-4f) << "kept across entries";
}

// Here the ground's top is at y -10. Without smooth one update would drop the body all the way;
// with it the body covers just one unit in this frame.
TEST_F(RunnerBehaviours, SmoothlyTheBodyStepsTowardTheGroundAtTheBlendedSpeed) {
    Box("Ground", {0.0f, -10.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, "Floor");
    engine::Animator* animator = Body({0, 0, 0});
    KeepCharacterOnGroundLevel keep;
    keep.m_groundMask = engine::Layers::GetMask({"Floor"});
    // The check height of 12 is more than the 10-unit gap down to the ground.
    keep.m_checkHeight = 12.0f;
    keep.smooth = true;
    // The two pairs belong together: gaps from 0 to 20 map to speeds from 1 to 3.
    keep.m_distanceThreshold = {0.0f, 20.0f};
    keep.m_distanceMove = {1.0f, 3.0f};
    Steps(1);
    keep.OnStateEnter(*animator, info, 0);
    world.Step(0.5);
    keep.OnStateUpdate(*animator, info, 0);
    // Gap 10 of 20: half way from 1 to 3 units a second, for 0.5 s.
    EXPECT_NEAR(animator->transform().position().y, -1.0f, 1e-4f);
}

}  // namespace
