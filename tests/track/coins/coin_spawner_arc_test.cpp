/*
 * Tests coins laid along a parabola, either from fixed sizes or from the runner's own jump. Each
 * test puts an arc under the shared module, steps the world so the coins are placed, and compares
 * their world positions with the height formula, which is first checked on its own. Further tests
 * cover missing rules, the premium coin count and a path too short for the whole arc. A test that
 * builds several arcs clears the module in between, because coins are read from everything under
 * it.
 */
#include "track/coins/coin_spawner_arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "coin_line_fixture.h"

namespace {

class CoinSpawnerArcTest : public test::CoinLineTest {
protected:
    // Sets every value before the caller steps the world, as the coins are placed during that
    // step.
    CoinSpawnerArc& Arc(const engine::Vector3& modulePosition, float length, float maxHeight, float maxArcLength,
                        float offset, bool fixed) {
        auto* arc = ModuleChild(modulePosition)->AddComponent<CoinSpawnerArc>();
        arc->SetLength(length);
        arc->SetMaxHeight(maxHeight);
        arc->SetMaxArcLength(maxArcLength);
        arc->SetOffset(offset);
        arc->SetFixedValues(fixed);
        return *arc;
    }
    // World positions in placing order. The module must exist, so an arc has to be created first.
    std::vector<engine::Vector3> Coins() const {
        std::vector<engine::Vector3> out;
        for (const Placed& coin : CoinsUnder(module->gameObject())) out.push_back(coin.position);
        return out;
    }
    // Resetting the pointer makes the next ModuleChild build a new module. Without it the next arc
    // would be parented to a destroyed object.
    void ClearModule() {
        world.Destroy(&module->gameObject());
        world.Step();
        module = nullptr;
    }
};

TEST(CoinSpawnerArcHeight, IsTheParabolaThroughTheApexAndZeroWithoutHeightOrLength) {
    const struct {
        // The height is h * (a * a - x * x) / (a * a). For h 2, a 4, x 2 that is 2 * 12 / 16 =
        // 1.5. At x 6 it is -2.5, so the formula itself does not stop at the ground.
        float h, a, x, height;
    } cases[] = {{2, 4, 0, 2}, {2, 4, 2, 1.5f}, {2, 4, -2, 1.5f}, {2, 4, 4, 0}, {2, 4, 6, -2.5f}, {0, 4, 1, 0}, {3, 0, 0, 0},
                 {3, 0, 2, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CoinSpawnerArc::CalcHeight(c.h, c.a, c.x), c.height) << c.h << " " << c.a << " " << c.x;
    }
}

TEST_F(CoinSpawnerArcTest, AFixedArcCentresItsCoinsOnTheModuleAndKeepsThoseBeyondTheArcOnTheGround) {
    // Coins are 2 apart and a is half of 8, so 4. Length 7.9 still gives three coins, 8 gives four
    // and 1.5 none. An offset of 3 shifts -2, 0, 2 to 1, 3, 5, and the coin at 5 would be at 2 *
    // (16 - 25) / 16 = -1.125, so it is held at 0.
    const struct {
        float length;
        float offset;
        std::vector<float> along;    // coin z minus module z
        std::vector<float> heights;  // above the module
    } cases[] = {
        {6.0f, 0.0f, {-2, 0, 2}, {1.5f, 2.0f, 1.5f}},
        {7.9f, 0.0f, {-2, 0, 2}, {1.5f, 2.0f, 1.5f}},
        {8.0f, 0.0f, {-3, -1, 1, 3}, {0.875f, 1.875f, 1.875f, 0.875f}},
        {6.0f, 3.0f, {1, 3, 5}, {1.875f, 0.875f, 0.0f}},
        {1.5f, 0.0f, {}, {}},
    };
    for (const auto& c : cases) {
        Arc({3.0f, 0.5f, 20.0f}, c.length, 2.0f, 8.0f, c.offset, true);
        world.Step();
        const std::vector<engine::Vector3> coins = Coins();
        ASSERT_EQ(coins.size(), c.along.size()) << "length " << c.length;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            EXPECT_NEAR(coins[i].z, 20.0f + c.along[i], 1e-3f);
            EXPECT_NEAR(coins[i].x, 3.0f, 1e-4f) << "module x";
            EXPECT_NEAR(coins[i].y, 0.5f + c.heights[i], 1e-4f) << "length " << c.length << " coin " << i;
        }
        ClearModule();
    }
}

TEST_F(CoinSpawnerArcTest, AJumpArcIsSizedByTheRunnersJumpAtItsSpeedWithinTheCaps) {
    ZorvikCharacter& runner = RunnerWithSpeed(12.0f, 10.0f);
    GameRules::current()->SetBaseJumpSpeed(8.0f);
    const float G = std::abs(runner.defaultGravityScale() * world.physics().gravity().y);
    ASSERT_GT(G, 0.0f);
    const struct {
        float maxHeight;
        float maxArcLength;
    } cases[] = {{100.0f, 100.0f}, {1.0f, 100.0f}, {100.0f, 6.0f}};
    for (const auto& c : cases) {
        // The rise of a jump at speed 8 is 8 * 8 / (2 * G), limited by the height cap.
        const float h = std::min(64.0f / G * 0.5f, c.maxHeight);
        // Half the ground covered in the air: rise time 8 / G plus the fall time from h, times the
        // speed 12, halved. Uncapped, both times are 8 / G and a is 96 / G. A height cap shortens
        // the fall time but not the rise time. The length cap is for the whole arc, so it is
        // halved too.
        const float a = std::min((8.0f / G + std::sqrt(h / (0.5f * G))) * 12.0f * 0.5f, c.maxArcLength / 2.0f);
        Arc({0.0f, 0.0f, 50.0f}, 10.0f, c.maxHeight, c.maxArcLength, 0.0f, false);
        world.Step();
        const std::vector<engine::Vector3> coins = Coins();
        ASSERT_EQ(coins.size(), 5u);
        for (const engine::Vector3& coin : coins) {
            const float x = coin.z - 50.0f;
            const float expected = std::max(0.0f, h * (a * a - x * x) / (a * a));
            EXPECT_NEAR(coin.y, expected, 1e-3f) << "caps " << c.maxHeight << "/" << c.maxArcLength << " x " << x;
        }
        // Length 10 puts five coins at x -4, -2, 0, 2 and 4, so index 2 is the centre.
        EXPECT_NEAR(coins[2].y, h, 1e-4f) << "the middle coin at the apex";
        ClearModule();
    }
}

TEST_F(CoinSpawnerArcTest, AJumpArcWithoutRulesOrRunnerPlacesNothing) {
    // No runner or rules were created here, and an arc without fixed values needs them to get its
    // size.
    Arc({0.0f, 0.0f, 50.0f}, 10.0f, 2.0f, 8.0f, 0.0f, false);
    world.Step();
    EXPECT_TRUE(Coins().empty());
    EXPECT_TRUE(log.Contains("no current rules with a runner"));
}

TEST_F(CoinSpawnerArcTest, EveryArcCoinCountsTowardsThePremiumRule) {
    world.random().InitState(3);
    manager->setPremiumCoin();
    const int premiumAt = manager->premiumCoinToSpawn();
    ASSERT_GE(premiumAt, 6);
    Arc({0.0f, 0.0f, 50.0f}, 50.0f, 2.0f, 8.0f, 0.0f, true);
    world.Step();
    const std::vector<Placed> coins = CoinsUnder(module->gameObject());
    ASSERT_EQ(coins.size(), 25u);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // Searching backwards from position 0 tests for a prefix, so a suffix on the pooled name
        // does not matter. The premium coin is expected at the zero-based index premiumAt.
        EXPECT_EQ(coins[i].name.rfind(int(i) == premiumAt ? "Premium" : "Coin", 0), 0u) << i << " " << coins[i].name;
    }
}

TEST_F(CoinSpawnerArcTest, AnArcBeyondThePathWaitsForTheNextStreet) {
    // The coins belong at 397, 399 and 401, but the street ends at 400. The last one has to be
    // kept until another street extends the path.
    Arc({0.0f, 0.0f, 399.0f}, 6.0f, 2.0f, 8.0f, 0.0f, true);
    world.Step();
    EXPECT_EQ(Coins().size(), 2u);
    Street(50.0f);
    world.Step();
    EXPECT_EQ(Coins().size(), 3u);
}

}  // namespace
