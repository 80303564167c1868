#include "gui/widgets/animation_extensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "animation_fixture.h"

namespace animtest {
namespace {

TEST_F(AnimationTest, PlayInRealTimeRunsAtTimeScaleZeroAndCompletesAFrameAfterTheEnd) {
    long long completedAt = -1;
    const long long start = Frame();
    animation->StartCoroutine(
        AnimationExtensions::Play(animation, "Slide", false, [&] { completedAt = Frame() - start; }));
    std::vector<float> xs{X()};
    for (int i = 0; i < 4; ++i) {
        world.Step();
        xs.push_back(X());
    }
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_EQ(completedAt, -1);
    world.Step();
    EXPECT_EQ(completedAt, 5);
}

TEST_F(AnimationTest, ALoopingClipNeverCompletes) {
    bool completed = false;
    animation->StartCoroutine(AnimationExtensions::Play(animation, "Spin", false, [&] { completed = true; }));
    world.StepFrames(3);
    EXPECT_EQ(X(), 0.75f);
    world.StepFrames(2);
    EXPECT_EQ(X(), 0.25f);
    world.StepFrames(40);
    EXPECT_FALSE(completed);
}

TEST_F(AnimationTest, PlayInGameTimeEndsAtOnceWithoutACompletionAndCallsOneAtTheClipsEnd) {
    world.time().timeScale = 1.0;
    const engine::Coroutine bare = animation->StartCoroutine(AnimationExtensions::Play(animation, "Slide", true, nullptr));
    EXPECT_FALSE(bare.IsRunning());
    EXPECT_TRUE(animation->IsPlaying("Slide"));

    bool completed = false;
    animation->StartCoroutine(AnimationExtensions::Play(animation, "Slide", true, [&] { completed = true; }));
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

}  // namespace
}  // namespace animtest
