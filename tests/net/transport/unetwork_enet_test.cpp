/*
 * Runs id assignment, relaying and departure over real ENet sockets instead of the loopback
 * medium. Peers live in separate worlds, and a round moves the shared fake clock and then steps
 * the worlds one after another. Since the sockets run in real time, tests poll for an expected
 * event rather than count steps. Where something must not arrive, they wait for the expected
 * delivery and then keep stepping for a while before checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/net_test_peers.h"
#include "engine/core/world.h"
#include "net/transport/net_ids.h"
#include "platform/net/enet_transport.h"
#include "platform/net/latency_transport.h"
#include "support/poll_until.h"

namespace {

using test::Bytes;
using test::Role;
using Ids = std::vector<std::string>;

// One host and two clients over real ENet on 127.0.0.1, each peer in a world of its own, all
// stepped in one process. The simulated latency is on and runs on a clock that advances one
// frame per round, so delays are counted in frames while ENet works in real time.
class UNetworkOverEnet : public ::testing::Test {
protected:
    // Time added to the latency clock per round, close to one frame at 60 frames per second.
    static constexpr std::int64_t kFrameMs = 17;

    void SetUp() override {
        host = Make(hostWorld, Role::Host);
        // Port 0 lets the system choose a free port, which avoids clashes with other processes.
        // The real number is therefore read back from the transport before the clients connect.
        ASSERT_GE(host->network->OpenSocket(0), 0);
        const int port = host->network->transport().HostPort(host->network->socketId());
        ASSERT_GT(port, 0);
        a = Make(aWorld, Role::Client);
        b = Make(bWorld, Role::Client);
        a->network->Connect("127.0.0.1", port);
        b->network->Connect("127.0.0.1", port);
        ASSERT_TRUE(RunUntil([&] { return !a->id().empty() && !b->id().empty(); }));
    }

    std::unique_ptr<test::Peer> Make(engine::World& world, const Role role) {
        // The latency layer owns the ENet transport and reads time through the fixture's m_now, so
        // delays pass only when rounds are run. The seed is raised per peer: 101 for the host,
        // then 102 and 103, giving the peers different but repeatable random values.
        auto transport = std::make_unique<platform::LatencyTransport>(std::make_unique<platform::EnetTransport>(),
                                                                      [this] { return m_now; }, ++m_seed);
        auto peer = test::MakePeer(world, role, std::move(transport));
        peer->network->SetSimulateLatency(true);
        return peer;
    }
    // Steps every peer once per round until `done` holds or the deadline passes.
    bool RunUntil(const std::function<bool()>& done) { return test::PollUntil(done, [this] { Round(); }); }
    // Keeps stepping for a while so that anything in flight lands.
    void Settle() { test::PollFor(20, std::chrono::milliseconds(10), [this] { Round(); }); }
    void Round() {
        // The clock moves before the worlds step, so the three peers see the same time within a
        // round.
        m_now += kFrameMs;
        for (engine::World* world : {&hostWorld, &aWorld, &bWorld}) world->Step();
    }
    // Received frames and raw data events are cleared together, because one test pairs them by
    // index. Connection and disconnection records are kept.
    void ClearRecords() {
        for (test::Peer* peer : {host.get(), a.get(), b.get()}) {
            peer->entity.received.clear();
            peer->spy->dataEvents.clear();
        }
    }

    // The worlds are declared before the peers, so they are destroyed after them.
    engine::World hostWorld;
    engine::World aWorld;
    engine::World bWorld;
    std::unique_ptr<test::Peer> host;
    std::unique_ptr<test::Peer> a;
    std::unique_ptr<test::Peer> b;

private:
    std::int64_t m_now = 0;
    std::int32_t m_seed = 100;
};

TEST_F(UNetworkOverEnet, HostAssignsDistinctIdsAndListsThem) {
    EXPECT_NE(a->id(), b->id());
    for (const std::string& id : {a->id(), b->id()}) {
        EXPECT_EQ(id.size(), 1u);
        EXPECT_NE(KxMultiplayer::NetIds::kClientIdAlphabet.find(id), std::string_view::npos);
    }
    // Which client the host accepts first is not fixed over real sockets, so both lists are sorted
    // before comparing.
    Ids listed = host->network->connectedClients();
    std::sort(listed.begin(), listed.end());
    Ids expected{a->id(), b->id()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(a->network->connectedClients(), Ids{a->id()});
    EXPECT_EQ(a->entity.connected, Ids{a->id()});
    EXPECT_EQ(b->entity.connected, Ids{b->id()});
}

TEST_F(UNetworkOverEnet, BroadcastIsNotEchoedToItsSender) {
    ClearRecords();
    ASSERT_GT(a->network->Send("positionSync", Bytes{1, 2, 3}, false, "broadcast"), 0);
    ASSERT_TRUE(RunUntil([&] { return b->entity.received.size() == 1; }));
    // An echo to the sender could arrive later than the copy for the other client. Checking at
    // once would let it go unnoticed.
    Settle();
    EXPECT_EQ(host->entity.received.size(), 1u);
    EXPECT_EQ(b->entity.received[0].payload, (Bytes{1, 2, 3}));
    EXPECT_TRUE(a->entity.received.empty());
}

TEST_F(UNetworkOverEnet, FrameForTheHostIsNotRelayed) {
    ClearRecords();
    a->network->Send("MultiplayerSession", Bytes{5}, true, "host");
    ASSERT_TRUE(RunUntil([&] { return host->entity.received.size() == 1; }));
    Settle();
    EXPECT_TRUE(b->entity.received.empty());
    EXPECT_TRUE(a->entity.received.empty());
}

TEST_F(UNetworkOverEnet, RelayKeepsTheSenderAndTheArrivalChannel) {
    ClearRecords();
    a->network->Send("reliableState", Bytes{1}, true, b->id());
    a->network->Send("unreliableState", Bytes{2}, false, b->id());
    ASSERT_TRUE(RunUntil([&] { return b->entity.received.size() == 2; }));
    Settle();

    ASSERT_EQ(host->spy->dataEvents.size(), 2u);
    ASSERT_EQ(b->spy->dataEvents.size(), 2u);
    // The frames may arrive in either order, since one is sent reliably and the other is not. The
    // message id therefore decides which channel to expect: 0 for reliable, 1 for unreliable.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& frame = b->entity.received[i];
        EXPECT_EQ(frame.sender, a->id());
        EXPECT_EQ(b->spy->dataEvents[i].channelId, frame.messageId == "reliableState" ? 0 : 1);
    }
    // The host's two events must be one on channel 0 and one on channel 1. Their sum is 1 in both
    // orders, while two events on the same channel would give 0 or 2.
    EXPECT_EQ(host->spy->dataEvents[0].channelId + host->spy->dataEvents[1].channelId, 1);
    EXPECT_TRUE(a->entity.received.empty());
}

TEST_F(UNetworkOverEnet, DepartureSendsTheListAndTheRemainingClientRemovesExactlyTheDepartedId) {
    // The first client has to know the second before the departure, otherwise it would have
    // nothing to remove and no event to raise.
    host->network->SendPeerClientConnection(a->id());
    host->network->SendPeerClientConnection(b->id());
    ASSERT_TRUE(RunUntil([&] { return a->network->connectedClients().size() == 2; }));
    // The order can be fixed here, unlike on the host, because a client's own id is its first
    // entry.
    ASSERT_EQ(a->network->connectedClients(), (Ids{a->id(), b->id()}));

    const std::string departed = b->id();
    b->network->Disconnect();
    ASSERT_TRUE(RunUntil([&] { return !a->entity.disconnected.empty(); }));
    // The extra rounds would bring in a second removal event if the departure were reported twice.
    Settle();

    EXPECT_EQ(host->network->connectedClients(), Ids{a->id()});
    EXPECT_EQ(host->entity.disconnected, Ids{departed});
    EXPECT_EQ(a->entity.disconnected, Ids{departed});
    EXPECT_EQ(a->network->connectedClients(), Ids{a->id()});
    EXPECT_EQ(a->network->localClientId(), a->id());
}

}  // namespace
