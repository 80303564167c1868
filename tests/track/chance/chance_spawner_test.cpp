/*
 * Checks weighted spawning by drawing from a seeded world and counting the named clones that land
 * under two spots. The fixture registers the types before it creates anything, then a helper pairs
 * templates and spots with weights by index, and another tallies the clones per spot and template.
 * Clones stay in the world between spawns, so a test that counts anew must destroy them and step
 * the world first.
 */
#include "track/chance/chance_spawner.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "support/log_capture.h"
#include "track/register_types.h"

namespace {

class ChanceSpawnerTest : public ::testing::Test {
protected:
    ChanceSpawnerTest() {
        RegisterTrackTypes();
        // The fixed seed makes each run draw the same sequence, so the share tolerances below pass
        // or fail repeatably.
        world.random().InitState(5);
        for (const char* name : {"A", "B", "C"}) templates.push_back(world.CreateTemplateObject(name));
        for (const char* name : {"Spot0", "Spot1"}) {
            spots.push_back(world.CreateGameObject(name));
            // The size is read after the push, so Spot0 stands at x 10 and Spot1 at x 20. Neither
            // is at the origin.
            spots.back()->transform().SetPosition({float(spots.size()) * 10.0f, 1.0f, 2.0f});
        }
    }
    ChanceSpawner& Spawner(const std::vector<float>& weights, const std::vector<float>& spotWeights) {
        auto* spawner = world.CreateGameObject("Spawner")->AddComponent<ChanceSpawner>();
        // Index i pairs weight i with template i. More than three weights, or more than two spot
        // weights below, would read past the fixture's vectors.
        for (std::size_t i = 0; i < weights.size(); ++i) spawner->objectsToSpawn().push_back({templates[i], weights[i]});
        for (std::size_t i = 0; i < spotWeights.size(); ++i) spawner->positionsToSpawn().push_back({spots[i], spotWeights[i]});
        return *spawner;
    }
    // The copies under each spot: [spot][template].
    std::array<std::array<int, 3>, 2> Placed() const {
        std::array<std::array<int, 3>, 2> counts{};
        for (std::size_t s = 0; s < spots.size(); ++s) {
            for (const engine::Transform* child : spots[s]->transform().children()) {
                for (std::size_t t = 0; t < templates.size(); ++t) {
                    if (child->gameObject().name() == templates[t]->name() + "(Clone)") ++counts[s][t];
                }
                // A zero local position means the clone sits exactly on its spot and not merely
                // under it in the hierarchy.
                EXPECT_EQ(child->localPosition(), engine::Vector3(0.0f));
            }
        }
        return counts;
    }

    engine::World world;
    std::vector<engine::GameObject*> templates;
    std::vector<engine::GameObject*> spots;
};

TEST_F(ChanceSpawnerTest, EqualWeightsPlaceExactlyOneObjectEachAThirdOfTheTime) {
    ChanceSpawner& spawner = Spawner({1, 1, 1}, {1, 0});
    std::array<int, 3> totals{};
    for (int i = 0; i < 3000; ++i) {
        // Walks a copy of the child list, so that destroying children cannot disturb the
        // iteration.
        for (engine::Transform* child : std::vector<engine::Transform*>(spots[0]->transform().children())) {
            world.Destroy(&child->gameObject());
        }
        world.Step();
        spawner.Spawn();
        const auto placed = Placed();
        EXPECT_EQ(placed[0][0] + placed[0][1] + placed[0][2], 1);
        for (int t = 0; t < 3; ++t) totals[t] += placed[0][t];
        // Stops at the first bad round, which keeps one mistake from being reported up to 3000
        // times.
        if (HasFailure()) break;
    }
    // The standard deviation of a share of 1/3 over 3000 draws is about 0.0086, so 0.03 leaves
    // roughly 3.5 deviations.
    for (int t = 0; t < 3; ++t) EXPECT_NEAR(totals[t] / 3000.0, 1.0 / 3.0, 0.03) << t;
}

TEST_F(ChanceSpawnerTest, WeightsChooseTheTemplateAndTheSpot) {
    const struct {
        std::vector<float> weights;
        std::vector<float> spotWeights;
        std::array<std::array<int, 3>, 2> placed;  // of 200 spawns
    } cases[] = {
        {{0, 1, 0}, {0, 1}, {{{0, 0, 0}, {0, 200, 0}}}},
        {{0, 0, 0}, {1, 0}, {{{0, 0, 200}, {0, 0, 0}}}},  // no weight: the last template
        {{5, 0, 0}, {0, 0}, {{{0, 0, 0}, {200, 0, 0}}}},  // no spot weight: the last spot
    };
    for (const auto& c : cases) {
        ChanceSpawner& spawner = Spawner(c.weights, c.spotWeights);
        for (int i = 0; i < 200; ++i) spawner.Spawn();
        EXPECT_EQ(Placed(), c.placed);
        for (engine::GameObject* spot : spots) {
            for (engine::Transform* child : std::vector<engine::Transform*>(spot->transform().children())) {
                world.Destroy(&child->gameObject());
            }
        }
        // Spawner and clones go together, so the next row starts with empty spots and its totals
        // count 200 spawns of its own.
        world.Destroy(&spawner.gameObject());
        world.Step();
    }
}

TEST_F(ChanceSpawnerTest, SpawnOnStartPlacesOneAndEmptyListsPlaceNothing) {
    test::LogCapture log;
    // Of the three spawners this one alone has both a template and a spot, so the step yields a
    // single A on Spot0.
    Spawner({1}, {1}).SetSpawnOnStart(true);
    Spawner({}, {1}).SetSpawnOnStart(true);
    Spawner({1}, {}).SetSpawnOnStart(true);
    world.Step();
    EXPECT_EQ(Placed()[0][0], 1);
    EXPECT_TRUE(log.Contains("no template or no spot"));
    ChanceSpawner& missing = Spawner({1}, {1});
    // The entry keeps its weight of 1 and is still drawn. The spawn then logs and adds nothing, so
    // the count stays at 1.
    missing.objectsToSpawn()[0].toSpawn = nullptr;
    missing.Spawn();
    EXPECT_TRUE(log.Contains("template is missing"));
    EXPECT_EQ(Placed()[0][0], 1);
}

}  // namespace
