/*
 * Checks delayed callbacks and the helpers that start and stop a held coroutine. An Owner
 * component runs the coroutines and counts its calls, while the tests advance the world by hand
 * and look at the count before and after the due time. Scaled waits follow game time, unscaled
 * ones the raw frame times.
 */
#include <gtest/gtest.h>

#include "foundation/events/callback.h"
#include "foundation/util/extension_methods.h"
#include "util_world.h"

namespace {

class Owner : public engine::Component {
    ENGINE_COMPONENT_NAMED(Owner, "WaitAndCallOwner")
public:
    int calls = 0;
    void Call() { ++calls; }
    Callback<> Bound() { return Callback<>::Bind<&Owner::Call>(this); }
};

// Counts its first run as well as each later resume. The counter is held by reference and must
// outlive the coroutine.
engine::Routine Forever(int& resumes) {
    for (;;) {
        ++resumes;
        co_await engine::WaitForNextFrame();
    }
}

class WaitAndCall : public util_test::UtilWorld {
protected:
    // The owner is created by its member initialiser, before this body, so it has already been
    // through one step when a test begins.
    WaitAndCall() { world.Step(); }
    // Takes 60 frames per second; adding 0.5 rounds to the nearest frame, so 0.9 s becomes 54
    // frames and 0.2 s becomes 12.
    void StepSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    Owner* owner = world.CreateGameObject("Owner")->AddComponent<Owner>();
};

TEST_F(WaitAndCall, ScaledWaitCallsBackAfterGameTimeAndStandsStillAtScaleZero) {
    ExtensionMethods::WaitAndCall(*owner, owner->Bound(), 1.0f);
    world.time().timeScale = 0.0;
    StepSeconds(5.0);
    EXPECT_EQ(owner->calls, 0);
    world.time().timeScale = 1.0;
    StepSeconds(0.9);
    EXPECT_EQ(owner->calls, 0);
    StepSeconds(0.2);
    EXPECT_EQ(owner->calls, 1);
}

TEST_F(WaitAndCall, UnscaledWaitSumsFrameTimesAlsoAtScaleZero) {
    world.time().timeScale = 0.0;
    ExtensionMethods::WaitAndCall(*owner, owner->Bound(), 0.5f, true);
    // The frame times are exact in binary, so 0.25 + 0.125 + 0.125 reaches 0.5 without rounding
    // error.
    world.Step(0.25);
    EXPECT_EQ(owner->calls, 0);
    world.Step(0.125);
    EXPECT_EQ(owner->calls, 0);
    world.Step(0.125);
    EXPECT_EQ(owner->calls, 1);
}

TEST_F(WaitAndCall, UnscaledZeroOrLessCallsBackBeforeReturning) {
    for (const float time : {0.0f, -1.0f}) {
        owner->calls = 0;
        const engine::Coroutine handle = ExtensionMethods::WaitAndCall(*owner, owner->Bound(), time, true);
        EXPECT_EQ(owner->calls, 1) << time;
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(WaitAndCall, NothingFiresOnceTheOwnerIsDestroyedOrStopped) {
    int calls = 0;
    Owner* other = world.CreateGameObject("Other")->AddComponent<Owner>();
    // Bound to the owner, which stays alive, so silence must come from the ended coroutines and
    // not from a dead callback target.
    const auto count = Callback<>::Bind(owner, [&calls] { ++calls; });
    ExtensionMethods::WaitAndCall(*other, count, 1.0f);
    ExtensionMethods::WaitAndCall(*owner, count, 1.0f);
    world.Destroy(&other->gameObject());
    owner->StopAllCoroutines();
    StepSeconds(2.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(WaitAndCall, NoCallbackIsFine) {
    const engine::Coroutine handle = ExtensionMethods::WaitAndCall(*owner, std::nullopt, 0.1f);
    StepSeconds(0.2);
    EXPECT_FALSE(handle.IsRunning());
}

// Creating the routine runs nothing. StartCoroutine runs it up to its first wait, and with no time
// to wait the callback happens inside that call.
TEST_F(WaitAndCall, TheRoutineFormIsNotStartedUntilAsked) {
    engine::Routine routine = ExtensionMethods::WaitAndCallRoutine(owner->Bound(), 0.0f, true);
    EXPECT_EQ(owner->calls, 0);
    owner->StartCoroutine(std::move(routine));
    EXPECT_EQ(owner->calls, 1);
}

TEST_F(WaitAndCall, SafeStartReplacesTheHeldRoutineAndSafeStopClearsIt) {
    int first = 0;
    int second = 0;
    engine::Coroutine handle;
    ExtensionMethods::StartCoroutineSafe(*owner, handle, Forever(first));
    // Copied because the next start overwrites the handle.
    const engine::Coroutine firstHandle = handle;
    ExtensionMethods::StartCoroutineSafe(*owner, handle, Forever(second));
    EXPECT_FALSE(firstHandle.IsRunning());
    world.StepFrames(3);
    EXPECT_EQ(first, 1);
    // One run at the start plus three frames.
    EXPECT_EQ(second, 4);

    ExtensionMethods::StopCoroutineSafe(*owner, handle);
    EXPECT_FALSE(handle);
    world.StepFrames(3);
    EXPECT_EQ(second, 4);
    ExtensionMethods::StopCoroutineSafe(*owner, handle);
}

}  // namespace
