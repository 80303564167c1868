/*
 * Checks the director, which runs a clock over a timeline and plays a named state on the animator
 * bound to each stream when the clock passes a clip. The fixture binds nothing itself: it makes
 * two animators sharing one graph and a director holding the timeline, and each test chooses its
 * bindings before calling Play. Stepping the world moves the clock, and the state names of the
 * animators show which clips were played. The TimelineAsset tests check parsing alone, without a
 * world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/register_animation_types.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

namespace {

using engine::Animator;
using engine::PlayableDirector;
using engine::TimelineAsset;

// Has no transitions, so an animator leaves Idle only when a state is played on it.
constexpr const char* kDirectorGraph = R"({"layers": [{"name": "Base", "defaultState": "Idle",
  "states": [{"name": "Idle"}, {"name": "Crash"}, {"name": "Fall"}, {"name": "Shake"}]}]})";

// Runner's clips are listed late one first although they play in time order. The duration of 1
// runs on past the last clip at 0.5, and a track without clips still counts as an output.
constexpr const char* kTimeline = R"({"duration": 1.0, "tracks": [
  {"stream": "Runner", "clips": [{"time": 0.5, "state": "Fall"}, {"time": 0, "state": "Crash"}]},
  {"stream": "Camera", "clips": [{"time": 0.25, "state": "Shake"}]},
  {"stream": "Unused", "clips": []}]})";

class PlayableDirectorTest : public ::testing::Test {
protected:
    PlayableDirectorTest() {
        engine::RegisterAnimationTypes();
        controller = engine::AnimatorController::FromText("Animators/Cut", kDirectorGraph);
        timeline = TimelineAsset::FromText("Timelines/Cut", kTimeline);
        runner = MakeAnimator("Runner");
        camera = MakeAnimator("Camera");
        director = world.CreateGameObject("Director")->AddComponent<PlayableDirector>();
        director->SetPlayableAsset(timeline.get());
    }
    // The animators share one controller, but each keeps its own current state.
    Animator* MakeAnimator(const std::string& name) {
        Animator* animator = world.CreateGameObject(name)->AddComponent<Animator>();
        animator->SetController(controller.get());
        return animator;
    }
    static std::string State(const Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }

    engine::World world;
    test::LogCapture log;
    std::unique_ptr<engine::AnimatorController> controller;
    std::unique_ptr<TimelineAsset> timeline;
    Animator* runner = nullptr;
    Animator* camera = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(PlayableDirectorTest, BoundStreamsPlayTheirStatesAsTheClockPassesThem) {
    ASSERT_TRUE(timeline);
    EXPECT_DOUBLE_EQ(director->duration(), 1.0);
    ASSERT_EQ(director->outputs().size(), 3u);
    EXPECT_EQ(director->outputs()[0].stream, "Runner");
    director->SetGenericBinding("Runner", runner);
    director->SetGenericBinding("Camera", camera);
    EXPECT_EQ(director->GetGenericBinding("Camera"), camera);
    director->Play();
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(State(runner), "Crash") << "a clip at the start time plays at once";
    EXPECT_EQ(State(camera), "Idle");
    // The clock goes from 0 to 0.3 and passes Camera's clip at 0.25, but not Runner's at 0.5; the
    // next step reaches 0.6 and plays that one.
    world.Step(0.3);
    EXPECT_NEAR(director->time(), 0.3, 1e-6);
    EXPECT_EQ(State(camera), "Shake");
    EXPECT_EQ(State(runner), "Crash");
    world.Step(0.3);
    EXPECT_EQ(State(runner), "Fall");
}

TEST_F(PlayableDirectorTest, AtTheEndItStopsAndRewindsSoItPlaysAgain) {
    director->SetGenericBinding("Runner", runner);
    director->Play();
    // Four steps make 1.2 seconds, more than the timeline's 1.0.
    for (int i = 0; i < 4; ++i) world.Step(0.3);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // Takes the runner off the state it ended in, so that Crash below can only come from the
    // second Play.
    runner->Play("Idle");
    director->Play();
    EXPECT_EQ(State(runner), "Crash") << "the rewound timeline plays its first clip again";
}

TEST_F(PlayableDirectorTest, StopKeepsTheTimeAndSetTimeSkipsEarlierClips) {
    director->SetGenericBinding("Runner", runner);
    director->SetGenericBinding("Camera", camera);
    // Jumps past the clips at 0 and 0.25 without playing them; starting from here does not make up
    // for them.
    director->SetTime(0.4);
    director->Play();
    EXPECT_EQ(State(runner), "Idle") << "clips before the set time do not play";
    EXPECT_EQ(State(camera), "Idle");
    world.Step(0.05);
    director->Stop();
    EXPECT_FALSE(director->isPlaying());
    // A running director would go from 0.45 to 0.95 and play Fall at 0.5. Stopped, it keeps both
    // its time and the runner's state.
    world.Step(0.5);
    EXPECT_NEAR(director->time(), 0.45, 1e-6);
    EXPECT_EQ(State(runner), "Idle") << "a stopped player plays nothing";
    director->SetTime(5.0);
    EXPECT_DOUBLE_EQ(director->time(), 1.0) << "the clock is clamped to the timeline";
    director->SetTime(-1.0);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(PlayableDirectorTest, UnboundAndUnknownStreamsPlayNothingAndAreLogged) {
    director->SetGenericBinding("Nobody", runner);
    EXPECT_TRUE(log.Contains("no stream Nobody"));
    EXPECT_EQ(director->GetGenericBinding("Nobody"), nullptr);
    director->Play();
    // Passes Runner's clips at 0 and 0.5 while that stream has no animator; they are skipped and
    // the runner stays in Idle.
    world.Step(0.6);
    EXPECT_EQ(State(runner), "Idle");
    director->SetGenericBinding("Runner", runner);
    // Binding null clears the stream.
    director->SetGenericBinding("Runner", nullptr);
    EXPECT_EQ(director->GetGenericBinding("Runner"), nullptr);
}

TEST_F(PlayableDirectorTest, WithoutATimelinePlayIsLoggedAndNothingRuns) {
    // Made apart from the fixture's director, which already has a timeline. Without one, the
    // outputs are empty and the duration is zero.
    PlayableDirector* empty = world.CreateGameObject("Empty")->AddComponent<PlayableDirector>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_TRUE(log.Contains("no timeline"));
    EXPECT_TRUE(empty->outputs().empty());
    EXPECT_DOUBLE_EQ(empty->duration(), 0.0);
}

TEST_F(PlayableDirectorTest, DestroyedAnimatorIsSkipped) {
    director->SetGenericBinding("Runner", runner);
    world.Destroy(&runner->gameObject());
    // A step of no length runs a frame after the destruction without moving the clock.
    world.Step(0.0);
    director->Play();
    // Passes both Runner clips while the binding points to a destroyed animator. It must neither
    // be played on nor be handed out again.
    world.Step(0.6);
    EXPECT_EQ(director->GetGenericBinding("Runner"), nullptr);
}

TEST(TimelineAsset, DurationDefaultsToTheLatestClip) {
    const std::unique_ptr<TimelineAsset> timeline = TimelineAsset::FromText(
        "T", R"({"tracks": [{"stream": "A", "clips": [{"time": 0.7, "state": "X"}, {"time": 0.2, "state": "Y", "layer": 1}]}]})");
    ASSERT_TRUE(timeline);
    // The latest time counts, not the last one listed: 0.7 comes first in the text and 0.2 second.
    EXPECT_FLOAT_EQ(timeline->duration(), 0.7f);
    ASSERT_EQ(timeline->tracks()[0].clips.size(), 2u);
    EXPECT_EQ(timeline->tracks()[0].clips[0].state, "Y") << "clips are kept in time order";
    EXPECT_EQ(timeline->tracks()[0].clips[0].layer, 1);
}

// The reasons are fragments of the logged message. A cut-off text is checked just for "Timeline",
// and a clip without a time is refused here for its layer, not for the missing time.
TEST(TimelineAsset, MalformedTimelinesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[]", "root must be an object"},
        {R"({"duration": 1})", "tracks must be a list"},
        {R"({"tracks": [{"clips": []}]})", "needs a stream name"},
        {R"({"tracks": [{"stream": "A"}]})", "track A needs clips"},
        {R"({"tracks": [{"stream": "A", "clips": [{"time": 1}]}]})", "needs a state name"},
        {R"({"tracks": [{"stream": "A", "clips": [{"time": -1, "state": "X"}]}]})", "time must be"},
        {R"({"tracks": [{"stream": "A", "clips": [{"state": "X", "layer": -2}]}]})", "layer must be"},
        {R"({"tracks": [{"stream": "A", "clips": []}, {"stream": "A", "clips": []}]})", "appears twice"},
        {R"({"duration": "long", "tracks": []})", "duration must be"},
        {"{", "Timeline"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a reason logged by an earlier one cannot satisfy
        // the check.
        test::LogCapture log;
        EXPECT_EQ(TimelineAsset::FromText("Timelines/Bad", c.text), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(c.reason)) << c.text;
    }
}

}  // namespace
