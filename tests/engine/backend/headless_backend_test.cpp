#include "engine/backend/headless_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace {

// Time moves only when waited on, plus a set cost per frame that the world's frame takes.
class ManualFrameClock final : public engine::FrameClock {
public:
    double now = 100.0;
    double frameCost = 0.0;
    std::vector<double> sleeps;

    double Now() override { return now; }
    void SleepUntil(const double time) override {
        sleeps.push_back(time);
        now = std::max(now, time);
    }
};

// Records the real frame lengths, switches the frame rate after frame 3 and quits with code 7
// after frame 6 (at the start of the next frame); each frame costs the clock its `frameCost`.
class PacedProbe final : public engine::Component {
    ENGINE_COMPONENT(PacedProbe)
public:
    static void Describe(engine::TypeBuilder<PacedProbe>&) {}
    ManualFrameClock* clock = nullptr;
    std::vector<double>* deltas = nullptr;
    void Update() override {
        engine::World& world = gameObject().world();
        deltas->push_back(world.time().unscaledDeltaTime);
        clock->now += clock->frameCost;
        if (deltas->size() == 3) engine::Time::SetTargetFrameRate(1);
        if (deltas->size() == 6) {
            world.SetExitCode(7);
            world.mainThreadQueue().Post([&world] { world.Quit(); });
        }
    }
};

TEST(HeadlessBackendPaced, FramesFollowTheTargetRateOnTheClockUntilQuitAndReturnTheExitCode) {
    engine::RegisterComponent<PacedProbe>();
    engine::HeadlessBackend backend(1);
    ManualFrameClock clock;
    std::vector<double> deltas;
    auto* const probe = backend.world().CreateGameObject("probe")->AddComponent<PacedProbe>();
    probe->clock = &clock;
    probe->deltas = &deltas;
    EXPECT_EQ(backend.RunUntilQuit(clock), 7);
    ASSERT_EQ(deltas.size(), 6u);
    // The default 60 fps until the rate is set, then one frame a second; the quit frame is one
    // more second.
    for (int frame = 0; frame < 3; ++frame) EXPECT_NEAR(deltas[frame], 1.0 / 60.0, 1e-9) << frame;
    for (int frame = 3; frame < 6; ++frame) EXPECT_NEAR(deltas[frame], 1.0, 1e-9) << frame;
    EXPECT_NEAR(backend.world().time().realtimeSinceStartup, 3.0 / 60.0 + 4.0, 1e-9);
}

TEST(HeadlessBackendPaced, AFrameThatOverrunsItsSlotIsFollowedAtOnceAndLastsTheRealTime) {
    engine::RegisterComponent<PacedProbe>();
    engine::HeadlessBackend backend(1);
    ManualFrameClock clock;
    clock.frameCost = 0.05;  // three times the 60 fps slot
    std::vector<double> deltas;
    auto* const probe = backend.world().CreateGameObject("probe")->AddComponent<PacedProbe>();
    probe->clock = &clock;
    probe->deltas = &deltas;
    backend.RunUntilQuit(clock);
    ASSERT_EQ(deltas.size(), 6u);
    EXPECT_NEAR(deltas[1], 0.05, 1e-9) << "the real length of the frame before";
    EXPECT_NEAR(deltas[2], 0.05, 1e-9);
    EXPECT_NEAR(deltas[4], 1.0, 1e-9) << "a frame shorter than its slot waits for the rest";
}

TEST(HeadlessBackendPaced, AWorldThatHasQuitRunsNoFrame) {
    engine::HeadlessBackend backend(1);
    backend.world().SetExitCode(3);
    backend.world().Quit();
    ManualFrameClock clock;
    EXPECT_EQ(backend.RunUntilQuit(clock), 3);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(backend.world().time().frameCount, 0);
}

}  // namespace
