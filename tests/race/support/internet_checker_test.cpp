/*
 * Checks how InternetChecker turns a ping into the pair (reachable, fast), using a scripted ping
 * service that answers only when told to. Check starts a request and its callback collects the
 * results, while stepping the world in frames of 0.1 s moves the waiting routine on. The last test
 * covers LocalPingService by itself, without a world.
 */
#include "race/support/internet_checker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/ping/local_ping_service.h"
#include "platform/ping/scripted_ping_service.h"

namespace {

using Status = std::pair<bool, bool>;

class InternetCheckerTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the scripted service is already
    // installed when the checker is added.
    InternetCheckerTest() { checker = world.CreateGameObject("Checker")->AddComponent<InternetChecker>(); }

    void Check() {
        checker->GetInternetStatus([this](const bool reachable, const bool fast) { statuses.emplace_back(reachable, fast); });
    }
    // Frames of 0.1 s of real time.
    void StepSeconds(const double seconds) {
        // Adding 0.5 rounds to the nearest frame; without it a product such as 47.999 would be cut
        // to 47 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) world.Step(0.1);
    }

    engine::World world;
    engine::World::Scope current{world};
    platform::ScriptedPingService ping;
    engine::ServiceRegistry::Scope<platform::IPingService> pingScope = world.services().Install<platform::IPingService>(ping);
    InternetChecker* checker = nullptr;
    std::vector<Status> statuses;
};

// The limit is 300 ms and is exclusive: 299 is fast, 300 is not. An answer of -1 still counts as
// reachable but not as fast.
TEST_F(InternetCheckerTest, AnAnswerIsFastOnlyBelowTheLimit) {
    struct Case {
        int milliseconds;
        Status expected;
    };
    const Case cases[] = {{0, {true, true}}, {299, {true, true}}, {300, {true, false}}, {1200, {true, false}},
                          {-1, {true, false}}};
    for (const Case& c : cases) {
        ping.Reset();
        statuses.clear();
        Check();
        StepSeconds(1.0);
        EXPECT_TRUE(statuses.empty()) << c.milliseconds << ": no answer yet";
        ping.Answer(c.milliseconds);
        // The routine sees the answer only when it next runs, so one frame is needed before the
        // callback.
        world.Step(0.1);
        ASSERT_EQ(statuses.size(), 1u) << c.milliseconds;
        EXPECT_EQ(statuses[0], c.expected) << c.milliseconds;
    }
    EXPECT_EQ(ping.addresses().front(), InternetChecker::pingAddress);
}

TEST_F(InternetCheckerTest, APingThatNeverAnswersFailsAfterFiveSecondsOfScaledTime) {
    Check();
    // 48 frames make 4.8 s, below the limit of 5. Four more reach 5.2 s, which also covers the
    // frame the routine starts late.
    StepSeconds(4.8);
    EXPECT_TRUE(statuses.empty());
    // The routine's first frame is the one after the call.
    StepSeconds(0.4);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], Status(false, false));

    // At half speed the same wait takes twice as long.
    statuses.clear();
    engine::Time::SetTimeScale(0.5f);
    Check();
    // 9.6 s at half speed are 4.8 scaled seconds; 0.8 s more bring the total to 5.2.
    StepSeconds(9.6);
    EXPECT_TRUE(statuses.empty());
    StepSeconds(0.8);
    // The time scale is static and would otherwise slow the tests that follow.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(statuses, std::vector<Status>{Status(false, false)});
}

TEST_F(InternetCheckerTest, AnAnswerAfterTheTimeOutDoesNotCount) {
    Check();
    StepSeconds(6.0);
    ping.Answer(10);
    world.Step(0.1);
    // Exactly one result: the late answer neither replaces the failure nor adds a second call.
    EXPECT_EQ(statuses, std::vector<Status>{Status(false, false)});
}

TEST(LocalPingService, AnswersAtOnceForARoutableTargetAndFailsOtherwise) {
    platform::LocalPingService service;
    const auto loopback = service.Start("8.8.8.8");
    EXPECT_TRUE(loopback->isDone());
    EXPECT_GE(loopback->time(), 0) << "127.0.0.1 stands in for the address asked for";

    for (const char* target : {"not an address", "", "300.1.1.1"}) {
        // The target is what changes between passes while the argument of Start stays the same, so
        // the failure comes from the target. The last one is refused because its first number
        // exceeds 255.
        service.SetTarget(target);
        const auto failed = service.Start("8.8.8.8");
        EXPECT_TRUE(failed->isDone()) << target;
        EXPECT_EQ(failed->time(), -1) << target;
    }
}

}  // namespace
