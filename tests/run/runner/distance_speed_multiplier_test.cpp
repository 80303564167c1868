/*
 * Checks how a remote text becomes a speed factor, and how the component's entry in the runner's
 * speed chain uses that factor with a curve over distance. The fixture adds the component but
 * leaves Initialize to each test, because remote values have to be set before the call that picks
 * them up. Results are read through currentSpeed, which runs the chain.
 */
#include "run/runner/distance_speed_multiplier.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/math/animation_curve.h"
#include "run/support/run_services.h"
#include "runner_fixture.h"

namespace {

// Speed 10 at distance 0 rising to 30 at distance 100.
engine::AnimationCurve RisingCurve() { return engine::AnimationCurve::Linear(0.0f, 10.0f, 100.0f, 30.0f); }

class DistanceSpeedMultiplierTest : public test::RunnerTest {
protected:
    DistanceSpeedMultiplierTest() {
        Street(500.0f);
        SpawnRunner();
        speed = runner->gameObject().AddComponent<DistanceSpeedMultiplier>();
    }

    test::RunServices services{world};
    DistanceSpeedMultiplier* speed = nullptr;
};

// The text has to be a number from its first to its last character, so a leading space, a plus
// sign or a trailing letter refuses it. A negative factor is accepted, while 1e39 is refused
// because it exceeds the largest float, about 3.4e38.
TEST(DistanceSpeedFactor, OnlyAWholeFiniteDecimalNumberIsAFactor) {
    struct Case {
        const char* text;
        std::optional<float> factor;
    };
    const Case cases[] = {
        {"1.5", 1.5f},  {"2", 2.0f},         {"-0.5", -0.5f},     {"1e-1", 0.1f},      {".5", 0.5f},
        {"", {}},       {"abc", {}},         {"1,5", {}},         {"1.5x", {}},        {" 1.5", {}},
        {"+1.5", {}},   {"nan", {}},         {"NaN", {}},         {"inf", {}},         {"-infinity", {}},
        {"1e39", {}},   {"0x10", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DistanceSpeedMultiplier::ParseFactor(c.text), c.factor);
    }
}

TEST_F(DistanceSpeedMultiplierTest, TheSpeedIsTheCurveAtTheMotorsDistanceTimesTheRemoteFactor) {
    services.SetRemoteValues({{"speed_factor", "1.5"}});
    speed->Initialize(RisingCurve());
    EXPECT_EQ(speed->multiplierFactor(), 1.5f);
    // Halfway along, the curve gives 20, and 20 * 1.5 = 30. At 400 it stays at its end value, so
    // 30 * 1.5 = 45.
    runner->SetCurrentDistance(50.0f);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 30.0f);
    runner->SetCurrentDistance(400.0f);  // held beyond the last key
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 45.0f);
}

TEST_F(DistanceSpeedMultiplierTest, AnUnusableRemoteTextKeepsTheFactorOfTheEarlierCall) {
    speed->Initialize(RisingCurve());
    EXPECT_EQ(speed->multiplierFactor(), 1.0f);  // the built-in default "1"
    // The factor is moved off its default first; with 1 still in place, keeping it and falling
    // back to the default would look alike.
    services.SetRemoteValues({{"speed_factor", "2"}});
    speed->Initialize(RisingCurve());
    for (const char* text : {"", "fast", "nan", "inf"}) {
        SCOPED_TRACE(text);
        services.SetRemoteValues({{"speed_factor", text}});
        speed->Initialize(RisingCurve());
        EXPECT_EQ(speed->multiplierFactor(), 2.0f);
    }
}

TEST_F(DistanceSpeedMultiplierTest, EveryInitializeAppendsAnEntryAndANewCurveChangesThemAll) {
    speed->Initialize(RisingCurve());
    speed->Initialize(RisingCurve());
    EXPECT_EQ(runner->SpeedGetter().size(), 2u);
    // The entries overwrite the speed instead of multiplying it, so three in a row still give 7.
    speed->Initialize(engine::AnimationCurve::Constant(0.0f, 100.0f, 7.0f));
    EXPECT_EQ(runner->SpeedGetter().size(), 3u);
    runner->SetCurrentDistance(20.0f);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 7.0f);
}

TEST_F(DistanceSpeedMultiplierTest, TheEntryOverwritesSoOnlyScalingEntriesAfterItApply) {
    auto* source = world.CreateGameObject("Source")->AddComponent<test::SpeedSource>();
    source->value = 2.0f;
    runner->AddSpeedGetter(source->ScaleEntry());
    speed->Initialize(engine::AnimationCurve::Constant(0.0f, 100.0f, 10.0f));
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 10.0f);
    // Removing and adding again moves the scaling entry behind the overwrite, which turns 10 into
    // 10 * 2 = 20. A newly built entry works for the removal because entries compare by object and
    // operation.
    runner->RemoveSpeedGetter(source->ScaleEntry());
    runner->AddSpeedGetter(source->ScaleEntry());
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 20.0f);  // the overwrite ahead keeps it from compounding
}

}  // namespace
