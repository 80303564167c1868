/*
 * Drives screen transitions directly, without the manager's own show and hide, and counts frames
 * to pin down when they end. Each test makes a recording screen, begins a transition on it and
 * steps the world until the callback, the scale or the journal shows the result. Clip screens are
 * checked for timing, time scale, revert, replacement and a missing clip. The animator screen is
 * checked for its states and for its refusal of a second request.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

class TransitionsTest : public ScreensTest {
protected:
    RecordingScreen* Make(int id) {
        UI::GUIBase* made = manager->GetInstanceUI(id);
        // The instance is only switched on, so no transition runs before the test begins one. The
        // cast gives null for a screen that does not record, so the id must belong to one that
        // does.
        made->gameObject().SetActive(true);
        return dynamic_cast<RecordingScreen*>(made);
    }
    // Frames until `done` holds, at most `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 200) {
        // The condition is tested after a step, so the smallest result is 1; -1 means the limit
        // ran out.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (done()) return frame;
        }
        return -1;
    }
};

TEST_F(TransitionsTest, HalfSecondClipEndsAtTheEndOfFrameAfterTheSampleThatReachesItsLength) {
    // Four frames of 0.125 s make up the 0.5 s clip, and the fraction is exact in binary. Three
    // frames give 0.375 / 0.5 = 0.75 of the scale, the fourth gives 1, and the callback follows
    // one frame later.
    world.SetFrameDelta(0.125);
    RecordingScreen* screen = Make(kClip);
    bool called = false;
    screen->BeginTransition(true, [&called] { called = true; });
    EXPECT_TRUE(screen->isTransition());
    EXPECT_EQ(screen->transform().localScale().x, 0.0f);
    Step(3);
    EXPECT_FLOAT_EQ(screen->transform().localScale().x, 0.75f);
    Step();  // this end of frame reaches 0.5 s and stops the clip
    EXPECT_FLOAT_EQ(screen->transform().localScale().x, 1.0f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(screen->isTransition());
    Step();
    EXPECT_TRUE(called);
    EXPECT_FALSE(screen->isTransition());
    EXPECT_EQ(Take(), (Journal{"Clip.TransitionStart", "Clip.TransitionFinish"}));
}

TEST_F(TransitionsTest, AtTimeScaleZeroARealTimeClipCompletesAndAGameTimeClipStandsStill) {
    world.time().timeScale = 0.0;
    RecordingScreen* realtime = Make(kClip);
    RecordingScreen* gameTime = Make(kClipGameTime);
    bool realDone = false;
    bool gameDone = false;
    realtime->BeginTransition(true, [&realDone] { realDone = true; });
    gameTime->BeginTransition(true, [&gameDone] { gameDone = true; });
    Step(40);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    EXPECT_EQ(gameTime->transform().localScale().x, 0.0f);
    world.time().timeScale = 1.0;
}

TEST_F(TransitionsTest, RevertPlaysBackFromTheReachedTimeInRealTimeWithFinishOnly) {
    world.SetFrameDelta(0.05);
    RecordingScreen* screen = Make(kClip);
    bool called = false;
    screen->BeginTransition(true, [&called] { called = true; });
    Step(6);  // 0.3 s into the 0.5 s clip
    Take();
    // With game time stopped, the way back can only advance in real time.
    world.time().timeScale = 0.0;
    screen->RevertTransition();
    const int back = FramesUntil([&] { return !screen->isTransition(); });
    // Six frames of 0.05 s lead back to zero and one more ends the transition; the tolerance
    // covers 0.05 not being exact in binary.
    EXPECT_NEAR(back, 7, 1);  // 0.3 s back, then the end of frame after
    EXPECT_EQ(Take(), (Journal{"Clip.TransitionFinish"}));
    EXPECT_NEAR(screen->transform().localScale().x, 0.0f, 1e-3);
    EXPECT_FALSE(called);
    world.time().timeScale = 1.0;
}

TEST_F(TransitionsTest, NewBeginReplacesTheRunningOneWhoseCallbackNeverRuns) {
    RecordingScreen* screen = Make(kClip);
    Journal callbacks;
    screen->BeginTransition(true, [&callbacks] { callbacks.push_back("show"); });
    Step(5);
    screen->BeginTransition(false, [&callbacks] { callbacks.push_back("hide"); });
    // The scale jumps to 1 although the opening had only run five frames: the closing clip does
    // not continue from the reached size.
    EXPECT_EQ(screen->transform().localScale().x, 1.0f);  // the close clip from its start
    Step(40);
    EXPECT_EQ(callbacks, (Journal{"hide"}));
    EXPECT_FALSE(screen->RevertTransition());  // idle: nothing to revert
}

TEST_F(TransitionsTest, AnimatorShowsThroughItsStatesAndIgnoresRequestsWhileRunning) {
    RecordingScreen* screen = Make(kAnimator);
    auto* animator = screen->GetComponent<engine::Animator>();
    Journal callbacks;
    const engine::Coroutine show = screen->BeginTransition(true, [&callbacks] { callbacks.push_back("show"); });
    EXPECT_TRUE(screen->isTransition());
    // Unlike a clip, a running animator keeps its transition: the caller gets the same coroutine
    // back and the new callback is dropped.
    EXPECT_EQ(screen->BeginTransition(false, [&callbacks] { callbacks.push_back("hide"); }), show);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    const int frames = FramesUntil([&] { return !screen->isTransition(); });
    EXPECT_NEAR(frames, 31, 2);
    EXPECT_EQ(callbacks, (Journal{"show"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Waiting"));
    EXPECT_EQ(Take(), (Journal{"Animated.TransitionStart", "Animated.TransitionFinish"}));

    screen->BeginTransition(false, nullptr);
    Step(5);
    screen->RevertTransition();
    EXPECT_GT(FramesUntil([&] { return !screen->isTransition(); }), 0);
    // The one start belongs to the hide; the revert adds a finish but no start of its own.
    EXPECT_EQ(Take(), (Journal{"Animated.TransitionStart", "Animated.TransitionFinish"}));
}

TEST_F(TransitionsTest, ClipTransitionWithoutItsClipIsLoggedAndEndsAtOnce) {
    RecordingScreen* screen = Make(kClip);
    auto* transition = screen->GetComponent<UI::GUITransitionAnimation>();
    transition->SetOpenAnimationClipName("Missing");
    bool called = false;
    screen->BeginTransition(true, [&called] { called = true; });
    // No frame is stepped, so the callback must have run inside BeginTransition; a caller waiting
    // for it is not left hanging.
    EXPECT_TRUE(called);
    EXPECT_FALSE(screen->isTransition());
    EXPECT_TRUE(log.Contains("no clip Missing"));
}

}  // namespace
}  // namespace screentest
