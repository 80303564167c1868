/*
 * Exercises coroutine-style routines through a recorder component that a test world owns. A
 * routine runs up to its first co_await inside StartCoroutine, and later steps of the world resume
 * it once its wait is over. The tests read progress from counters or from a shared journal, so
 * they check both whether a body resumed and at which point of the frame. The last ones cover how
 * a routine ends early: by handle, by deactivation or by destruction of its owner.
 */
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "support/hook_recorder.h"

namespace {

using engine::Routine;
using Journal = std::vector<std::string>;

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        owner = world.CreateGameObject("owner")->AddComponent<test::HookRecorder>();
        // A zero-length step gets the recorder's Start out of the way, so later journals and
        // counters begin with a component that is already running.
        world.Step(0.0);
    }

    // The counter tells how far the body got: 0 means not started, 1 waiting, 2 finished. It is
    // held by reference, so it must outlive the routine, while the wait is moved into the
    // routine's own frame.
    Routine Count(engine::Wait wait, int& counter) {
        ++counter;
        co_await std::move(wait);
        ++counter;
    }

    engine::World world;
    test::HookRecorder* owner = nullptr;
};

TEST_F(Routines, FirstStepRunsInsideStartAndNextFrameResumesAfterUpdate) {
    int counter = 0;
    const engine::Coroutine handle = owner->StartCoroutine(Count(engine::WaitForNextFrame(), counter));
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(handle.IsRunning());
    world.Step();
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ScaledWaitStandsStillAtTimeScaleZeroAndRealtimeWaitDoesNot) {
    int scaled = 0;
    int realtime = 0;
    owner->StartCoroutine(Count(engine::WaitForSeconds(1.0), scaled));
    owner->StartCoroutine(Count(engine::WaitForSecondsRealtime(1.0), realtime));
    // Both waits ask for one second, and 61 default frames outlast it. With the scale at 0 only
    // the realtime routine gets there; the scaled one needs another 61 frames at scale 1.
    world.time().timeScale = 0.0;
    world.StepFrames(61);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(realtime, 2);
    world.time().timeScale = 1.0;
    world.StepFrames(61);
    EXPECT_EQ(scaled, 2);
}

TEST_F(Routines, ResumePointsFollowTheFramePhases) {
    Journal journal;
    owner->journal = &journal;
    // The captures live in the lambda object and not in the coroutine frame, so the lambda must be
    // a named local that outlives its routines. A temporary would leave the journal reference
    // dangling after the first suspension.
    const auto body = [&journal](engine::Wait wait, const char* name) -> Routine {
        co_await std::move(wait);
        journal.push_back(name);
    };
    // Started in the reverse of the expected order for the first and last phase, so start order
    // alone can't produce the expected journal.
    owner->StartCoroutine(body(engine::WaitForEndOfFrame(), "endOfFrame"));
    owner->StartCoroutine(body(engine::WaitForFixedUpdate(), "fixed"));
    owner->StartCoroutine(body(engine::WaitForNextFrame(), "next"));
    // A frame of 0.02 s holds exactly one fixed step; a shorter one could pass without any
    // FixedUpdate and leave "fixed" out.
    world.Step(0.02);
    EXPECT_EQ(journal, (Journal{"r.FixedUpdate", "fixed", "r.Update", "next", "r.LateUpdate", "endOfFrame"}));
    // The journal dies with this test body, before the fixture's world is torn down, so the
    // recorder must let go of it first.
    owner->journal = nullptr;
}

TEST_F(Routines, PredicatesAndAwaitedRoutines) {
    bool open = false;
    Journal journal;
    const auto child = [&journal]() -> Routine {
        co_await engine::WaitForSeconds(0.05);
        journal.push_back("child done");
    };
    const auto parent = [&]() -> Routine {
        co_await engine::WaitUntil([&open] { return open; });
        journal.push_back("opened");
        // The parent stays suspended until the child has run to its end, which puts "child done"
        // before "parent done".
        co_await child();
        journal.push_back("parent done");
        co_await engine::Coroutine();  // an absent routine resumes next frame
        journal.push_back("after absent");
    };
    owner->StartCoroutine(parent());
    world.StepFrames(3);
    EXPECT_TRUE(journal.empty());
    open = true;
    world.StepFrames(10);
    EXPECT_EQ(journal, (Journal{"opened", "child done", "parent done", "after absent"}));
}

TEST_F(Routines, StopByHandleDeactivationAndDestroy) {
    int stopped = 0;
    int deactivated = 0;
    int disabledOnly = 0;
    const engine::Coroutine handle = owner->StartCoroutine(Count(engine::WaitForNextFrame(), stopped));
    owner->StopCoroutine(handle);
    // The counter staying at 1 shows that the stopped body was not resumed by the step that would
    // have finished it.
    world.Step();
    EXPECT_EQ(stopped, 1);

    owner->StartCoroutine(Count(engine::WaitForNextFrame(), deactivated));
    owner->gameObject().SetActive(false);
    owner->gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(deactivated, 1) << "deactivation stops routines for good";

    owner->StartCoroutine(Count(engine::WaitForNextFrame(), disabledOnly));
    owner->SetEnabled(false);
    world.Step();
    EXPECT_EQ(disabledOnly, 2) << "disabling the component does not stop its routines";
}

TEST_F(Routines, StartOnInactiveObjectDoesNothing) {
    int counter = 0;
    owner->gameObject().SetActive(false);
    const engine::Coroutine handle = owner->StartCoroutine(Count(engine::WaitForNextFrame(), counter));
    EXPECT_FALSE(handle);
    // Not even the part before the first co_await has run, unlike a start on an active object.
    EXPECT_EQ(counter, 0);
}

TEST_F(Routines, RoutineThatStopsItsOwnerEndsSafely) {
    int after = 0;
    const auto body = [this, &after]() -> Routine {
        co_await engine::WaitForNextFrame();
        // The owner goes away while its routine is executing. The body still runs on to its next
        // co_await, giving 1, and is not resumed after that. The owner pointer must not be used
        // past this call.
        world.DestroyImmediate(&owner->gameObject());
        ++after;
        co_await engine::WaitForNextFrame();
        ++after;
    };
    owner->StartCoroutine(body());
    world.StepFrames(3);
    EXPECT_EQ(after, 1);
}

}  // namespace
