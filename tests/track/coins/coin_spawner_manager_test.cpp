/*
 * Checks how the coin manager picks premium coins and which pool each coin is taken from. The
 * manager counts the coins it is asked about in cycles of a set length and answers true at one
 * drawn index per cycle, while picked-up premium coins are tallied apart and stop the counting at
 * the limit. Its settings come from remote values and the inventory and are read when it starts,
 * so a test that needs other settings prepares them first, then adds a new manager and steps the
 * world.
 */
#include "track/coins/coin_spawner_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "coin_line_fixture.h"

namespace {

using test::CoinLineTest;

// The indices (within each cycle of `every` coins) that IsPremiumCoin answered true for, over
// `cycles` cycles.
std::vector<std::vector<int>> PremiumIndices(CoinSpawnerManager& manager, int every, int cycles) {
    std::vector<std::vector<int>> out(static_cast<std::size_t>(cycles));
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (int i = 0; i < every; ++i) {
            // Each call moves the manager's counter on, so the indices are right only if the first
            // call falls at the start of a cycle and every equals the manager's own cycle length.
            if (manager.IsPremiumCoin()) out[static_cast<std::size_t>(cycle)].push_back(i);
        }
    }
    return out;
}

TEST_F(CoinLineTest, TheRemoteDefaultsGiveOnePremiumCoinAtSixToEighteenInEachCycleOfTwentyFive) {
    EXPECT_EQ(CoinSpawnerManager::Instance(), manager);
    EXPECT_FALSE(manager->enhancedPack());
    EXPECT_EQ(manager->currentSpawnProbability(), 350);
    EXPECT_EQ(manager->currentSpawnEvery(), 25);
    EXPECT_EQ(manager->premiumCoinLimit(), 3);
    for (int seed : {1, 2, 3, 4}) {
        world.random().InitState(seed);
        // Draws the first index again after seeding, so that the whole sequence follows from the
        // seed.
        manager->setPremiumCoin();
        std::vector<int> seen;
        for (const std::vector<int>& cycle : PremiumIndices(*manager, 25, 40)) {
            // Forty premium coins per seed go well past the limit of 3, which is harmless because
            // none is picked up.
            ASSERT_EQ(cycle.size(), 1u) << "seed " << seed;
            // The outer quarters of a cycle are kept free: 25 / 4 is 6 in whole numbers, so the
            // index runs from 6 to 25 - 6 - 1 = 18.
            EXPECT_GE(cycle[0], 6);
            EXPECT_LE(cycle[0], 18);
            seen.push_back(cycle[0]);
        }
        EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), 40) << "the index is drawn per cycle";
    }
}

TEST_F(CoinLineTest, PickedUpPremiumCoinsUpToTheLimitStopTheCountingNotPlacedOnes) {
    // Three whole cycles place three premium coins, as many as the limit, and leave the counter
    // back at 0.
    PremiumIndices(*manager, 25, 3);
    EXPECT_EQ(manager->premiumCoinCounter(), 0) << "placing premium coins does not reach the limit";
    for (int i = 0; i < 7; ++i) manager->IsPremiumCoin();
    for (int i = 0; i < 2; ++i) manager->pickPremiumCoin();
    EXPECT_EQ(manager->premiumCoinCounter(), 7);
    manager->IsPremiumCoin();
    EXPECT_EQ(manager->premiumCoinCounter(), 8) << "two of three picked up";

    manager->pickPremiumCoin();
    EXPECT_EQ(manager->premiumCoinValue(), 3.0f);
    // A hundred calls would span four full cycles, so at least one premium coin would show if the
    // manager were still counting.
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(manager->IsPremiumCoin());
    EXPECT_EQ(manager->premiumCoinCounter(), 8) << "nothing counted at the limit";
}

TEST_F(CoinLineTest, RemoteValuesReplaceTheDefaultsWhenTheManagerStarts) {
    struct Case {
        const char* chance;
        const char* every;
        int premiumCycles;  // of 20 cycles
    };
    // A chance of 100 or more gives a premium coin in every cycle and -1 gives none. The short
    // cycles test the whole-number quarters: 4 allows indices 1 to 2, 8 allows 2 to 5 and 12
    // allows 3 to 8.
    const Case cases[] = {{"100", "8", 20}, {"-1", "8", 0}, {"350", "4", 20}, {"100", "12", 20}};
    for (const Case& c : cases) {
        remote.Set({{"coin_premium_spawn_chance", c.chance}, {"coin_premium_spawn_every", c.every},
                    {"coin_premium_limit", "1000"}});
        auto* fresh = world.CreateGameObject("Fresh")->AddComponent<CoinSpawnerManager>();
        // The settings are read as the manager starts, so this step has to come after the remote
        // values are set and before anything is checked.
        world.Step();
        const int every = std::atoi(c.every);
        EXPECT_EQ(fresh->currentSpawnEvery(), every);
        EXPECT_EQ(fresh->premiumCoinLimit(), 1000);
        int cycles = 0;
        for (const std::vector<int>& cycle : PremiumIndices(*fresh, every, 20)) {
            EXPECT_LE(cycle.size(), 1u);
            for (int index : cycle) {
                EXPECT_GE(index, every / 4);
                EXPECT_LT(index, every - every / 4);
            }
            cycles += static_cast<int>(cycle.size());
        }
        EXPECT_EQ(cycles, c.premiumCycles) << c.chance << " every " << c.every;
        world.Destroy(&fresh->gameObject());
        world.Step();
    }
}

TEST_F(CoinLineTest, TheEnhancedPackDrawsFromTwoHundredFiftyWithoutLimitReadOnlyAtStart) {
    RegisterEconomyTypes();
    world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
    world.Step();
    ZK::Store::TovoInventory* inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    // Stock of one counts as owning the pack, but only for a manager that starts afterwards.
    inventory->FindProductIAP("premiumCoinMultiplier")->SetStock(1.0f);
    EXPECT_FALSE(manager->enhancedPack()) << "ownership is read only when the manager starts";

    auto* enhanced = world.CreateGameObject("Enhanced")->AddComponent<CoinSpawnerManager>();
    world.Step();
    EXPECT_TRUE(enhanced->enhancedPack());
    EXPECT_EQ(enhanced->currentSpawnEvery(), 250);
    EXPECT_EQ(enhanced->currentSpawnProbability(), 100);
    // Five pickups exceed the default limit of 3, so the premium coins below appear only if the
    // pack lifts it.
    for (int i = 0; i < 5; ++i) enhanced->pickPremiumCoin();
    for (const std::vector<int>& cycle : PremiumIndices(*enhanced, 250, 12)) {
        ASSERT_EQ(cycle.size(), 1u) << "no limit with the pack";
        // 250 / 4 is 62, so the index lies between 62 and 250 - 62 - 1 = 187.
        EXPECT_GE(cycle[0], 62);
        EXPECT_LE(cycle[0], 187);
    }
}

TEST_F(CoinLineTest, CoinsComeFromThePoolOfTheirKindUnderTheParent) {
    engine::GameObject* parent = world.CreateGameObject("Parent");
    world.random().InitState(7);
    manager->setPremiumCoin();
    // Read before the loop because a new index is drawn for each cycle; the 25 coins below make up
    // exactly one.
    const int premiumAt = manager->premiumCoinToSpawn();
    for (int i = 0; i < 25; ++i) {
        engine::GameObject* coin = manager->getCoinToSpawn({1.0f, 2.0f, float(i)}, &parent->transform(), i % 2 == 0);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->transform().parent(), &parent->transform());
        EXPECT_EQ(coin->transform().position(), engine::Vector3(1.0f, 2.0f, float(i)));
        const bool jetpack = i % 2 == 0;
        // The premium index picks the premium variant and parity picks the jetpack one: an index
        // of 8 expects JetpackPremium, 9 expects Premium.
        const coinTypes expected = i == premiumAt ? (jetpack ? coinTypes::JetpackPremium : coinTypes::Premium)
                                                  : (jetpack ? coinTypes::Jetpack : coinTypes::Common);
        EXPECT_EQ(coin->GetComponent<PoolObject>()->pool()->prefab(), manager->prefab(expected)) << i;
    }
    const int counted = manager->premiumCoinCounter();
    engine::GameObject* obstacle = manager->GetCoinForObstacles({0, 0, 0}, &parent->transform());
    ASSERT_NE(obstacle, nullptr);
    // If obstacle coins moved the counter, they would shift where the next premium coin falls in
    // the line.
    EXPECT_EQ(manager->premiumCoinCounter(), counted) << "boomerang coins are not counted";
}

TEST_F(CoinLineTest, WithoutAPoolNoCoinIsPlacedAndItIsLogged) {
    world.Destroy(GlobalPool::instance());
    world.Step();
    // The caller gets null rather than an unpooled coin, so it has to be ready for a missing one.
    EXPECT_EQ(manager->getCoinToSpawn({0, 0, 0}, nullptr, false), nullptr);
    EXPECT_TRUE(log.Contains("no GlobalPool"));
}

}  // namespace
