/*
 * Checks the bar's four ways of taking a value, at once or by a glide, each with or without
 * revealing points. A glide lasts in proportion to its target, and that duration and target are
 * kept as the base for the next one. Tests sample the value or the points right after the call and
 * again after each world step, so entry n of a sample list is the state after n steps.
 */
#include "gui/widgets/progress/slider_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "progress_fixture.h"

namespace {

using test::ProgressTest;
using Shown = std::vector<bool>;

TEST_F(ProgressTest, SetValueAnimatedShowsEveryReachedPointAtOnceAndHidesNoneLater) {
    Activate();
    // Point n belongs to value n, so 1.5 has passed the first point only.
    controller->SetValueAnimated(1.5f);
    EXPECT_EQ(ShownOf(points), (Shown{true, false, false}));
    controller->SetValueAnimated(3.0f);
    EXPECT_EQ(ShownOf(points), (Shown{true, true, true}));
    // One past the last of the three points: none is left to show.
    EXPECT_EQ(controller->currentPoint(), 4);
    controller->SetValueAnimated(0.5f);
    EXPECT_EQ(ShownOf(points), (Shown{true, true, true}));
    EXPECT_FLOAT_EQ(controller->GetValue(), 0.5f);
}

TEST_F(ProgressTest, LerpValueGlidesFromTheMinimumInRealTimeOverAProportionalDuration) {
    Activate();
    // Starts away from 0, so a glide that began at the current value would give other samples.
    controller->SetValue(2.0f);
    // Stops scaled time; the bar has to move on real time alone.
    world.time().timeScale = 0.0;
    controller->LerpValue(1.5f);
    // Half of the full value 3 takes half of the full second: 1 × 1.5 / 3 = 0.5.
    EXPECT_FLOAT_EQ(controller->timeCompleteBar(), 0.5f);
    // The first sample is already 0.375, because the call itself makes the first frame's move.
    std::vector<float> values{controller->GetValue()};
    for (int i = 0; i < 5; ++i) {
        world.Step();
        values.push_back(controller->GetValue());
    }
    // Four frames of 1/8 s make the 0.5 s; the value starts over from 0 and stays at 1.5.
    EXPECT_EQ(values, (std::vector<float>{0.375f, 0.75f, 1.125f, 1.5f, 1.5f, 1.5f}));
}

TEST_F(ProgressTest, LerpValueOnAnInactiveObjectChangesTimeAndTargetButMovesNothing) {
    Activate();
    // An inactive object runs no glide, yet the duration and the target are stored.
    bar->SetActive(false);
    controller->LerpValue(1.5f);
    EXPECT_FLOAT_EQ(controller->timeCompleteBar(), 0.5f);
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(controller->GetValue(), 0.0f);
    // The next glide scales from the stored target 1.5: to 3 takes twice as long.
    controller->LerpValue(3.0f);
    EXPECT_FLOAT_EQ(controller->timeCompleteBar(), 1.0f);
}

TEST_F(ProgressTest, LerpValueAfterATargetOfZeroKeepsTheDuration) {
    Activate();
    controller->LerpValue(0.0f);
    // 1 × 0 / 3 = 0, which leaves both the stored target and the duration at zero.
    EXPECT_FLOAT_EQ(controller->timeCompleteBar(), 0.0f);
    // Scaling from a target of 0 would divide 0 by 0 and give NaN, so the duration has to stay as
    // it is.
    controller->LerpValue(2.0f);
    EXPECT_TRUE(std::isfinite(controller->timeCompleteBar()));
    EXPECT_FLOAT_EQ(controller->timeCompleteBar(), 0.0f);
    world.Step();
    EXPECT_FLOAT_EQ(controller->GetValue(), 2.0f) << "a glide without length arrives at once";
}

TEST_F(ProgressTest, LerpValueAnimatedShowsOnePointPerFrameAsTheValuePassesIt) {
    Activate();
    controller->LerpValueAnimated(3.0f);
    std::vector<Shown> frames{ShownOf(points)};
    for (int i = 0; i < 8; ++i) {
        world.Step();
        frames.push_back(ShownOf(points));
    }
    // Values 0.375 per frame: point 1 at 1.125 (step 2), point 2 at 2.25 (step 5), point 3 at 3.
    EXPECT_EQ(frames[1], (Shown{false, false, false}));
    EXPECT_EQ(frames[2], (Shown{true, false, false}));
    EXPECT_EQ(frames[4], (Shown{true, false, false}));
    EXPECT_EQ(frames[5], (Shown{true, true, false}));
    EXPECT_EQ(frames[6], (Shown{true, true, false}));
    EXPECT_EQ(frames[7], (Shown{true, true, true}));
}

TEST_F(ProgressTest, LerpValueAnimatedOfAnInstantGlideStillShowsOnlyOnePointPerFrame) {
    Activate();
    controller->LerpValue(0.0f);  // the duration becomes 0
    controller->LerpValueAnimated(3.0f);
    std::vector<Shown> frames{ShownOf(points)};
    for (int i = 0; i < 2; ++i) {
        world.Step();
        frames.push_back(ShownOf(points));
    }
    // The value is at 3 from the start, but the points still come one by one, the first within the
    // call.
    EXPECT_EQ(frames, (std::vector<Shown>{{true, false, false}, {true, true, false}, {true, true, true}}));
}

TEST_F(ProgressTest, AnimatePointPlaysItsClipWithoutSwitchingItOn) {
    Activate();
    // Switched on by hand, since AnimatePoint leaves that to its caller; point 0 below stays
    // hidden for the same reason.
    points[1]->SetActive(true);
    controller->AnimatePoint(1);
    EXPECT_TRUE(points[1]->GetComponent<engine::Animation>()->IsPlaying("Pop"));
    controller->AnimatePoint(0);
    EXPECT_FALSE(points[0]->activeSelf());
    controller->AnimatePoint(7);  // no such point: nothing
}

}  // namespace
