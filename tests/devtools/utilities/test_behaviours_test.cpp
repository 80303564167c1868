/*
 * Exercises the developers' trial components: jumps, spline paths, coroutines, script removal,
 * kinematic motion and timing loops. The usual pattern is to set a public switch or value, step
 * the world, and check that the switch was cleared and the effect shows in a body, a text, a
 * counter or the captured log. Frames last 1/60 s, so speeds are chosen to give round amounts per
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/utilities/coroutine_test.h"
#include "devtools/utilities/debug_bezier_path.h"
#include "devtools/utilities/do_the_thing.h"
#include "devtools/utilities/fixed_update_frame_test.h"
#include "devtools/utilities/fps_killer.h"
#include "devtools/utilities/game_object_with_transform_getter.h"
#include "devtools/utilities/kinematic_test.h"
#include "devtools/utilities/rigidbody_test.h"
#include "devtools/utilities/transform_get_ref_test.h"
#include "engine/components/bezier_spline_component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/bezier_spline.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/mesh_text.h"
#include "devtools/utilities/utilities_world.h"

namespace {

using TestBehaviours = test::UtilitiesWorld;

// Counts lines equal to the whole text, so the tests can tell how often a message was logged and
// not just whether it was.
int CountLines(const test::LogCapture& log, const std::string_view text) {
    int count = 0;
    for (const auto& line : log.lines()) count += line.text == text ? 1 : 0;
    return count;
}

TEST(RigidbodyJump, TheLaunchSpeedReachesTheHeightUnderGravity) {
    // The speed is the square root of 2 * 9.81 * 5 = 98.1, about 9.9045.
    EXPECT_NEAR(RigidbodyTest::JumpSpeed(5.0f, -9.81f), 9.9045f, 1e-4f);
    EXPECT_FLOAT_EQ(RigidbodyTest::JumpSpeed(0.0f, -9.81f), 0.0f);
    // With gravity pointing up the value under the root is negative. The function returns NaN, so
    // a caller has to catch this before setting a velocity.
    EXPECT_TRUE(std::isnan(RigidbodyTest::JumpSpeed(5.0f, 9.81f)));
}

TEST_F(TestBehaviours, RigidbodyTestKeepsTheHorizontalVelocityAndSetsTheVerticalOne) {
    engine::GameObject& object = Make("Body");
    auto* const body = object.AddComponent<engine::Rigidbody>();
    auto* const test = object.AddComponent<RigidbodyTest>();
    Steps(1);
    test->velocityToSet = {2, 0, 3};
    test->setVelocity = true;
    Steps(1);
    EXPECT_FALSE(test->setVelocity);
    test->tryJumpToHeight = true;
    world.Step(kFrame);
    EXPECT_FALSE(test->tryJumpToHeight);
    // The jump was set in Update, after this frame's physics step.
    EXPECT_NEAR(body->velocity().y, 9.9045f, 1e-3f);
    // The jump replaces only the vertical part; x and z keep the 2 and 3 set before.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-3f);

    // Gravity pulling up: no height can be reached; logged, and no NaN velocity.
    engine::Physics::Current().SetGravity({0, 1, 0});
    // The speed for this jump would be NaN, as in the test above. A NaN velocity would spoil the
    // body's position in later steps, so the component must log and not apply it.
    test->tryJumpToHeight = true;
    world.Step(kFrame);
    EXPECT_TRUE(log.Contains("gravity does not pull down"));
    EXPECT_FALSE(std::isnan(body->velocity().y));
}

TEST_F(TestBehaviours, DebugBezierPathMeasuresInStraightStepsAndMovesItsPivot) {
    engine::GameObject& object = Make("Curve");
    auto* const curve = object.AddComponent<engine::BezierSplineComponent>();
    // All control points lie on one line with z rising from 0 to 10, so the exact length is 10
    // although the points are unevenly spaced.
    curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 10}}));
    auto* const path = object.AddComponent<DebugBezierPath>();
    engine::GameObject& pivot = Make("Pivot");
    path->pivot = &pivot;
    path->speed = 6.0f;  // a tenth of the curve a frame
    Steps(1);
    EXPECT_NEAR(path->currentPoint, 0.1f, 1e-4f);
    EXPECT_NEAR(glm::distance(pivot.transform().position(), curve->GetPoint(0.1f)), 0.0f, 1e-4f);
    // Eleven steps of 0.1 come to 1.1, so the point has wrapped round to somewhere near the start.
    Steps(10);
    EXPECT_LT(path->currentPoint, 0.2f);  // past 1 it started again

    path->getLength = true;
    Steps(1);
    EXPECT_FALSE(path->getLength);
    // On a straight curve the chords add up to the true length whatever the step, so only rounding
    // is left to the tolerance.
    EXPECT_NEAR(path->curveLength, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(path->splineLength, 0.0f);
    // The samples run 0.3, 0.6, 0.9, 1.2. The total is still 10, so the overshoot adds nothing
    // beyond the curve's end.
    EXPECT_NEAR(DebugBezierPath::MeasureLength(curve, 0.3f), 10.0f, 1e-3f);  // the last step ends past 1
    // A step of 0 would never advance along the curve; it is refused with 0 and a log line.
    EXPECT_FLOAT_EQ(DebugBezierPath::MeasureLength(curve, 0.0f), 0.0f);
    EXPECT_TRUE(log.Contains("length step must be above 0"));
}

TEST_F(TestBehaviours, FixedUpdateFrameTestShowsTheStepRateOnceMoreThanASecondPassed) {
    engine::GameObject& object = Make("Text");
    auto* const text = object.AddComponent<engine::ui::MeshText>();
    object.AddComponent<FixedUpdateFrameTest>();
    Steps(60);
    // 60 frames are about one second, and the text appears only after more than that. Two more
    // frames bring it to about 1.03 s, which the prefix "1.0" below matches.
    EXPECT_EQ(text->text, "");
    Steps(2);
    EXPECT_EQ(text->text.rfind("Fixed FPS: ", 0), 0u) << text->text;
    EXPECT_NE(text->text.find("\nElapsed: 1.0"), std::string::npos) << text->text;
    EXPECT_NE(text->text.find("\nLast FixedDeltaTime: 0.0"), std::string::npos) << text->text;
}

TEST_F(TestBehaviours, CoroutineTestStartsAndStopsItsRoutineThroughTheSafeHelpers) {
    auto* const test = Make("Routines").AddComponent<CoroutineTest>();
    Steps(1);
    // Nothing has been started yet, so the component reports an empty routine.
    EXPECT_TRUE(log.Contains("Coroutine is: NULL"));
    test->startACoroutine = true;
    Steps(3);
    EXPECT_TRUE(test->running());
    EXPECT_GE(CountLines(log, "I'm running!"), 3);
    EXPECT_TRUE(log.Contains("Coroutine is: Coroutine"));
    test->startACoroutine = true;  // a second start replaces the first
    Steps(1);
    test->stopACoroutine = true;
    Steps(1);
    // One stop must be enough after two starts. If the first routine had survived the second
    // start, its lines would go on and the count below would grow.
    EXPECT_FALSE(test->running());
    const int running = CountLines(log, "I'm running!");
    Steps(3);
    EXPECT_EQ(CountLines(log, "I'm running!"), running);
}

TEST_F(TestBehaviours, DoTheThingRemovesEveryScriptBelowItButKeepsEngineComponentsAndItsOwnKind) {
    engine::GameObject& root = Make("Root");
    auto* const thing = root.AddComponent<DoTheThing>();
    root.AddComponent<FPSKiller>();
    engine::GameObject& child = Make("Child");
    child.transform().SetParent(&root.transform());
    // An inactive child shows that the search for scripts also reaches objects that are switched
    // off.
    child.SetActive(false);
    child.AddComponent<CoroutineTest>();
    child.AddComponent<engine::ui::MeshText>();
    child.AddComponent<DoTheThing>();
    // Called directly, with no step after it, so the components must be gone from their objects at
    // once. The root's own scripts count as well, not only the child's.
    thing->DestroyAllScripts();
    EXPECT_EQ(root.GetComponent<FPSKiller>(), nullptr);
    EXPECT_EQ(child.GetComponent<CoroutineTest>(), nullptr);
    EXPECT_NE(child.GetComponent<engine::ui::MeshText>(), nullptr);
    EXPECT_NE(child.GetComponent<DoTheThing>(), nullptr);
    EXPECT_NE(root.GetComponent<DoTheThing>(), nullptr);
}

TEST_F(TestBehaviours, FpsKillerSearchesTheSceneTimesPerFrame) {
    auto* const killer = Make("Killer").AddComponent<FPSKiller>();
    killer->timesPerFrame = 7;
    Steps(3);
    // Three frames of seven searches each.
    EXPECT_EQ(killer->searches, 21);
}

TEST_F(TestBehaviours, KinematicTestMovesItsBodyEveryPhysicsStep) {
    engine::GameObject& object = Make("Kinematic");
    auto* const body = object.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so neither forces nor falling add to the motion under test.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    object.AddComponent<KinematicTest>()->velocity = {6, 0, 0};
    // 6 units a second is 0.1 a frame; the first frame only starts the component, so ten moves
    // give about 1.0.
    Steps(11);
    // Moved from the second frame's step on (the body is taken at start).
    EXPECT_NEAR(object.transform().position().x, 1.0f, 0.15f);
}

TEST_F(TestBehaviours, TransformGetRefTestCountsIterationsPerSwitchAndRestartsWhenAllAreOff) {
    engine::GameObject& other = Make("Other");
    auto* const getter = other.AddComponent<GameObjectWithTransformGetter>();
    auto* const test = Make("Timer").AddComponent<TransformGetRefTest>();
    test->otherGO = &other;
    test->otherGOTransform = &other;
    test->otherGOGetter = getter;
    test->times = 100;
    test->testGOdotTransform = true;
    test->testTransformGetter = true;
    Steps(2);
    // Two switches over two frames make 4. The 100 repeats inside each measurement are not counted
    // as iterations.
    EXPECT_EQ(test->iterations(), 4);
    EXPECT_TRUE(log.Contains("Took "));
    EXPECT_TRUE(log.Contains(", average "));
    test->testGOdotTransform = false;
    test->testTransformGetter = false;
    Steps(1);
    // A frame with every switch off resets the count, so a new measurement starts from zero.
    EXPECT_EQ(test->iterations(), 0);
}

}  // namespace
