// Pickups between a race server and two clients over the loopback network.
#include <gtest/gtest.h>

#include <set>

#include "../runner_sync_race.h"
#include "net/transport/net_ids.h"
#include "pickup_race_fixture.h"
#include "engine/rendering/particle_system.h"
#include "race/pickups/bubble.h"
#include "race/pickups/pickup_messages.h"
#include "race/pickups/rocket.h"
#include "race/runner/invincibility_handler.h"

namespace {

using Kind = MultiplayerConsumableType;

// Runs the same race in three worlds, one per peer, and compares what each of them holds. A use is
// broadcast in one world only, so whatever appears in the others has come over the network.
class PickupLoopbackRace : public test::RunnerSyncRace {
protected:
    static constexpr std::size_t kB = 2;  // the client whose runner uses its pickups

    // Gives each world's registry its own copies of the pickup templates and each player the
    // fixture's loadout. The loadout is read here, so a derived fixture must have set it before
    // the race is prepared.
    void PrepareRace(const std::size_t i) override {
        test::SetField(*registries[i], "m_serializedMultiplayerPickups", test::RacePickupTemplates(Of(i)));
        for (const auto& record : MultiplayerSessionManager::currentSession()->players()) {
            record->SetEquippedPickups(loadout);
        }
    }
    // The host announces each pickup's end while its transport is still there.
    void TearDown() override {
        for (std::size_t i = 0; i < kWorlds; ++i) {
            for (MultiplayerPickup* const pickup : LiveIn<MultiplayerPickup>(i)) Of(i).Destroy(&pickup->gameObject());
        }
        // This frame runs between the destroy calls and the base's tear-down, so messages about
        // the ends still find a live transport.
        StepAll();
        RunnerSyncRace::TearDown();
    }
    template <class T>
    std::vector<T*> LiveIn(const std::size_t world) {
        std::vector<T*> found;
        Of(world).FindObjectsOfType(found);
        return found;
    }
    // The copies of an effect template alive in the world.
    std::size_t Effects(const std::size_t world, const std::string& name) {
        std::size_t count = 0;
        for (const engine::ParticleSystem* const particles : LiveIn<engine::ParticleSystem>(world)) {
            // The comparison is by the bare template name without its folder, so
            // "Effects/BubbleExplosion" is counted as "BubbleExplosion". Particle systems on child
            // objects with other names do not add to the count.
            count += particles->gameObject().name() == name + "(Clone)" ? 1 : 0;
        }
        return count;
    }
    // Runner B draws and uses its pickup.
    void BUses() {
        const std::string b = peers[kB]->id();
        Broadcast(kB, MultiplayerEvents::PickupEvents::PickupGrabbed, b);
        Broadcast(kB, MultiplayerEvents::PickupEvents::PickupUsed, b);
        // The activation needs some frames to travel from B through the server to the other
        // client.
        for (int frame = 0; frame < 10; ++frame) StepAll();
    }
    void Run(const float seconds) {
        // Adding 0.5 rounds to the nearest whole frame. The cast alone cuts off, so a quotient of
        // 59.99 would run 59 frames instead of 60.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) StepAll();
    }

    test::Loadout loadout{Kind::Mine, Kind::Mine, Kind::Mine};

    PickupHandler& HandlerOf(const std::size_t world, const std::size_t player) {
        return *Runner(world, player).gameObject().GetComponent<PickupHandler>();
    }
    std::set<std::string> MineIds(const std::size_t world) {
        std::vector<Banana*> mines;
        Of(world).FindObjectsOfType(mines);
        std::set<std::string> ids;
        for (const Banana* const mine : mines) ids.insert(std::string(mine->sharedMessageId()));
        return ids;
    }
    void Broadcast(const std::size_t world, const std::uint32_t event, const std::string& id) {
        // The scope makes the chosen world current, so the event reaches the listeners of that
        // peer and not those of the others.
        const engine::World::Scope scope(Of(world));
        Messenger::Broadcast<std::string>(event, id);
    }
};

TEST_F(PickupLoopbackRace, EveryPeerNamesRunnerBsThirdPickupAlike) {
    const std::string b = peers[kB]->id();
    using Events = MultiplayerEvents::PickupEvents;
    for (int use = 0; use < 3; ++use) {
        // Runner B runs through a box on every peer; only B's own phone draws.
        for (std::size_t i = 0; i < kWorlds; ++i) Broadcast(i, Events::PickupGrabbed, b);
        EXPECT_NE(HandlerOf(kB, kB).actualPickupIndex(), -1);
        EXPECT_EQ(HandlerOf(kHost, kB).actualPickupIndex(), -1) << "the server draws only for bots";
        EXPECT_EQ(HandlerOf(kOwnerWorld, kB).actualPickupIndex(), -1);
        Broadcast(kB, Events::PickupUsed, b);
        for (int frame = 0; frame < 10; ++frame) StepAll();
    }
    // The ids are built from B's own count of its uses. The others never held a pickup, yet must
    // arrive at the same names and the same count of 3, as later messages address a pickup by its
    // id.
    const std::set<std::string> expected{"pickup" + b + "0", "pickup" + b + "1", "pickup" + b + "2"};
    for (std::size_t i = 0; i < kWorlds; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(HandlerOf(i, kB).syncTimeStamp(), 3);
        EXPECT_EQ(MineIds(i), expected);
    }
    EXPECT_TRUE(MineIds(kHost).contains("pickup" + b + "2"));
}

TEST_F(PickupLoopbackRace, AnActivationForgedByAnotherClientIsRefused) {
    const std::string b = peers[kB]->id();
    // Client A sends an activation on B's handler id.
    {
        const engine::World::Scope scope(Of(kOwnerWorld));
        // Slot 0 holds a mine for B and the body is well formed, so the sender is the only thing
        // wrong with this message. It goes to everyone, and each of the three worlds has to refuse
        // it.
        peers[kOwnerWorld]->network->Send("pickupHandler" + b, PickupMessages::EncodeActivation(0, "pickupforged0"),
                                          true, KxMultiplayer::NetIds::kBroadcast);
    }
    for (int frame = 0; frame < 10; ++frame) StepAll();
    for (std::size_t i = 0; i < kWorlds; ++i) {
        EXPECT_EQ(HandlerOf(i, kB).syncTimeStamp(), 0) << i;
        EXPECT_TRUE(MineIds(i).empty()) << i;
    }
}

class RocketLoopbackRace : public PickupLoopbackRace {
protected:
    // The constructor runs before SetUp, so the loadout is in place when PrepareRace hands it to
    // the players.
    RocketLoopbackRace() { loadout = {Kind::Bazooka, Kind::None, Kind::None}; }
};

TEST_F(RocketLoopbackRace, TheServersRocketKeepsTheClientsCopiesOnCourseAndEndsThemWithABlastAfterFiveSeconds) {
    BUses();
    for (std::size_t i = 0; i < kWorlds; ++i) ASSERT_EQ(LiveIn<Rocket>(i).size(), 1u) << i;
    Run(2.0f);
    // The server's rocket is the reference. A tolerance of 2 units is less than a tenth of a
    // second of flight, given that a rocket covers more than 20 units in its first second.
    const float hostZ = LiveIn<Rocket>(kHost).front()->transform().position().z;
    for (const std::size_t client : {kOwnerWorld, kB}) {
        EXPECT_NEAR(LiveIn<Rocket>(client).front()->transform().position().z, hostZ, 2.0f) << client;
    }
    // 2.0 + 3.3 s lies past the rocket's five seconds and leaves time for its end to reach the
    // clients.
    Run(3.3f);
    for (std::size_t i = 0; i < kWorlds; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LiveIn<Rocket>(i).empty());
    }
    EXPECT_EQ(Effects(kHost, "RocketHitObstacle"), 0u) << "a race server shows nothing";
    EXPECT_EQ(Effects(kOwnerWorld, "RocketHitObstacle"), 1u) << "the clients show the blast where it ended";
    EXPECT_EQ(Effects(kB, "RocketHitObstacle"), 1u);
}

class BubbleLoopbackRace : public PickupLoopbackRace {
protected:
    BubbleLoopbackRace() { loadout = {Kind::Bubble, Kind::None, Kind::None}; }
};

TEST_F(BubbleLoopbackRace, TheServerEndsTheBubbleAndTheClientsPopItWithAnExplosion) {
    BUses();
    for (std::size_t i = 0; i < kWorlds; ++i) {
        ASSERT_NE(Runner(i, kB).gameObject().GetComponentInChildren<Bubble>(), nullptr) << i;
    }
    // 10.5 s is longer than the leader's bubble of 10 s, the longest one.
    Run(10.5f);
    for (std::size_t i = 0; i < kWorlds; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Runner(i, kB).gameObject().GetComponentInChildren<Bubble>(), nullptr);
    }
    EXPECT_EQ(Effects(kHost, "BubbleExplosion"), 0u);
    EXPECT_EQ(Effects(kOwnerWorld, "BubbleExplosion") + Effects(kB, "BubbleExplosion"), 2u);
}

// Two bubbles in a runner's loadout, so that a worn bubble can be used again.
class BubbleInvincibilityRace : public PickupLoopbackRace {
protected:
    BubbleInvincibilityRace() { loadout = {Kind::Bubble, Kind::Bubble, Kind::None}; }

    // The handler sits on the bubble's own object, so it goes with the bubble, and a null result
    // also means that none is worn.
    InvincibilityHandler* InvincibilityOf(const std::size_t world, const std::size_t player) {
        const Bubble* const bubble = Runner(world, player).gameObject().GetComponentInChildren<Bubble>();
        return bubble ? bubble->gameObject().GetComponent<InvincibilityHandler>() : nullptr;
    }
    void AUses() {
        const std::string a = peers[kOwnerWorld]->id();
        Broadcast(kOwnerWorld, MultiplayerEvents::PickupEvents::PickupGrabbed, a);
        Broadcast(kOwnerWorld, MultiplayerEvents::PickupEvents::PickupUsed, a);
        // Long enough for the relayed activation to reach the other client under the latency.
        for (int frame = 0; frame < 30; ++frame) StepAll();
    }
};

TEST_F(BubbleInvincibilityRace, EachBubblesInvincibilityAnswersToItsWearerAndEndsOnlyThatBubble) {
    const std::string a = peers[kOwnerWorld]->id();
    const std::string b = peers[kB]->id();
    BUses();
    Run(3.0f);
    AUses();
    for (std::size_t i = 0; i < kWorlds; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(InvincibilityOf(i, kB), nullptr);
        ASSERT_NE(InvincibilityOf(i, kRunner), nullptr);
        // Each id ends with the wearer's own id. With a shared id, the message that ends B's
        // invincibility would reach A's bubble as well.
        EXPECT_EQ(InvincibilityOf(i, kB)->sharedMessageId(), "invincibility_handler" + b);
        EXPECT_EQ(InvincibilityOf(i, kRunner)->sharedMessageId(), "invincibility_handler" + a);
    }
    // B's time is over: its bubble goes on every peer, A's stays on every peer.
    Run(7.5f);
    for (std::size_t i = 0; i < kWorlds; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Runner(i, kB).gameObject().GetComponentInChildren<Bubble>(), nullptr);
        EXPECT_NE(Runner(i, kRunner).gameObject().GetComponentInChildren<Bubble>(), nullptr);
    }
    // B used its bubble about 3 s before A, so at 10.5 s B's 10 s were over while A's had run for
    // about 7.5 s. These 3.5 s bring A's to about 11 s, past its end too.
    Run(3.5f);
    for (std::size_t i = 0; i < kWorlds; ++i) {
        EXPECT_EQ(Runner(i, kRunner).gameObject().GetComponentInChildren<Bubble>(), nullptr) << i;
    }
}

TEST_F(BubbleInvincibilityRace, ABubbleWornAgainKeepsItsInvincibilityForItsNewTime) {
    BUses();
    // At 6 s the first bubble is still worn, so the second use has to renew it and not put on a
    // new one.
    Run(6.0f);
    BUses();
    // 11 s after the first use: the renewed bubble and its invincibility are there everywhere.
    Run(5.0f);
    for (std::size_t i = 0; i < kWorlds; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(InvincibilityOf(i, kB), nullptr);
        // Had the invincibility kept its first time, it would have run out at 10 s, a second
        // before this check. A timer above 0 shows that it was renewed along with the bubble.
        EXPECT_GT(InvincibilityOf(i, kB)->timer(), 0.0f);
    }
    // About 10.5 s after the second use the renewed time is over as well, so renewing must not
    // make the bubble last for good.
    Run(5.5f);
    for (std::size_t i = 0; i < kWorlds; ++i) {
        EXPECT_EQ(Runner(i, kB).gameObject().GetComponentInChildren<Bubble>(), nullptr) << i;
    }
}

}  // namespace
