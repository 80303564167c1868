/*
 * Checks that a Spawnable template can be copied into the world and that the copy can be removed
 * without touching the template. Each test works in a fresh world whose fixture holds one template
 * with its own distances, and the last test reads the values of a component that nobody has
 * configured.
 */
#include "track/spawners/spawnable.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "track/register_types.h"

namespace {

class SpawnableTest : public ::testing::Test {
protected:
    SpawnableTest() {
        RegisterTrackTypes();
        source = world.CreateTemplateObject("Crate")->AddComponent<Spawnable>();
        // These three values differ from the defaults of 200, 50 and 5, so a copy that lost its
        // settings would show up.
        source->SetSpawnDistance(80.0f);
        source->SetDespawnDistance(20.0f);
        source->SetSpawnHeightDifference(2.0f);
    }

    engine::World world;
    Spawnable* source = nullptr;
};

TEST_F(SpawnableTest, SpawnAndInstantiateMakeAPlacedCopyWithTheSameSettings) {
    const engine::Vector3 at{3.0f, 1.0f, 40.0f};
    const engine::Quaternion facing = engine::Quat::Euler(0.0f, 90.0f, 0.0f);
    // Both ways of copying have to meet the same expectations.
    for (const bool spawn : {true, false}) {
        Spawnable* copy = spawn ? source->Spawn(at, facing) : source->Instantiate(at, facing);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, source);
        EXPECT_NEAR(glm::distance(copy->transform().position(), at), 0.0f, 1e-4f);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(copy->transform().rotation(), facing)), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(copy->spawnDistance(), 80.0f);
        EXPECT_FLOAT_EQ(copy->despawnDistance(), 20.0f);
        EXPECT_FLOAT_EQ(copy->spawnHeightDifference(), 2.0f);
    }
}

TEST_F(SpawnableTest, DestroyRemovesTheObjectAtTheEndOfTheFrame) {
    // Held as a Ref, so that its state can be read after the object is gone.
    const engine::Ref<Spawnable> copy = source->Spawn({0, 0, 0}, engine::Quat::identity);
    ASSERT_TRUE(copy);
    copy->Destroy();
    // Destroy only marks the object; the step carries the removal out.
    world.Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(engine::Ref<Spawnable>(source)) << "the template stays";
}

TEST_F(SpawnableTest, ANewSpawnableHasTheAuthoredDefaults) {
    const Spawnable* fresh = world.CreateGameObject("Fresh")->AddComponent<Spawnable>();
    EXPECT_FLOAT_EQ(fresh->spawnHeightDifference(), 5.0f);
    EXPECT_FLOAT_EQ(fresh->spawnDistance(), 200.0f);
    EXPECT_FLOAT_EQ(fresh->despawnDistance(), 50.0f);
}

}  // namespace
