// Pickups between a race server and two clients over the loopback network.
#include <gtest/gtest.h>

#include <set>

#include "../runner_sync_race.h"
#include "net/transport/net_ids.h"
#include "pickup_race_fixture.h"
#include "race/pickups/pickup_messages.h"

namespace {

using Kind = MultiplayerConsumableType;

class PickupLoopbackRace : public test::RunnerSyncRace {
protected:
    static constexpr std::size_t kB = 2;  // the client whose runner uses its pickups

    void PrepareRace(const std::size_t i) override {
        test::SetField(*registries[i], "m_serializedMultiplayerPickups", test::RacePickupTemplates(Of(i)));
        for (const auto& record : MultiplayerSessionManager::currentSession()->players()) {
            record->SetEquippedPickups({Kind::Mine, Kind::Mine, Kind::Mine});
        }
    }
    // The host announces each pickup's end while its transport is still there.
    void TearDown() override {
        for (std::size_t i = 0; i < kWorlds; ++i) {
            std::vector<Banana*> mines;
            Of(i).FindObjectsOfType(mines);
            for (Banana* const mine : mines) Of(i).Destroy(&mine->gameObject());
        }
        StepAll();
        RunnerSyncRace::TearDown();
    }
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
        peers[kOwnerWorld]->network->Send("pickupHandler" + b, PickupMessages::EncodeActivation(0, "pickupforged0"),
                                          true, KxMultiplayer::NetIds::kBroadcast);
    }
    for (int frame = 0; frame < 10; ++frame) StepAll();
    for (std::size_t i = 0; i < kWorlds; ++i) {
        EXPECT_EQ(HandlerOf(i, kB).syncTimeStamp(), 0) << i;
        EXPECT_TRUE(MineIds(i).empty()) << i;
    }
}

}  // namespace
