/*
 * Drives a jetpack coin spawner with broadcast messages and checks the coin line it lays for a
 * flight. The fixture gives the runner a jetpack handler and puts a pickup and its spawner on one
 * object, 10 units ahead. Grabbing the pickup marks the spawner, the equipped message makes it lay
 * its coins, and the over message starts the delay after which it goes. The runner's handler also
 * acts on grabs, so a broadcast can start a real flight as well.
 */
#include "track/coins/coin_spawner_jetpack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/jetpack_handler.h"
#include "coin_line_fixture.h"

namespace {

class CoinSpawnerJetpackTest : public test::CoinLineTest {
protected:
    CoinSpawnerJetpackTest() {
        RunnerWithSpeed(20.0f, 10.0f);
        // As the rules set it up: rise at 10 units/s to 3 units, 15 s at height at the run speed.
        runner->gameObject().AddComponent<JetpackHandler>()->Initialize(10.0f, 15.0f, 1.0f, 3.0f);
        engine::GameObject* object = world.CreateGameObject("JetpackPickup");
        object->transform().SetPosition({0.0f, 0.0f, 10.0f});
        pickup = object->AddComponent<AttachableCollectable>();
        // Shares the pickup's object: a grab of a collectable on another object leaves this
        // spawner ungrabbed.
        spawner = object->AddComponent<CoinSpawnerJetpack>();
    }
    static void Grab(Collectable* collectable) {
        Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Jetpack, collectable);
    }
    // Sent by hand, this stands in for the runner reaching its height, so the coins can be checked
    // with no world step in between.
    static void Equipped() { Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackEquipped); }
    static void Over() { Messenger::Broadcast<>(TovoEvent::PowerUpEvents::JetpackOver); }

    AttachableCollectable* pickup = nullptr;
    CoinSpawnerJetpack* spawner = nullptr;
};

TEST_F(CoinSpawnerJetpackTest, TheFlightDistanceIsWalkedOnTheRunnerAndItsDistanceRestored) {
    runner->SetCurrentDistance(40.0f);
    const float flown = spawner->GetJetpackDistance();
    // 20 units/s for 15 s gives 300 units; the tolerance is 0.02 s of running (0.4) plus 0.01 for
    // rounding.
    EXPECT_NEAR(flown, 20.0f * 15.0f, 20.0f * 0.02f + 1e-2f);
    EXPECT_EQ(runner->currentDistance(), 40.0f);
}

TEST_F(CoinSpawnerJetpackTest, TheLaneWalkStartsOnASideAndAlternatesWithTheCentreUpToTheFlightEnd) {
    const float flight = spawner->GetJetpackDistance();
    for (int seed = 1; seed <= 12; ++seed) {
        world.random().InitState(seed);
        // Each seed reuses the same spawner, so the total below only matches if a new walk
        // replaces the nodes of the last one.
        spawner->SpawnCoins();
        const std::vector<CoinPathNode>& nodes = spawner->pathPositions();
        // A flight of about 300 less the offset of 100 leaves 200, more than the 150 one node may
        // span, so one node can never be enough.
        ASSERT_GE(nodes.size(), 2u);
        float total = 0.0f;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (i % 2 == 0) {
                EXPECT_EQ(std::abs(nodes[i].lanePos), 3.0f) << "seed " << seed << " node " << i;
            } else {
                EXPECT_EQ(nodes[i].lanePos, 0.0f) << "seed " << seed << " node " << i;
            }
            // The last node is left out because it takes whatever remains: after nodes of 90 and
            // 70, only 40 of the 200 are left, below the usual minimum of 50.
            if (i + 1 < nodes.size()) {
                EXPECT_GE(nodes[i].distance, 50.0f);
                EXPECT_LE(nodes[i].distance, 150.0f);
            }
            EXPECT_EQ(nodes[i].startHeight, 0.0f) << "at the ground under rules that are not single-player";
            EXPECT_EQ(nodes[i].endHeight, 0.0f);
            total += nodes[i].distance;
        }
        EXPECT_NEAR(100.0f + total, flight, 1e-2f) << "from the offset to the flight's end";
    }
}

TEST_F(CoinSpawnerJetpackTest, OnlyItsOwnPickupStartsTheLineAndItGoesAfterTheFlight) {
    runner->StartMovement();
    Steps(2);
    ASSERT_GT(runner->velocity().z, 0.0f);
    engine::GameObject* other = world.CreateGameObject("Other");
    // The runner's own handler flies on any jetpack pickup: the line below is walked at the
    // flight's height speed, so let that flight reach its height first.
    bool atHeight = false;
    const auto onHeight = Callback<>::Bind(this, [&atHeight] { atHeight = true; });
    Messenger::AddListener(TovoEvent::PowerUpEvents::JetpackEquipped, onHeight);
    Grab(other->AddComponent<AttachableCollectable>());
    for (int i = 0; i < 600 && !atHeight; ++i) Steps(1);
    // The callback refers to the local atHeight, so it must leave the messenger before this test
    // returns.
    Messenger::RemoveListener(TovoEvent::PowerUpEvents::JetpackEquipped, onHeight);
    ASSERT_TRUE(atHeight);
    EXPECT_FALSE(spawner->grabbed());
    EXPECT_TRUE(CoinsUnder(spawner->gameObject()).empty());
    Over();
    // Longer than the 0.2 s delay, so a spawner that took this flight for its own would be gone by
    // now.
    world.Step(0.3);
    ASSERT_NE(world.FindObjectOfType<CoinSpawnerJetpack>(), nullptr) << "not grabbed: the flight's end is not its own";

    Grab(pickup);
    EXPECT_TRUE(spawner->grabbed());
    Equipped();
    const std::vector<test::CoinLineTest::Placed> coins = CoinsUnder(spawner->gameObject());
    ASSERT_GT(coins.size(), 20u);
    // A path distance is compared with a z position here, which works only while the fixture's
    // path runs straight along z.
    const float start = path->GetDistance({0.0f, 0.0f, 10.0f}) + 100.0f;
    EXPECT_NEAR(coins.front().position.z, start, 1e-2f) << "100 units ahead of the pickup";
    EXPECT_EQ(std::abs(coins.front().position.x), 3.0f) << "the first node is on a side lane";
    for (const auto& coin : coins) EXPECT_EQ(coin.name.rfind("Jetpack", 0), 0u) << coin.name;

    Grab(pickup);
    Over();
    world.Step(0.1);
    EXPECT_NE(world.FindObjectOfType<CoinSpawnerJetpack>(), nullptr);
    // Brings the time since the flight to 0.25 s, past the delay; the check above was made at 0.1
    // s, before it ran out.
    world.Step(0.15);
    world.Step(0.0);
    EXPECT_EQ(world.FindObjectOfType<CoinSpawnerJetpack>(), nullptr) << "gone 0.2 s after the flight";
    Equipped();  // no longer listening
}

TEST_F(CoinSpawnerJetpackTest, TheLastCoinMayBeARandomPickupPlacedOutsideTheSpawner) {
    runner->StartMovement();
    Steps(2);
    engine::GameObject* prize = world.CreateTemplateObject("Prize");
    spawner->randomPickups().elements().push_back({prize, 1.0f});
    Grab(pickup);
    Equipped();
    engine::GameObject* placed = nullptr;
    // The prize is looked for among the scene's roots because it is not a child of the spawner, so
    // CoinsUnder is not where to find it.
    for (engine::GameObject* root : world.activeScene().GetRootGameObjects()) {
        if (root->name() == "Prize(Clone)") placed = root;
    }
    ASSERT_NE(placed, nullptr);
    const std::vector<test::CoinLineTest::Placed> coins = CoinsUnder(spawner->gameObject());
    ASSERT_FALSE(coins.empty());
    EXPECT_GT(placed->transform().position().z, coins.back().position.z);
}

TEST_F(CoinSpawnerJetpackTest, AStandingRunnerGetsNoCoins) {
    Grab(pickup);
    Equipped();
    // The lane walk is planned even at zero speed; it is the laying of coins along it that needs a
    // moving runner.
    EXPECT_FALSE(spawner->pathPositions().empty());
    EXPECT_TRUE(CoinsUnder(spawner->gameObject()).empty());
}

}  // namespace
