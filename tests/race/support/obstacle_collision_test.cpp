/*
 * Checks on which peers the runners' motor colliders ignore the colliders of synchronised
 * obstacles. Both fixtures add a two-collider obstacle first and then let their base class set up
 * the race. The tests ask each world's physics for the ignore state of every pair of runner and
 * obstacle collider. On a dedicated host the pairs are ignored; on its clients, and in a party
 * hosted locally, they collide.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../race_fixture.h"
#include "../runner_sync_race.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "race/support/network_obstacle_synchronizer.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"

namespace {

// An obstacle with a collider on its root and one on a child.
std::vector<engine::Collider*> AddObstacle(engine::World& owner) {
    engine::GameObject* const object = owner.CreateGameObject("Barrier");
    object->transform().SetPosition({0.0f, 0.0f, 300.0f});
    std::vector<engine::Collider*> colliders{object->AddComponent<engine::BoxCollider>()};
    engine::GameObject* const part = owner.CreateGameObject("Part");
    part->transform().SetParent(&object->transform(), false);
    colliders.push_back(part->AddComponent<engine::BoxCollider>());
    // The component sits on the root alone, yet the tests expect the same answer for the root's
    // collider and the child's.
    object->AddComponent<NetworkObstacleSynchronizer>()->SetSharedMessageId("barrier");
    return colliders;
}

// Whether the runner's motor collider ignores each of the colliders.
std::vector<bool> Ignored(engine::World& owner, const ZorvikCharacter& runner, const std::vector<engine::Collider*>& colliders) {
    const engine::Collider* const own = runner.motor() ? runner.motor()->collider() : nullptr;
    EXPECT_NE(own, nullptr);
    std::vector<bool> ignored;
    for (const engine::Collider* const collider : colliders) {
        ignored.push_back(own && owner.physics().GetIgnoreCollision(*own, *collider));
    }
    return ignored;
}

class DedicatedHostObstacles : public test::RunnerSyncRace {
protected:
    void SetUp() override {
        // The obstacles are placed before the base SetUp runs, so they are already there when the
        // runners are set up.
        for (std::size_t i = 0; i < kWorlds; ++i) colliders[i] = AddObstacle(Of(i));
        RunnerSyncRace::SetUp();
    }
    std::array<std::vector<engine::Collider*>, kWorlds> colliders;
};

TEST_F(DedicatedHostObstacles, OnlyTheDedicatedHostsPlayerRunnersPassThroughSynchronisedObstacles) {
    for (std::size_t i = 0; i < kWorlds; ++i) {
        // Each player's runner is looked up in each world: the same player must pass through the
        // obstacle in the host's world and hit it in a client's.
        for (std::size_t player = 1; player < kWorlds; ++player) {
            SCOPED_TRACE(testing::Message() << "world " << i << ", player " << player);
            const bool dedicatedHost = i == kHostWorld;
            EXPECT_EQ(Ignored(Of(i), Runner(i, player), colliders[i]), (std::vector<bool>{dedicatedHost, dedicatedHost}));
        }
    }
}

class LocalPartyObstacles : public test::RaceTest {
protected:
    void SetUp() override {
        colliders = AddObstacle(world);
        RaceTest::SetUp();
        Steps(1);
    }
    std::vector<engine::Collider*> colliders;
};

TEST_F(LocalPartyObstacles, APhoneHostKeepsEveryRunnerCollidingWithObstacles) {
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(Runner(index), nullptr);
        EXPECT_EQ(Ignored(world, *Runner(index), colliders), (std::vector<bool>{false, false}));
    }
}

}  // namespace
