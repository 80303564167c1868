/*
 * Tests coin lines built from path nodes, in a flat form and a boomerang form that differ in how
 * they use the module position and in timing. A test creates a line under the shared module, steps
 * the world to have coins placed, and reads them back in placing order. Covered are sideways
 * drift, heights, timed placing, copying a group, waiting for more path and the cases that place
 * nothing. The last test follows the coins back to their pool when the street above them is
 * destroyed.
 */
#include "track/coins/coin_spawner_flat.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/util/unparent_pool_object_on_destroy.h"
#include "track/coins/coin_spawner_flat_boomerang.h"
#include "coin_line_fixture.h"

namespace {

// World x, y and z of one coin, named for their role along a street that runs in z.
struct Lane {
    float lateral;
    float height;
    float z;
};

class CoinSpawnerFlatTest : public test::CoinLineTest {
protected:
    // Nodes and spacing are set before the caller's next step, which is when placing starts. The
    // default type is the flat line; the boomerang is named explicitly.
    template <class T = CoinSpawnerFlat>
    T& Line(const engine::Vector3& modulePosition, std::vector<CoinPathNode> nodes, float spacing = 2.0f) {
        auto* line = ModuleChild(modulePosition)->AddComponent<T>();
        line->SetPathPositions(std::move(nodes));
        line->SetCoinDistance(spacing);
        return *line;
    }
    std::vector<Lane> Lanes() const {
        std::vector<Lane> lanes;
        for (const Placed& coin : CoinsUnder(module->gameObject())) {
            lanes.push_back({coin.position.x, coin.position.y, coin.position.z});
        }
        return lanes;
    }
    static std::vector<float> Laterals(const std::vector<Lane>& lanes) {
        std::vector<float> out;
        for (const Lane& lane : lanes) out.push_back(lane.lateral);
        return out;
    }
};

TEST_F(CoinSpawnerFlatTest, ALineDriftsAtMostItsStepSnapsAtTheNodeEndAndJumpsOnHardX) {
    // u = (1, 0, 2) / sqrt(5): a drift of u.x * u.z * 2 = 0.8 per coin.
    RunnerWithSpeed(2.0f, 1.0f);
    const struct {
        float scale;
        float sign;
    } cases[] = {{1.0f, 1.0f}, {-1.0f, -1.0f}};
    for (const auto& c : cases) {
        // In each node the first number is the length, the second the lateral target, and the next
        // two the height at its start and end. The last flag of the final node makes it jump to
        // its target.
        auto& line = Line({0.0f, 0.0f, 20.0f}, {{4, 0, 1, 1}, {4, 3, 1, 1}, {0, 9, 1, 1}, {4, 3, 1, 1},
                                                  {4, -3, 1, 1, false, true}});
        line.transform().SetLocalScale({c.scale, 1.0f, 1.0f});
        world.Step();
        const std::vector<Lane> lanes = Lanes();
        // Two coins lie at 0, then two drift by 0.8 towards 3. The node's end snaps the line to 3,
        // so the fourth node starts there. The third node has length 0 and leaves neither a coin
        // nor its target of 9. The last node goes to -3 without drifting.
        std::vector<float> expected = {0, 0, 0.8f, 1.6f, 3, 3, -3, -3};
        // A negative x scale on the line mirrors the lateral values, while z and height stay as
        // they are.
        for (float& x : expected) x *= c.sign;
        ASSERT_EQ(lanes.size(), expected.size()) << "scale " << c.scale;
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            EXPECT_NEAR(lanes[i].lateral, expected[i], 1e-4f) << i << " scale " << c.scale;
            // An even step of 2 across all nodes shows that neither a node change nor the empty
            // node leaves a gap.
            EXPECT_NEAR(lanes[i].z, 20.0f + 2.0f * float(i), 1e-3f);
            EXPECT_NEAR(lanes[i].height, 1.0f, 1e-4f);
        }
        EXPECT_EQ(world.FindObjectOfType<CoinSpawnerFlat>(), nullptr) << "a done line goes";
        world.Destroy(&module->gameObject());
        world.Step();
        module = nullptr;
    }
}

TEST_F(CoinSpawnerFlatTest, FlatHeightsAreWorldHeightsAndTheBoomerangsSitOnTheModule) {
    // Height runs from 0 to 4 over a length of 8, so coins 2 apart rise by 1 each: 0, 1, 2, 3.
    const std::vector<CoinPathNode> nodes = {{8, 3, 0, 4}};
    Line({2.0f, 5.0f, 10.0f}, nodes);
    world.Step();
    const std::vector<Lane> flat = Lanes();
    ASSERT_EQ(flat.size(), 4u);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_NEAR(flat[i].height, float(i), 1e-4f) << "module y is not added";
        EXPECT_NEAR(flat[i].lateral, 5.0f, 1e-4f) << "lane plus module x";
    }

    Line<CoinSpawnerFlatBoomerang>({2.0f, 5.0f, 10.0f}, nodes);
    world.Step();
    std::vector<Lane> all = Lanes();
    ASSERT_EQ(all.size(), 8u);
    // Both lines share the module and coins are listed in placing order, so the flat line's four
    // come first.
    for (std::size_t i = 4; i < all.size(); ++i) {
        EXPECT_NEAR(all[i].height, 5.0f + float(i - 4), 1e-4f);
        // The node's lateral value of 3 is not used here, unlike in the flat line, where it gave 3
        // + 2 = 5.
        EXPECT_NEAR(all[i].lateral, 2.0f, 1e-4f) << "module x alone";
    }
}

TEST_F(CoinSpawnerFlatTest, TheBoomerangPlacesOneNeverPremiumCoinPerSpawnTime) {
    // Length 6 at spacing 2 makes three coins. With a spawn time of 0.5 and steps of 0.25, a coin
    // appears on the first, third and fifth step.
    auto& boomerang = Line<CoinSpawnerFlatBoomerang>({0.0f, 0.0f, 10.0f}, {{6, 0, 0, 0}});
    boomerang.SetSpawnTime(0.5f);
    std::vector<std::size_t> counts;
    for (int frame = 0; frame < 6; ++frame) {
        world.Step(0.25);
        counts.push_back(Lanes().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 2, 2, 3, 3}));
    // The boomerang's coins must not advance the premium count, or they would shift where the next
    // premium coin falls on other lines.
    EXPECT_EQ(manager->premiumCoinCounter(), 0);
    for (const Placed& coin : CoinsUnder(module->gameObject())) EXPECT_NE(coin.name.find("ObstacleCoin"), std::string::npos);
}

TEST_F(CoinSpawnerFlatTest, SpawnAtPutsACopyOfTheGroupUnderTheModuleAtItsLocalPosition) {
    engine::GameObject* group = world.CreateTemplateObject("Group");
    group->AddComponent<ObstacleController>();
    auto* source = group->AddComponent<CoinSpawnerFlatBoomerang>();
    source->SetPathPositions({{4, 0, 1, 1}});
    // Called for its side effect: it creates the module that the copy is attached to below.
    ModuleChild({0, 0, 0}, "Obstacle");

    CoinSpawnerFlatBoomerang* copy =
        CoinSpawnerFlatBoomerang::SpawnAt(*source, {3.0f, 0.5f, 40.0f}, engine::Quat::identity, &module->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &module->transform());
    // The position has to reach the copy's controller as well as its transform, because the coins
    // are laid out from the module position.
    EXPECT_EQ(copy->GetComponent<ObstacleController>()->modulePosition(), engine::Vector3(3.0f, 0.5f, 40.0f));
    world.Step();
    const std::vector<Lane> lanes = Lanes();
    ASSERT_EQ(lanes.size(), 2u);
    EXPECT_NEAR(lanes[0].lateral, 3.0f, 1e-4f);
    // The module height 0.5 plus the node height 1. Length 4 gives two coins, at z 40 and 42.
    EXPECT_NEAR(lanes[0].height, 1.5f, 1e-4f);
    EXPECT_NEAR(lanes[0].z, 40.0f, 1e-3f);
    EXPECT_NEAR(lanes[1].z, 42.0f, 1e-3f);

    // A group without a controller has nowhere to store the module position, so SpawnAt logs and
    // returns null.
    engine::GameObject* bare = world.CreateTemplateObject("Bare");
    EXPECT_EQ(CoinSpawnerFlatBoomerang::SpawnAt(*bare->AddComponent<CoinSpawnerFlatBoomerang>(), {}, {}, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("no ObstacleController"));
}

TEST_F(CoinSpawnerFlatTest, ALineBeyondThePathWaitsForTheNextStreet) {
    // The five coins belong at 394 to 402. The street ends at 400, and a coin exactly at the end
    // is still placed.
    Line({0.0f, 0.0f, 394.0f}, {{10, 0, 0, 0}});
    world.Step();
    EXPECT_EQ(Lanes().size(), 4u) << "394 .. 400";
    // A second step without new path must neither place the fifth coin nor give it up.
    world.Step();
    EXPECT_EQ(Lanes().size(), 4u);
    Street(100.0f);
    world.Step();
    ASSERT_EQ(Lanes().size(), 5u);
    EXPECT_NEAR(Lanes().back().z, 402.0f, 1e-3f);
}

TEST_F(CoinSpawnerFlatTest, EmptyLinesOrSpacingPlaceNothingAndTheSpawnerGoes) {
    // The rows are no nodes, nodes of zero and negative length, zero spacing and negative spacing.
    // The last two could never advance along the line, so they must end it and not loop.
    const struct {
        std::vector<CoinPathNode> nodes;
        float spacing;
    } cases[] = {{{}, 2.0f}, {{{0, 0, 0, 0}, {-3, 0, 0, 0}}, 2.0f}, {{{10, 0, 0, 0}}, 0.0f}, {{{10, 0, 0, 0}}, -1.0f}};
    for (const auto& c : cases) {
        Line({0, 0, 10}, c.nodes, c.spacing);
        world.Step();
        world.Step();
        EXPECT_TRUE(Lanes().empty());
        EXPECT_EQ(world.FindObjectOfType<CoinSpawnerFlat>(), nullptr);
    }
}

TEST_F(CoinSpawnerFlatTest, WithoutAManagerALineLogsOnceAndPlacesNothing) {
    // The manager has to be gone before the lines start, hence the step before they are created.
    world.Destroy(&manager->gameObject());
    world.Step();
    Line({0, 0, 10}, {{10, 0, 0, 0}});
    Line<CoinSpawnerFlatBoomerang>({0, 0, 10}, {{10, 0, 0, 0}});
    world.Step();
    world.Step();
    EXPECT_TRUE(Lanes().empty());
    int logged = 0;
    for (const auto& line : log.lines()) logged += line.text.find("no CoinSpawnerManager") != std::string::npos;
    // Two lines over two steps give two messages, so each line reports once and not on every step.
    EXPECT_EQ(logged, 2);
}

TEST_F(CoinSpawnerFlatTest, PooledCoinsLeaveTheModuleWhenItIsDestroyed) {
    Line({0, 0, 10}, {{10, 0, 0, 0}});
    world.Step();
    // This component on the module is what detaches pooled coins before their parent is destroyed.
    ASSERT_NE(module->gameObject().GetComponent<UnparentPoolObjectOnDestroy>(), nullptr);
    const std::vector<Placed> coins = CoinsUnder(module->gameObject());
    ASSERT_EQ(coins.size(), 5u);
    // The module is a child of the street, so destroying the street takes the module with it.
    // Coins still attached would be lost to the pool.
    world.Destroy(&street->gameObject());
    world.Step();
    const Pool* pool = GlobalPool::instance()->FindPool(manager->prefab(coinTypes::Common));
    ASSERT_NE(pool, nullptr);
    // All five coins of the line, 10 / 2, are back and ready for reuse.
    EXPECT_EQ(pool->Count(), 5) << "the coins went back to their pool";
}

}  // namespace
