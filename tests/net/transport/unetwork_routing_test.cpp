/*
 * Checks where a frame goes once it is sent, with a host and two clients, a and b, joined by an
 * in-process loopback network. Each fixture test calls Send on one peer, steps the shared world
 * through Deliver, then reads what the peers' entities and spies recorded. A client's frame passes
 * through the host, which hands it to its own entity and relays it if another peer is addressed.
 * Since the checks count exact numbers of frames, the recordings must be empty when a test body
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loopback_fixture.h"

namespace {

using test::Bytes;
using test::LoopbackNetTest;
using test::Role;

class UNetworkRouting : public LoopbackNetTest {
protected:
    // The base set-up must run first, as ConnectTwo works on the peers it provides. Clearing comes
    // last, so anything recorded while connecting cannot upset checks such as size() == 1u.
    void SetUp() override {
        LoopbackNetTest::SetUp();
        ConnectTwo();
        for (test::Peer* peer : {host.get(), a.get(), b.get()}) {
            peer->entity.received.clear();
            peer->spy->dataEvents.clear();
        }
    }
    // Steps enough frames for a frame to travel client -> host -> client.
    void Deliver() {
        // Checks that a peer got nothing mean something only after these steps, since a frame
        // still on its way would look the same as one never sent.
        for (int frame = 0; frame < 4; ++frame) world.Step();
    }
};

TEST_F(UNetworkRouting, BroadcastReachesTheHostAndOtherClientsButIsNotEchoed) {
    EXPECT_GT(a->network->Send("positionSync", Bytes({1, 2}), false, "broadcast"), 0);
    Deliver();

    ASSERT_EQ(host->entity.received.size(), 1u);
    // The sender is the id of the client that sent the frame. The copy b receives through the host
    // below still names a, not the host.
    EXPECT_EQ(host->entity.received[0].sender, a->id());
    ASSERT_EQ(b->entity.received.size(), 1u);
    EXPECT_EQ(b->entity.received[0].sender, a->id());
    EXPECT_EQ(b->entity.received[0].payload, Bytes({1, 2}));
    EXPECT_TRUE(a->entity.received.empty());
}

TEST_F(UNetworkRouting, FrameForTheHostIsNeverRelayed) {
    a->network->Send("MultiplayerSession", Bytes({7}), true, "host");
    Deliver();

    EXPECT_EQ(host->entity.messageIds(), std::vector<std::string>{"MultiplayerSession"});
    EXPECT_TRUE(b->entity.received.empty());
    EXPECT_TRUE(a->entity.received.empty());
}

TEST_F(UNetworkRouting, FrameForAClientIsAlsoHandedToTheHostsEntities) {
    // The destination is b alone, yet the host's entity sees the frame too on its way through, so
    // one Send gives one recording on each of the two.
    a->network->Send("pickupHandler", Bytes({3}), true, b->id());
    Deliver();

    EXPECT_EQ(host->entity.received.size(), 1u);
    ASSERT_EQ(b->entity.received.size(), 1u);
    EXPECT_EQ(b->entity.received[0].sender, a->id());
    EXPECT_TRUE(a->entity.received.empty());
}

TEST_F(UNetworkRouting, FrameAClientAddressesToItselfComesBackToIt) {
    a->network->Send("MultiplayerSession", Bytes({1}), true, a->id());
    Deliver();

    // The frame makes a round trip: the host records it once, then returns it to a. A broadcast,
    // by contrast, leaves its sender out.
    EXPECT_EQ(host->entity.received.size(), 1u);
    ASSERT_EQ(a->entity.received.size(), 1u);
    EXPECT_EQ(a->entity.received[0].sender, a->id());
    EXPECT_TRUE(b->entity.received.empty());
}

TEST_F(UNetworkRouting, RelayUsesTheChannelTheFrameArrivedOn) {
    for (const bool reliable : {true, false}) {
        // Both spies are emptied each round, so that index 0 is this round's frame and not the one
        // from the reliable pass.
        b->spy->dataEvents.clear();
        host->spy->dataEvents.clear();
        a->network->Send("state", Bytes({9}), reliable, "broadcast");
        Deliver();
        ASSERT_EQ(host->spy->dataEvents.size(), 1u);
        ASSERT_EQ(b->spy->dataEvents.size(), 1u);
        EXPECT_EQ(b->spy->dataEvents[0].channelId, host->spy->dataEvents[0].channelId);
        // Reliable frames use channel 0 and unreliable ones channel 1, on the relayed hop as well
        // as the first.
        EXPECT_EQ(b->spy->dataEvents[0].channelId, reliable ? 0 : 1);
    }
}

TEST_F(UNetworkRouting, FrameForAnUnknownIdStopsAtTheHost) {
    // The client cannot tell that the id matches nobody, so the frame still reaches the host's
    // entity and goes no further.
    a->network->Send("x", Bytes({1}), true, "?");
    Deliver();
    EXPECT_EQ(host->entity.received.size(), 1u);
    EXPECT_TRUE(b->entity.received.empty());
    // Sent from the host itself, the same id finds no recipient, and Send returns 0.
    EXPECT_EQ(host->network->Send("x", Bytes({1}), true, "?"), 0);
}

TEST_F(UNetworkRouting, DedicatedHostSendsAsTheEmptyIdToEveryClient) {
    EXPECT_GT(host->network->Send("MultiplayerGameRules", Bytes({4}), true, "broadcast"), 0);
    Deliver();
    ASSERT_EQ(a->entity.received.size(), 1u);
    ASSERT_EQ(b->entity.received.size(), 1u);
    EXPECT_EQ(a->entity.received[0].sender, "");
    EXPECT_TRUE(host->entity.received.empty());
}

TEST_F(UNetworkRouting, ClientHandsEveryFrameToItsEntitiesWhateverTheDestination) {
    host->network->Send("x", Bytes({}), true, b->id());
    // The extra last argument replaces the sender id the receiver sees, so a reads "Z" below.
    host->network->Send("x", Bytes({}), true, a->id(), "Z");
    Deliver();
    EXPECT_TRUE(b->entity.received.size() == 1 && a->entity.received.size() == 1);
    EXPECT_EQ(a->entity.received[0].sender, "Z");
}

TEST_F(UNetworkRouting, EntitiesWhoseFilterRefusesGetNothing) {
    test::RecordingEntity picky;
    // With takeAll off, this entity accepts only frames whose id equals messageId. Of the two
    // broadcasts it records one, while b's regular entity records both.
    picky.takeAll = false;
    picky.messageId = "mine";
    b->network->AddListener(picky);
    a->network->Send("other", Bytes({}), true, "broadcast");
    a->network->Send("mine", Bytes({5}), true, "broadcast");
    Deliver();
    EXPECT_EQ(picky.messageIds(), std::vector<std::string>{"mine"});
    EXPECT_EQ(b->entity.received.size(), 2u);
    // The entity is a local that dies with this test body, while b belongs to the fixture and
    // lives on, so it has to be unregistered first.
    b->network->RemoveListener(picky);
}

TEST(UNetworkLocalHost, SendsNothing) {
    engine::World world;
    const auto medium = std::make_shared<platform::LoopbackNetwork>();
    // The world and the medium are declared before the peer, and so outlive it.
    const auto local = test::MakeLoopbackPeer(world, Role::LocalHost, medium);
    ASSERT_GE(local->network->OpenSocket(7777), 0);
    EXPECT_EQ(local->network->Send("x", Bytes({1}), true, "broadcast"), 0);
    EXPECT_EQ(local->network->Send("x", Bytes({1}), true, "playerLocal"), 0);
    // The spy confirms what the two zero results say: even with an open socket, nothing was put on
    // a channel.
    EXPECT_TRUE(local->spy->sentChannels.empty());
}

}  // namespace
