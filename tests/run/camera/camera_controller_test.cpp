/*
 * Runs the camera rig from its template behind a real runner and compares its position, tilt and
 * field of view with the preset in force. The fixture builds the streets, the runner and the rig,
 * and binds them; each test then steps the physics and reads the camera. The camera holds its
 * height over a remembered floor level, and follows the runner's own height only above a
 * threshold. Events switch presets, to which the offset glides over several frames, so tests
 * either let it settle or measure the glide itself. Steady positions are compared with the
 * runner's position from before the step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "character/effects/camera_shake_manager.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "foundation/events/multiplayer_events.h"
#include "run/camera/camera_controller.h"
#include "run/runner/runner_fixture.h"

namespace {

using engine::Vector3;
constexpr float kTolerance = 1e-4f;

// The scene's camera rig following the runner template on a path of straight streets.
class CameraControllerTest : public test::RunnerTest {
protected:
    // Returns void because the ASSERT macros can only leave a void function. Tests that need other
    // streets build the same scene by hand.
    void SetUpRun(int streets = 4, float length = 250.0f) {
        for (int i = 0; i < streets; ++i) Street(length);
        SpawnRunner();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
        ASSERT_NE(source, nullptr);
        rig = world.Instantiate(*source)->GetComponent<CameraController>();
        ASSERT_NE(rig, nullptr);
        // The rig has to exist by now: this message is how it gets its runner here, where other
        // tests call Initialize directly.
        Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
        Steps(2);
    }
    void Run(float speed = 10.0f) {
        runner->SetCurrentSpeed(speed);
        runner->StartMovement();
    }
    // One physics step; the runner's position the camera followed in it.
    Vector3 Step() {
        // Read before stepping. Read afterwards, it would be one step of travel ahead of what the
        // camera used, about 0.2 at speed 10, far beyond the tolerance.
        const Vector3 followed = Position();
        Steps(1);
        return followed;
    }
    Vector3 Camera() const { return rig->transform().position(); }
    const CameraConfiguration& Preset() const { return rig->currentConfiguration(); }
    // The rig's floor level lies the motor's ground threshold above the surface, so a roof with
    // its top at 5 gives 5 plus that threshold.
    float FloorHeight(float floorTop) const { return floorTop + motor->groundThreshold(); }
    // The steady camera for a followed runner position at lateral x and base height. Along the
    // path it keeps the preset's offset from the runner; on the centre line it is drawn toward
    // the centre point at the runner's distance, which leads the body by at most one step.
    void ExpectCamera(const Vector3& followed, float x, float baseHeight, const std::string& where) const {
        EXPECT_NEAR(Camera().x, x, kTolerance) << where;
        EXPECT_NEAR(Camera().y, baseHeight + Preset().m_targetOffset.y, kTolerance) << where;
        // What is left once the preset's offset is taken off: zero means the camera trails by
        // exactly that offset. Using z alone works because these streets run straight along it.
        const float along = Camera().z - Preset().m_targetOffset.z - followed.z;
        // Exact comparison is fine here, as callers pass the literal 0 for the centre line.
        if (x == 0.0f) {
            EXPECT_GE(along, -kTolerance) << where;
            EXPECT_LE(along, kStepTravel) << where;
        } else {
            EXPECT_NEAR(along, 0.0f, kTolerance) << where;
        }
    }
    // Tied to the default speed of Run(); a test that runs faster needs a wider bound.
    static constexpr float kStepTravel = 10.0f * kStep;

    CameraController* rig = nullptr;
};

TEST_F(CameraControllerTest, OnFlatGroundItKeepsThePresetOffsetOverTheFloorAndItsTilt) {
    SetUpRun();
    ASSERT_TRUE(rig->followCharacter());
    Run();
    Vector3 followed;
    for (int i = 0; i < 250; ++i) followed = Step();
    ExpectCamera(followed, 0.0f, FloorHeight(0.0f), "after five seconds");
    EXPECT_FALSE(rig->snapToCharacterY());
    const Vector3 euler = rig->transform().eulerAngles();
    // DeltaAngle takes the short way round, so an angle read back as 359.9999 counts as almost 0
    // and not as a full turn away.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(euler.x, Preset().m_targetRotation.x), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(euler.y, 0.0f), 0.0f, 1e-3f) << "faces the path";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(euler.z, 0.0f), 0.0f, 1e-3f);
    // The lead on the centre line may be anything up to one step, so it is measured once and then
    // required to stay the same.
    const float lead = Camera().z - followed.z;
    for (int i = 0; i < 20; ++i) {
        followed = Step();
        ASSERT_NEAR(Camera().z - followed.z, lead, kTolerance) << "rigid along the path";
    }
}

TEST_F(CameraControllerTest, BehindAStandingRunnerItKeepsExactlyThePresetOffset) {
    SetUpRun();
    // With no movement there is no lead along the path, so z can be checked as tightly as x and y.
    Steps(250);
    const Vector3 at = Position();
    EXPECT_NEAR(Camera().x, at.x + Preset().m_targetOffset.x, kTolerance);
    EXPECT_NEAR(Camera().y, FloorHeight(0.0f) + Preset().m_targetOffset.y, kTolerance);
    EXPECT_NEAR(Camera().z, at.z + Preset().m_targetOffset.z, kTolerance);
}

TEST_F(CameraControllerTest, AJumpOnFlatGroundDoesNotMoveTheCameraUp) {
    SetUpRun();
    Run();
    for (int i = 0; i < 250; ++i) Step();
    const float steady = Camera().y;
    ASSERT_TRUE(runner->Jump(true));
    // Tracks the peak of the jump, so that the checks after the loop can show it was a real jump
    // and yet stayed under the height threshold. Above that threshold the camera would rightly
    // rise.
    float highest = 0.0f;
    for (int i = 0; i < 80; ++i) {
        Step();
        highest = std::max(highest, Position().y);
        ASSERT_NEAR(Camera().y, steady, kTolerance) << "step " << i;
    }
    EXPECT_GT(highest, 3.0f) << "the runner did jump";
    EXPECT_LT(highest, Preset().m_heightThreshold);
}

TEST_F(CameraControllerTest, ClimbingOntoAHighRoofFollowsTheRunnerThenTheRoof) {
    SetUpRun();
    Run();
    for (int i = 0; i < 100; ++i) Step();
    const float roofTop = 5.0f;
    const float roofStart = Position().z + 10.0f;
    // The box is centred at height 4 and 2 thick, so its top is at 5. It is 200 long and centred
    // 100 past roofStart, so its near edge lies 10 ahead of the runner.
    Box("Roof", {0.0f, roofTop - 1.0f, roofStart + 100.0f}, {9.0f, 2.0f, 200.0f}, "Floor");
    const float ground = Camera().y;
    ASSERT_TRUE(runner->Jump(16.0f, true));
    bool followedRunner = false;
    float risenBeforeLanding = 0.0f;
    // Relies on the jump having already cleared the grounded flag; were it still set, the loop
    // would not run and followedRunner would stay false. The limit of 150 ends the wait if the
    // runner never lands.
    for (int i = 0; i < 150 && !motor->isGrounded(); ++i) {
        Step();
        followedRunner = followedRunner || rig->snapToCharacterY();
        // Overwritten on each step, so it ends as the rise at the moment of landing, before the
        // camera has had time to settle on the roof.
        risenBeforeLanding = Camera().y - ground;
    }
    ASSERT_TRUE(motor->isGrounded());
    EXPECT_NEAR(Position().y, roofTop, 0.05f) << "landed on the roof";
    EXPECT_TRUE(followedRunner) << "above the height threshold the camera follows the runner";
    EXPECT_GT(risenBeforeLanding, 1.0f);
    Vector3 followed;
    // About 60 units at speed 10, so the runner is still on the roof when the camera is checked.
    for (int i = 0; i < 300; ++i) followed = Step();
    EXPECT_FALSE(rig->snapToCharacterY()) << "the roof is the floor again";
    EXPECT_NEAR(rig->floorLevel(), FloorHeight(roofTop), kTolerance);
    ExpectCamera(followed, 0.0f, FloorHeight(roofTop), "on the roof");
}

class CameraUnderCeiling : public CameraControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CameraUnderCeiling, StaysTheCeilingThresholdBelowItEvenInFloorMode) {
    SetUpRun();
    const float bottom = 3.0f;
    // Spans heights 3 to 4 and z from 0 to 300, so the runner stays beneath it for the whole run.
    engine::GameObject* ceiling = Box("Ceiling", {0.0f, bottom + 0.5f, 150.0f}, {9.0f, 1.0f, 300.0f}, "Obstacle");
    // A trigger has to hold the camera down just as a solid collider does, hence the two runs of
    // this test.
    ceiling->GetComponent<engine::BoxCollider>()->SetIsTrigger(GetParam());
    Run();
    Vector3 followed;
    for (int i = 0; i < 300; ++i) followed = Step();
    // Guards the setup: were the preset's height below the ceiling, the camera would never be
    // limited and the height check would mean nothing.
    ASSERT_GT(FloorHeight(0.0f) + Preset().m_targetOffset.y, bottom) << "the preset would reach the ceiling";
    EXPECT_FALSE(rig->snapToCharacterY()) << "still in floor mode";
    EXPECT_NEAR(Camera().y, bottom - Preset().m_ceilThreshold, kTolerance);
    EXPECT_NEAR(Camera().x, 0.0f, kTolerance);
    // Only the height gives way to the ceiling; the distance behind the runner stays as on open
    // ground.
    EXPECT_NEAR(Camera().z - Preset().m_targetOffset.z, followed.z, kStepTravel);
}

INSTANTIATE_TEST_SUITE_P(SolidAndTrigger, CameraUnderCeiling, ::testing::Bool());

struct SideCase {
    int laneSteps;  // positive: to the right
    // Where the camera settles: 3 per lane step, less the side threshold. With a threshold of 1,
    // one step right gives 3 - 1 = 2 and two steps give 6 - 1 = 5.
    float expectedX;
};

class CameraBesideCentreLine : public CameraControllerTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(CameraBesideCentreLine, TrailsTheRunnerAtTheSideThreshold) {
    const SideCase c = GetParam();
    // Wider than the default streets, since two lane steps take the runner to x = 6.
    for (int i = 0; i < 4; ++i) Street(250.0f, -7.5f, 7.5f);
    SpawnRunner();
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
    rig = world.Instantiate(*source)->GetComponent<CameraController>();
    rig->Initialize(runner, nullptr);
    Steps(2);
    Run();
    for (int i = 0; i < 50; ++i) Step();
    const float threshold = Preset().m_sideThreshold;
    // Ties the table of cases to the preset, so a changed threshold fails here with a clear cause
    // and not later as a wrong camera position.
    ASSERT_NEAR(std::abs(c.expectedX), c.laneSteps == 0 ? 0.0f : 3.0f * std::abs(c.laneSteps) - threshold, 1e-5f);
    for (int n = 0; n < std::abs(c.laneSteps); ++n) {
        ASSERT_TRUE(c.laneSteps > 0 ? runner->MoveRight() : runner->MoveLeft());
        // Lets each lane change finish before the next one is asked for.
        for (int i = 0; i < 40; ++i) {
            Step();
            // Checked only during the first change, which starts from the centre; later ones begin
            // with the runner already past the threshold.
            if (n == 0 && std::abs(Position().x) < threshold) {
                ASSERT_NEAR(Camera().x, 0.0f, kTolerance) << "within the threshold the camera keeps the centre";
            }
        }
    }
    Vector3 followed;
    for (int i = 0; i < 100; ++i) followed = Step();
    ExpectCamera(followed, c.expectedX, FloorHeight(0.0f), "settled");
}

INSTANTIATE_TEST_SUITE_P(Lanes, CameraBesideCentreLine,
                         ::testing::Values(SideCase{1, 2.0f}, SideCase{-1, -2.0f}, SideCase{2, 5.0f},
                                           SideCase{0, 0.0f}));

TEST_F(CameraControllerTest, BeyondThePathsEndItUsesTheExtendedCentreLine) {
    Street(50.0f);
    // The path ends at 50, and this box carries the ground on from z = 50 to 250 with its top at
    // height 0, so the runner keeps running where no street is left.
    Box("Floor", {0.0f, -0.1f, 150.0f}, {9.0f, 0.2f, 200.0f}, "Floor");
    SpawnRunner();
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
    rig = world.Instantiate(*source)->GetComponent<CameraController>();
    rig->Initialize(runner, nullptr);
    Steps(2);
    Run();
    Vector3 followed;
    for (int i = 0; i < 400; ++i) followed = Step();
    // 400 steps at speed 10 cover about 80 units. This makes sure the runner is well past the
    // path's end at 50, so the camera really is on the extension.
    ASSERT_GT(runner->currentDistance(), 70.0f);
    ExpectCamera(followed, 0.0f, FloorHeight(0.0f), "beyond the end");
}

TEST_F(CameraControllerTest, EventsSelectPresetsOnlyForTheBoundRunner) {
    SetUpRun();
    // A second runner whose events must leave this rig's preset alone.
    ZorvikCharacter* other = world.CreateGameObject("Other")->AddComponent<ZorvikCharacter>();
    using Race = MultiplayerEvents::CharacterEvents;
    struct Case {
        const char* name;
        std::function<void()> send;
        int index;
    };
    const auto forRunner = [](std::uint32_t id, ZorvikCharacter* who) {
        return [id, who] { Messenger::Broadcast<ZorvikCharacter*>(id, who); };
    };
    // The rows run in order and build on each other. Each index is the preset expected after that
    // row, so "boost end of another" still expects the 1 set by "boost".
    const Case cases[] = {
        {"jetpack", [] { Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackEquipped); }, 1},
        {"jetpack over", [] { Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackOver); }, 0},
        {"boost of another", forRunner(Race::SpeedBoostStart, other), 0},
        {"boost", forRunner(Race::SpeedBoostStart, runner), 1},
        {"boost end of another", forRunner(Race::SpeedBoostEnd, other), 1},
        {"boost end", forRunner(Race::SpeedBoostEnd, runner), 0},
        {"finish of another", forRunner(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, other), 0},
        {"finish", forRunner(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, runner), 3},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(rig->currentIndex(), c.index) << c.name;
    }
    rig->ResetCameraIndex();
    EXPECT_EQ(rig->currentIndex(), 0);
    // The last row left another preset selected, so an offset equal to the preset's without any
    // step shows that the reset jumps there at once.
    EXPECT_EQ(rig->currTargetOffset(), Preset().m_targetOffset) << "no glide";
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Reset);
    EXPECT_FALSE(rig->followCharacter());
    const Vector3 still = Camera();
    // The runner has to move away here, otherwise a camera that still followed could pass for one
    // standing still.
    Run();
    Steps(20);
    EXPECT_EQ(Camera(), still) << "not following";
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    EXPECT_TRUE(rig->followCharacter());
}

TEST_F(CameraControllerTest, OffsetTiltAndFieldOfViewGlideToANewPreset) {
    SetUpRun();
    // Copied by value, to keep the old preset's numbers after the event has made another one
    // current.
    const CameraConfiguration running = Preset();
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackEquipped);
    const CameraConfiguration& jetpack = Preset();
    ASSERT_NE(running.m_targetOffset, jetpack.m_targetOffset);
    Steps(1);
    // Strict on both sides: after one step a value must have left the old preset without reaching
    // the new one. It also fails if both presets hold the same number, so the two must differ in
    // each value compared.
    const auto between = [](float value, float a, float b) { return value > std::min(a, b) && value < std::max(a, b); };
    EXPECT_TRUE(between(rig->currTargetOffset().y, running.m_targetOffset.y, jetpack.m_targetOffset.y));
    EXPECT_TRUE(between(rig->currTargetRotation().x, running.m_targetRotation.x, jetpack.m_targetRotation.x));
    EXPECT_TRUE(between(rig->camera()->fieldOfView, running.m_targetFoV, jetpack.m_targetFoV));
    Steps(500);
    EXPECT_NEAR(engine::Distance(rig->currTargetOffset(), jetpack.m_targetOffset), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Distance(rig->currTargetRotation(), jetpack.m_targetRotation), 0.0f, 1e-3f);
    EXPECT_NEAR(rig->camera()->fieldOfView, jetpack.m_targetFoV, 1e-3f);
    rig->OnLose();
    // Checked without a step in between, so losing must set this offset directly and not glide to
    // it.
    EXPECT_EQ(rig->currTargetOffset(), Vector3(0.0f, 1.0f, -2.0f));
}

TEST_F(CameraControllerTest, CollisionsShakeOnlyForTheBoundRunnersCapsule) {
    SetUpRun();
    CameraShakeManager* shaker = rig->cameraShakeManager();
    ASSERT_NE(shaker, nullptr);
    engine::GameObject* wall = Box("Wall", {5.0f, 1.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    // Builds a collision with a single contact. Only the runner's own collider varies between
    // cases, which is what the rig has to tell runners apart by.
    const auto collision = [wall](engine::Collider* own) {
        engine::Collision record;
        record.contacts.push_back({Vector3(0.0f), Vector3(0.0f, 0.0f, -1.0f), own,
                                   wall->GetComponent<engine::BoxCollider>(), 0.0f});
        return record;
    };
    ZorvikCharacter* other = world.CreateGameObject("Other")->AddComponent<ZorvikCharacter>();
    engine::Collider* otherCapsule = other->gameObject().AddComponent<engine::CapsuleCollider>();
    struct Case {
        const char* name;
        std::function<void()> send;
        // The running total of active shakes, not the number added by this row. A row that must be
        // ignored repeats the total before it. No step is taken between rows, so no shake has time
        // to run out.
        std::size_t shakes;
    };
    const Case cases[] = {
        {"front", [&] { Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, collision(motor->collider())); }, 1},
        {"side", [&] { Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, collision(motor->collider())); }, 2},
        {"another runner's front", [&] { Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, collision(otherCapsule)); }, 2},
        {"no contacts", [&] { Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, engine::Collision{}); }, 2},
        {"stun of another", [&] { Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::Stunned, other); }, 2},
        {"stun", [&] { Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::Stunned, runner); }, 3},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(shaker->activeShakes().size(), c.shakes) << c.name;
    }
    // The newest shake has to be a direct child of the shake manager's object.
    EXPECT_EQ(&shaker->activeShakes().back()->transform().parent()->gameObject(), &shaker->gameObject());
}

TEST_F(CameraControllerTest, BonusChestCallsBackAtTheEndOfTheFirstFrameWithinTheOffset) {
    SetUpRun();
    // Frames from the broadcast to the call back, checking the call comes in the first frame
    // whose glided offset is within the given distance of the close-up's.
    const auto framesUntilCalled = [this](float offset) {
        // Puts the offset back on the first preset at once, so both measurements start from the
        // same gap and their frame counts can be compared.
        rig->ResetCameraIndex();
        bool called = false;
        // Only its address matters, as the key the callback is bound to.
        const int key = 0;
        Messenger::Broadcast<Callback<>, float>(TovoEvent::BonusEvents::BonusChest,
                                                Callback<>::Bind(&key, [&called] { called = true; }), offset);
        EXPECT_EQ(rig->currentIndex(), CameraController::kBonusChestPreset);
        const float goal = Preset().m_targetOffset.z;
        float gapBefore = std::abs(rig->currTargetOffset().z - goal);
        int frames = 0;
        // The limit ends the test if the call never comes; the check after the loop then fails.
        while (!called && frames < 1000) {
            Steps(1);
            ++frames;
            const float gap = std::abs(rig->currTargetOffset().z - goal);
            // Tests both directions in each frame: no call while the gap is too large, and no
            // delay once it fits. With an offset of 0.5, a gap of 0.6 must not call yet and a gap
            // of 0.45 must have called in that same frame.
            EXPECT_EQ(called, gap <= offset) << "frame " << frames << ", gap before " << gapBefore;
            gapBefore = gap;
        }
        EXPECT_TRUE(called);
        Steps(600);  // the glide comes to rest
        return frames;
    };
    const int nearFrames = framesUntilCalled(0.5f);
    const int farFrames = framesUntilCalled(2.0f);
    // More than one frame shows that the call waited for the glide and was not made straight from
    // the broadcast.
    EXPECT_GT(nearFrames, 1);
    EXPECT_LT(farFrames, nearFrames) << "a larger offset calls back earlier";
}

}  // namespace
