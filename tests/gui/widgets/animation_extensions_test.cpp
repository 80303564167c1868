/*
 * Checks the coroutines that play a clip forwards, from a given time or in reverse, and when they
 * report completion. The fixture's time scale is 0, so movement in most tests proves that real
 * time is used. A frame lasts 0.125 s and the clip 0.5 s, so x moves by 0.25 per frame and a full
 * run takes four frames.
 */
#include "gui/widgets/animation_extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation_fixture.h"
#include "engine/core/type_registry.h"
#include "gui/register_types.h"

namespace animtest {
namespace {

TEST_F(AnimationTest, PlayInRealTimeRunsAtTimeScaleZeroAndCompletesAFrameAfterTheEnd) {
    long long completedAt = -1;
    const long long start = Frame();
    animation->StartCoroutine(
        AnimationExtensions::Play(animation, "Slide", false, [&] { completedAt = Frame() - start; }));
    // Taken before the first step, so it shows the pose set when the coroutine starts.
    std::vector<float> xs{X()};
    for (int i = 0; i < 4; ++i) {
        world.Step();
        xs.push_back(X());
    }
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_EQ(completedAt, -1);
    world.Step();
    // The clip ends in frame 4 and the callback follows in frame 5, so the final pose stands for a
    // frame first.
    EXPECT_EQ(completedAt, 5);
}

TEST_F(AnimationTest, PlayFromATimeStartsThereInRealTimeAndCompletesAFrameAfterTheEnd) {
    long long completedAt = -1;
    const long long start = Frame();
    animation->StartCoroutine(
        AnimationExtensions::PlayFromTime(animation, "Slide", 0.25f, [&] { completedAt = Frame() - start; }));
    std::vector<float> xs{X()};
    for (int i = 0; i < 2; ++i) {
        world.Step();
        xs.push_back(X());
    }
    // Starting 0.25 s into a 0.5 s clip puts x at 0.5. Two frames remain, and completion comes in
    // the third.
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completedAt, -1);
    world.Step();
    EXPECT_EQ(completedAt, 3);
}

TEST_F(AnimationTest, ALoopingClipNeverCompletes) {
    bool completed = false;
    animation->StartCoroutine(AnimationExtensions::Play(animation, "Spin", false, [&] { completed = true; }));
    world.StepFrames(3);
    EXPECT_EQ(X(), 0.75f);
    world.StepFrames(2);
    // Five frames make 0.625 s, which wraps to 0.125 s and gives x = 0.25.
    EXPECT_EQ(X(), 0.25f);
    world.StepFrames(40);
    EXPECT_FALSE(completed);
}

TEST_F(AnimationTest, PlayInGameTimeEndsAtOnceWithoutACompletionAndCallsOneAtTheClipsEnd) {
    // Game time stands still in the fixture, so it has to be started here.
    world.time().timeScale = 1.0;
    const engine::Coroutine bare = animation->StartCoroutine(AnimationExtensions::Play(animation, "Slide", true, nullptr));
    // Without a callback there is nothing to wait for: the coroutine is over at once while the
    // clip plays on.
    EXPECT_FALSE(bare.IsRunning());
    EXPECT_TRUE(animation->IsPlaying("Slide"));

    bool completed = false;
    animation->StartCoroutine(AnimationExtensions::Play(animation, "Slide", true, [&] { completed = true; }));
    // Three frames reach 0.375 s, short of the clip's 0.5 s; three more pass the end.
    world.StepFrames(3);
    EXPECT_FALSE(completed);
    world.StepFrames(3);
    EXPECT_TRUE(completed);
}

TEST_F(AnimationTest, AMissingClipIsLoggedAndNothingPlays) {
    bool completed = false;
    animation->StartCoroutine(AnimationExtensions::Play(animation, "Missing", false, [&] { completed = true; }));
    world.StepFrames(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(AnimationTest, ReverseRunsFromTheEndToTheStartInRealTime) {
    long long completedAt = -1;
    const long long start = Frame();
    animation->StartCoroutine(
        AnimationExtensions::ReverseNonTimeScale(animation, "Slide", [&] { completedAt = Frame() - start; }));
    // The clip is already placed at its end, x = 1, before any frame has run.
    std::vector<float> xs{X()};
    for (int i = 0; i < 4; ++i) {
        world.Step();
        xs.push_back(X());
    }
    EXPECT_EQ(xs, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_FALSE(animation->isPlaying());
    world.Step();
    EXPECT_EQ(completedAt, 5);
}

TEST_F(AnimationTest, ReverseMakesItsClipTheDefaultForALaterPlay) {
    ASSERT_TRUE(animation->SetClip("Spin"));  // the old default
    animation->StartCoroutine(AnimationExtensions::ReverseNonTimeScale(animation, "Slide", nullptr));
    // Six frames outlast the reverse run, whose completion comes in frame 5.
    world.StepFrames(6);
    ASSERT_EQ(animation->clip(), slide.get());
    // This overload takes no clip name and plays the default clip, which is now "Slide".
    animation->StartCoroutine(AnimationExtensions::Play(animation, false, nullptr));
    world.StepFrames(2);
    EXPECT_TRUE(animation->IsPlaying("Slide"));
    EXPECT_FALSE(animation->IsPlaying("Spin"));
}

TEST(GUIAnimationSequence, IsRegisteredSoAScreenTemplateNamingItLoads) {
    RegisterGuiTypes();
    EXPECT_NE(engine::TypeRegistry::Instance().Find("GUIAnimationSequence"), nullptr);
}

}  // namespace
}  // namespace animtest
