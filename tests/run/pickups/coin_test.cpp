/*
 * Checks a coin's spin phase and what its pool object switches on and off. The phase is a plain
 * function of z and is tested without a world. The pool tests share one coin from the template and
 * drive it through PoolObject::SetIsActive, then read its renderer, collider, animator and
 * particles. Position matters before activation, since the spin starts from the phase of the place
 * where the coin is shown.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "foundation/util/pool_object.h"
#include "pickups_fixture.h"
#include "run/pickups/coin.h"

namespace {

// The phase is a triangle wave with a period of 50: 37.5 is 12.5 past the peak, so 1 - 12.5 / 25 =
// 0.5, and 60 wraps to 10, so 10 / 25 = 0.4. Negative z mirrors positive z, so -10 gives 0.4 too.
TEST(Coin, SpinPhaseRisesOverTwentyFiveUnitsAndFallsOverTheNext) {
    const struct {
        float z;
        float phase;
    } cases[] = {{0.0f, 0.0f}, {12.5f, 0.5f}, {25.0f, 1.0f}, {37.5f, 0.5f}, {50.0f, 0.0f}, {-10.0f, 0.4f}, {60.0f, 0.4f}};
    for (const auto& c : cases) EXPECT_NEAR(Coin::SpinPhase(c.z), c.phase, 1e-6f) << c.z;
}

class CoinPoolTest : public test::PickupsTest {
protected:
    CoinPoolTest() {
        // Placed far down the track, so that the runner does not touch the coin during the steps.
        coinObject = Place("Prefabs/Pickups/Coin", {0, 0, 100});
        coin = coinObject->GetComponent<Coin>();
        pooled = coinObject->GetComponent<PoolObject>();
    }
    bool Shown() const {
        return coinObject->GetComponentInChildren<engine::MeshRenderer>()->enabled() &&
               coinObject->GetComponent<engine::Collider>()->enabled() &&
               coinObject->GetComponent<engine::Animator>()->enabled();
    }

    engine::GameObject* coinObject = nullptr;
    Coin* coin = nullptr;
    PoolObject* pooled = nullptr;
};

TEST_F(CoinPoolTest, TheTemplateIsACollectableCoinTaggedCoinInAPool) {
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(pooled, nullptr);
    EXPECT_TRUE(coinObject->CompareTag("Coin"));
    EXPECT_EQ(coinObject->GetComponent<Collectable>()->collectableEventId(),
              static_cast<std::int32_t>(TovoEvent::CollectableEvents::Coin));
    EXPECT_EQ(coin->value(), 1);
    EXPECT_FALSE(coin->isPremium());
}

TEST_F(CoinPoolTest, GivenBackItHidesAndTakenAgainItShowsAndSpinsFromItsPhase) {
    auto* sparkle = world.CreateGameObject("Sparkle")->AddComponent<engine::ParticleSystem>();
    auto* inner = world.CreateGameObject("Inner")->AddComponent<engine::ParticleSystem>();
    sparkle->transform().SetParent(&coinObject->transform(), false);
    // The nested system checks that play and stop reach the whole particle hierarchy, not just the
    // system the coin refers to.
    inner->transform().SetParent(&sparkle->transform(), false);
    coin->particles = sparkle;

    pooled->SetIsActive(false);
    EXPECT_FALSE(coinObject->GetComponentInChildren<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(coinObject->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(coinObject->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(sparkle->isPlaying());
    EXPECT_FALSE(inner->isPlaying());

    // Moved while given back, because the phase is taken when the coin is shown again: z = 37.5
    // starts the spin at 0.5.
    coinObject->transform().SetLocalPosition({0, 0, 37.5f});
    pooled->SetIsActive(true);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(sparkle->isPlaying());
    EXPECT_TRUE(inner->isPlaying());
    const engine::AnimatorStateInfo spin = coinObject->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(spin.name, "Spin");
    EXPECT_NEAR(spin.normalizedTime, 0.5f, 1e-5f);
}

TEST_F(CoinPoolTest, GivenBackItsAnimatorIsRebound) {
    auto* animator = coinObject->GetComponent<engine::Animator>();
    for (int i = 0; i < 10; ++i) world.Step();
    // The spin must have moved on first, or the zero after giving back would prove nothing.
    ASSERT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    pooled->SetIsActive(false);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

}  // namespace
