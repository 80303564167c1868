/*
 * Checks that destroying a networked obstacle on one peer removes it on the others, using a
 * dedicated host and two clients that each run in a world of their own. The fixture puts the same
 * obstacle and a crash effect in each world. A test then destroys an obstacle or broadcasts a raw
 * body, steps all worlds until the message has crossed, and looks at the surviving references, the
 * emitted particles and the frames each peer received. The last test runs a single world without a
 * transport.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../../net/support/worlds_race.h"
#include "../../support/component_fields.h"
#include "character/effects/crash_effect.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics_types.h"
#include "engine/rendering/particle_system.h"
#include "engine/resources/resources.h"
#include "net/register_types.h"
#include "race/register_types.h"
#include "race/support/network_obstacle_synchronizer.h"
#include "screens/register_types.h"
#include "track/obstacles/obstacle_controller.h"

namespace {

using test::Bytes;

constexpr std::string_view kObstacleId = "cone-7";

// One obstacle with the same authored id in the dedicated host's world and in each client's,
// and a crash effect in every world to see where the obstacle burst.
class ObstacleSync : public test::WorldsRace {
protected:
    // The type registrations come before the worlds are filled, since the obstacles and crash
    // effects are built from those types. The closing StepAll gives the new components a frame
    // before a test destroys anything.
    void SetUp() override {
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        WorldsRace::SetUp();
        for (std::size_t i = 0; i < kWorlds; ++i) {
            const engine::World::Scope scope(Of(i));
            obstacles[i] = Obstacle(Of(i), kObstacleId);
            bursts[i] = CrashParticles(Of(i));
        }
        StepAll();
    }

    // Builds a unit box at the root and a second one on a child four units along z, so the
    // obstacle's bounds differ from those of its root collider. An empty id leaves the component's
    // own id untouched, which is how a test reaches the default.
    static NetworkObstacleSynchronizer* Obstacle(engine::World& owner, const std::string_view id) {
        engine::GameObject* const object = owner.CreateGameObject("Cone");
        object->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        engine::GameObject* const part = owner.CreateGameObject("Part");
        part->transform().SetParent(&object->transform(), false);
        part->transform().SetLocalPosition({0.0f, 0.0f, 4.0f});
        part->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        auto* const sync = object->AddComponent<NetworkObstacleSynchronizer>();
        if (!id.empty()) sync->SetSharedMessageId(id);
        return sync;
    }
    // The particle system does not play by itself, so a rise in its emitted count points to the
    // crash effect that lists it.
    static engine::ParticleSystem* CrashParticles(engine::World& owner) {
        auto* const crash = owner.CreateGameObject("Crash")->AddComponent<CrashEffect>();
        engine::GameObject* const object = owner.CreateGameObject("Sparks");
        object->transform().SetParent(&crash->transform(), false);
        auto* const particles = object->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        test::SetField(*crash, "particlesList", std::vector<engine::Ref<engine::ParticleSystem>>{particles});
        return particles;
    }

    // World 0 is the host's and world i belongs to clients[i - 1], so Of(2) is clientWorlds[1].
    // PeerOf follows the same numbering.
    engine::World& Of(const std::size_t i) { return i == 0 ? world : clientWorlds[i - 1]; }
    test::Peer& PeerOf(const std::size_t i) const { return i == 0 ? *host : *clients[i - 1]; }
    // The obstacle frames the peer of world i received.
    std::vector<Bytes> ObstacleFrames(const std::size_t i) const {
        std::vector<Bytes> frames;
        for (const auto& frame : PeerOf(i).entity.received) {
            if (frame.messageId == kObstacleId) frames.push_back(frame.payload);
        }
        return frames;
    }
    // Messages need frames to be sent, relayed by the host and handled, so a test steps all worlds
    // ten times before it looks at the result.
    void Settle() {
        for (int frame = 0; frame < 10; ++frame) StepAll();
    }

    static constexpr std::size_t kWorlds = 3;
    std::array<engine::Ref<NetworkObstacleSynchronizer>, kWorlds> obstacles;
    std::array<engine::ParticleSystem*, kWorlds> bursts{};
};

TEST_F(ObstacleSync, ADestroyedObstacleGoesEverywhereOnceWithoutAnEcho) {
    // Destroyed on each kind of peer in turn: the first client, then the host.
    for (const std::size_t origin : {std::size_t{1}, std::size_t{0}}) {
        SCOPED_TRACE(origin);
        for (std::size_t i = 0; i < kWorlds; ++i) {
            const engine::World::Scope scope(Of(i));
            PeerOf(i).entity.received.clear();
            // The first round destroyed the obstacle in all three worlds, which leaves these
            // references false. The second round builds them again under the same id.
            if (!obstacles[i]) obstacles[i] = Obstacle(Of(i), kObstacleId);
        }
        StepAll();
        // Emitted counts carry over from one round to the next, so each round compares with the
        // count it started from.
        std::array<std::int64_t, kWorlds> burstsBefore{};
        for (std::size_t i = 0; i < kWorlds; ++i) burstsBefore[i] = bursts[i]->emittedCount();
        {
            const engine::World::Scope scope(Of(origin));
            Of(origin).Destroy(&obstacles[origin]->gameObject());
        }
        Settle();
        for (std::size_t i = 0; i < kWorlds; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FALSE(obstacles[i]) << "destroyed on every peer";
            // With origin 1 this holds for world 2 alone; with origin 0 it holds for worlds 1 and
            // 2. The host shows no crash even when a client's message told it of the destruction.
            const bool remoteClient = i != 0 && i != origin;
            EXPECT_EQ(bursts[i]->emittedCount() > burstsBefore[i], remoteClient)
                << "only a client that learnt it from the network plays the crash";
            if (i == origin) {
                EXPECT_TRUE(ObstacleFrames(i).empty()) << "no peer sends it back";
            } else {
                // Exactly one frame with a body of two zero bytes: a second copy would fail here
                // as well as a different body.
                EXPECT_EQ(ObstacleFrames(i), (std::vector<Bytes>{{0, 0}}));
            }
        }
    }
}

TEST_F(ObstacleSync, TheCrashSpansEveryColliderOfTheObstacle) {
    {
        const engine::World::Scope scope(Of(0));
        Of(0).Destroy(&obstacles[0]->gameObject());
    }
    Settle();
    // Two unit boxes four apart along z: bounds of 1 x 1 x 5.
    EXPECT_EQ(bursts[1]->emittedCount(), 7);
    // The boxes reach from -0.5 to 4.5 along z, so the burst sits at their middle, 2, and not at
    // the root's 0.
    EXPECT_NEAR(bursts[1]->transform().position().z, 2.0f, 1e-5f);
}

TEST_F(ObstacleSync, OtherKindsAndEmptyBodiesLeaveTheObstacle) {
    // An empty body, one with a first byte other than 0, and one of a single byte. The three
    // frames counted below show that they did arrive, so the obstacle survived them and was not
    // merely left alone.
    for (const Bytes& body : {Bytes{}, Bytes{1, 0}, Bytes{7}}) host->network->Send(kObstacleId, body, true, "broadcast");
    Settle();
    ASSERT_EQ(ObstacleFrames(1).size(), 3u);
    EXPECT_TRUE(obstacles[1]);
    EXPECT_TRUE(obstacles[2]);
    EXPECT_FALSE(obstacles[1]->destroyedByNetwork());
}

TEST_F(ObstacleSync, AnEmptyIdDefaultsToTheNameAndInstanceIdAndAnAuthoredOneStays) {
    const engine::World::Scope scope(Of(0));
    NetworkObstacleSynchronizer* const unnamed = Obstacle(Of(0), "");
    Of(0).Step();
    // The expected id is built from the instance id at run time, as that number is not fixed. The
    // step comes first because the default is filled in by then.
    EXPECT_EQ(unnamed->sharedMessageId(), "Cone" + std::to_string(unnamed->GetInstanceID()));
    EXPECT_EQ(obstacles[0]->sharedMessageId(), kObstacleId);
}

TEST(ObstacleSyncAlone, TheRacesObstacleTemplateIsTheTracksObstacleAndQuietWithoutATransport) {
    engine::RegisterPhysicsTypes();
    RegisterGameTypes();
    RegisterRaceTypes();
    engine::World world;
    const engine::World::Scope scope(world);
    engine::GameObject* const cone = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Race/Obstacles/Cone"));
    ASSERT_NE(cone, nullptr);
    // The reference turns false once the object is gone, so it can still be tested after the cone
    // is destroyed.
    engine::Ref<NetworkObstacleSynchronizer> sync = cone->GetComponent<NetworkObstacleSynchronizer>();
    ASSERT_TRUE(sync) << "the race's obstacle templates carry it";
    EXPECT_NE(cone->GetComponent<ObstacleController>(), nullptr) << "on the track's obstacle";
    world.Step();
    EXPECT_EQ(sync->network(), nullptr);
    world.Destroy(cone);
    world.Step();
    EXPECT_FALSE(sync);
}

}  // namespace
