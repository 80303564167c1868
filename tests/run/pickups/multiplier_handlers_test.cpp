/*
 * Checks the two multiplier power-ups, which treat a repeated pickup differently. For coins each
 * pickup adds a period to the time left, up to a ceiling, and its value replaces the one before;
 * for distance a pickup replaces the ratio and starts the one-second period again. In both, a Lose
 * event puts the normal factor back at once. The tests set a value on the placed pickup, touch it
 * and then count frames.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "pickups_fixture.h"
#include "run/pickups/coin.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_multiplier.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/distance_multiplier.h"
#include "run/pickups/distance_multiplier_handler.h"
#include "run/runner/distance_counter.h"

namespace {

using Type = CollectableType;

class CoinMultiplierHandlerTest : public test::PickupsTest {
protected:
    CoinMultiplierHandlerTest() {
        coins = Add<CoinHandler>();
        coins->Initialize();
        handler = Add<CoinMultiplierHandler>();
        handler->Initialize(10.0f);
        handler->SetCollectableEventId(TovoEvent::CollectableEvents::CoinMultiplier);
        Steps(1);
    }
    // The value must be on the pickup before the touch, since the touch is what brings it to the
    // handler.
    void PickUp(float value = 2.0f) {
        engine::GameObject* pickup = Place("Prefabs/Pickups/CoinMultiplierPickup", {0, 0, 50});
        pickup->GetComponent<CoinMultiplier>()->SetMultiplierValue(value);
        Touch(*pickup);
    }
    // Seconds of game time, in whole frames.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    CoinHandler* coins = nullptr;
    CoinMultiplierHandler* handler = nullptr;
};

// With a period of 10 seconds: 10 - 3 + 10 = 17, then 27, and the fourth pickup would give 37 but
// is held at 30.
TEST_F(CoinMultiplierHandlerTest, EveryPickupAddsOnePeriodUpToTheMaximum) {
    PickUp();
    Seconds(3.0f);
    PickUp();
    EXPECT_NEAR(handler->time(), 17.0f, 2.0f * kStep);
    PickUp();
    EXPECT_NEAR(handler->time(), 27.0f, 2.0f * kStep);
    PickUp();
    EXPECT_EQ(handler->time(), 30.0f);
    // The timer event carries the period, not what is left.
    EXPECT_EQ(recorder.timers(), (std::vector<std::pair<Type, float>>(4, {Type::CoinMultiplier, 10.0f})));
}

TEST_F(CoinMultiplierHandlerTest, TheLatestValueCountsCoinsUntilTheTimeRunsOut) {
    PickUp(3.0f);
    PickUp(2.0f);
    EXPECT_EQ(coins->valueMultiplier(), 2.0f);
    EXPECT_TRUE(handler->isActive());
    EXPECT_EQ(handler->powerUpType(), Type::CoinMultiplier);
    Touch(*Place("Prefabs/Pickups/Coin", {0, 0, 60}));
    EXPECT_EQ(rules->coinValue(), 2.0f);
    Touch(*Place("Prefabs/Pickups/PremiumCoin", {0, 0, 60}));
    EXPECT_EQ(rules->premiumCoin(), 1.0f) << "a premium coin is never multiplied";
    // Two pickups make 20 seconds, which is close to the default limit of 1000 frames, so the
    // limit is raised; a wait that ran into it would fail the next check.
    const int frames = StepsUntil([&] { return !handler->isActive(); }, 2000);
    EXPECT_NEAR(frames * kStep, 20.0f, 2.0f * kStep);
    EXPECT_EQ(coins->valueMultiplier(), 1.0f);
    EXPECT_EQ(handler->time(), 0.0f);
}

TEST_F(CoinMultiplierHandlerTest, LoseAndStopResetAtOnceAndTheNextPickupStartsAfresh) {
    // No step lies between the ending and the checks, so a reset that waited for the next frame
    // would fail.
    for (const bool lose : {true, false}) {
        PickUp();
        Seconds(1.0f);
        if (lose) {
            Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
        } else {
            handler->StopMultiplier();
        }
        EXPECT_FALSE(handler->isActive());
        EXPECT_EQ(handler->time(), 0.0f);
        EXPECT_EQ(coins->valueMultiplier(), 1.0f);
    }
    PickUp();
    EXPECT_NEAR(handler->time(), 10.0f, 2.0f * kStep);
}

TEST_F(CoinMultiplierHandlerTest, CountdownsStandStillWhileTheGameIsPaused) {
    PickUp();
    const float left = handler->time();
    // Frames still run at a scale of 0 but no game time passes, so the time left must be exactly
    // equal.
    world.time().timeScale = 0.0;
    Seconds(2.0f);
    EXPECT_EQ(handler->time(), left);
    world.time().timeScale = 1.0;
}

class DistanceMultiplierHandlerTest : public test::PickupsTest {
protected:
    // The counter has to be on the runner before the handler, which removes itself when it finds
    // none. Its 1.5 is the ratio that must come back.
    DistanceMultiplierHandlerTest() {
        counter = Add<DistanceCounter>();
        counter->SetDistanceRatio(1.5f);
        handler = Add<DistanceMultiplierHandler>();
        handler->Initialize(1.0f);
        handler->SetCollectableEventId(TovoEvent::CollectableEvents::DistanceMultiplier);
        Steps(1);
    }
    void PickUp(float ratio) {
        engine::GameObject* pickup = Place("Prefabs/Pickups/DistanceMultiplierPickup", {0, 0, 50});
        pickup->GetComponent<DistanceMultiplier>()->SetMultiplierValue(ratio);
        Touch(*pickup);
    }

    DistanceCounter* counter = nullptr;
    DistanceMultiplierHandler* handler = nullptr;
};

TEST_F(DistanceMultiplierHandlerTest, ThePickupRatioHoldsForThePeriodThenTheRatioOfBeforeReturns) {
    PickUp(3.0f);
    EXPECT_EQ(counter->distanceRatio(), 3.0f);
    Steps(30);
    PickUp(4.0f);  // replaces the ratio and the pending reset
    EXPECT_EQ(counter->distanceRatio(), 4.0f);
    // This is 70 steps after the first pickup and 40 after the second: past one second for the
    // first, short of it for the second. With the next 12 steps the second runs out too, and the
    // ratio goes back to 1.5, not to the 3.0 that held when the second was picked up.
    Steps(40);
    EXPECT_EQ(counter->distanceRatio(), 4.0f) << "the first pickup's reset was called off";
    Steps(12);
    EXPECT_EQ(counter->distanceRatio(), 1.5f);
}

TEST_F(DistanceMultiplierHandlerTest, ALossResetsAndCallsOffThePendingResetSoALaterPeriodRunsInFull) {
    PickUp(3.0f);
    Steps(25);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
    EXPECT_EQ(counter->distanceRatio(), 1.5f);
    PickUp(2.0f);
    Steps(40);  // past the lost period's end
    EXPECT_EQ(counter->distanceRatio(), 2.0f);
    Steps(12);
    EXPECT_EQ(counter->distanceRatio(), 1.5f);
}

TEST_F(DistanceMultiplierHandlerTest, WithoutADistanceCounterTheHandlerRemovesItself) {
    engine::GameObject* bare = world.CreateGameObject("Bare");
    auto* alone = bare->AddComponent<DistanceMultiplierHandler>();
    alone->Initialize(1.0f);
    Steps(1);
    EXPECT_EQ(bare->GetComponent<DistanceMultiplierHandler>(), nullptr);
}

}  // namespace
