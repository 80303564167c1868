/*
 * Runs a host and three clients against each other over real sockets inside one process and checks
 * slot numbers, relayed status changes and the refusal of a forged one. Each peer has its own
 * world, and nothing moves unless a round steps them. The host opens its socket first, because
 * clients need the port it was given. Every wait runs such rounds, which also advance the clock
 * behind the simulated latency.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/net_test_peers.h"
#include "engine/core/world.h"
#include "net/codec/binary_writer.h"
#include "net/session/multiplayer_session.h"
#include "platform/net/enet_transport.h"
#include "platform/net/latency_transport.h"
#include "session_fixture.h"
#include "support/poll_until.h"

namespace {

using Flags = NetworkPlayerDataFlags;

// One peer in a world of its own, with its session.
struct EnetPeer {
    // Members are destroyed in reverse order, so the session goes before the peer whose network it
    // was given, and the world goes last.
    engine::World world;
    std::optional<engine::ServiceRegistry::Scope<ILocalPlayerData>> served;
    std::unique_ptr<test::Peer> peer;
    test::Outcomes outcomes;
    std::unique_ptr<MultiplayerSession> session;

    std::string id() const { return peer->id(); }
};

// A dedicated host and three clients over real ENet on 127.0.0.1, with the simulated latency
// on a clock that advances one frame per round.
class SessionOverEnet : public ::testing::Test {
protected:
    static constexpr std::int64_t kFrameMs = 17;

    void SetUp() override {
        Make(host, test::Role::Host);
        // Port 0 lets the system pick a free port; the real number is read back for the clients to
        // connect to.
        ASSERT_GE(host.peer->network->OpenSocket(0), 0);
        m_port = host.peer->network->transport().HostPort(host.peer->network->socketId());
        ASSERT_GT(m_port, 0);
        host.session = std::make_unique<MultiplayerSession>(*host.peer->network, host.outcomes.Callback(), "");
        host.session->SetHostingGlue(&glue);
    }
    void Make(EnetPeer& peer, const test::Role role) {
        // The peer's own world is current while its services and network are built. Each transport
        // gets its own seed, 201 for the host and 202 for the first client, and reads time from
        // m_now, so latency passes only as rounds run.
        const engine::World::Scope scope(peer.world);
        peer.served.emplace(environment.Serve(peer.world));
        auto transport = std::make_unique<platform::LatencyTransport>(std::make_unique<platform::EnetTransport>(),
                                                                      [this] { return m_now; }, ++m_seed);
        peer.peer = test::MakePeer(peer.world, role, std::move(transport));
        peer.peer->network->SetSimulateLatency(true);
    }
    // Connects the client and steps until its session has its answer.
    void Join(EnetPeer& client, const std::string& clientSessionId) {
        Make(client, test::Role::Client);
        client.session = std::make_unique<MultiplayerSession>(*client.peer->network, client.outcomes.Callback(),
                                                              clientSessionId);
        client.peer->network->Connect("127.0.0.1", m_port);
        // The client has to be in the list before the wait, since Round steps only listed clients;
        // otherwise its answer would never be read.
        m_peers.push_back(&client);
        ASSERT_TRUE(RunUntil([&] { return !client.outcomes.calls.empty(); }));
        ASSERT_TRUE(client.outcomes.calls.front().first) << client.outcomes.calls.front().second;
    }
    // Steps every peer once per round until `done` holds or the deadline passes.
    bool RunUntil(const std::function<bool()>& done) { return test::PollUntil(done, [this] { Round(); }); }
    // Runs rounds with no condition to stop at, which gives a message that must have no effect the
    // time to arrive.
    void Settle() { test::PollFor(30, std::chrono::milliseconds(15), [this] { Round(); }); }
    void Round() {
        m_now += kFrameMs;
        host.world.Step();
        for (EnetPeer* peer : m_peers) peer->world.Step();
    }

    test::SessionEnvironment environment;
    test::RecordingGlue glue;
    EnetPeer host;
    EnetPeer a;
    EnetPeer b;
    EnetPeer c;

private:
    std::vector<EnetPeer*> m_peers;
    std::int64_t m_now = 0;
    std::int32_t m_seed = 200;
    int m_port = 0;
};

TEST_F(SessionOverEnet, PlayersJoinWithSlotsAndStatusUpdatesAreRelayedButNotForged) {
    // C joins before B so that it learns of B from B's acceptance.
    Join(a, "psess-a");
    EXPECT_FALSE(host.session->refuseIncomingConnections());
    Join(c, "psess-c");
    EXPECT_FALSE(host.session->refuseIncomingConnections());
    Join(b, "psess-b");
    // Slots 0 to 2 are now taken, so the third client closes the session to others.
    EXPECT_TRUE(host.session->refuseIncomingConnections());
    EXPECT_EQ(host.session->GetPlayerInfo(a.id())->playerIndex(), 0);
    EXPECT_EQ(host.session->GetPlayerInfo(c.id())->playerIndex(), 1);
    EXPECT_EQ(host.session->GetPlayerInfo(b.id())->playerIndex(), 2);
    Settle();
    ASSERT_NE(c.session->GetPlayerInfo(b.id()), nullptr);

    NetworkPlayerInfo& own = *b.session->localPlayerInfo();
    own.SetStatus(NetworkPlayerStatus::ReadyToPlay);
    b.session->SendPlayerInfo(own, true, Flags::Status, "broadcast");
    ASSERT_TRUE(RunUntil(
        [&] { return c.session->GetPlayerInfo(b.id())->status() == NetworkPlayerStatus::ReadyToPlay; }));
    EXPECT_EQ(host.session->GetPlayerInfo(b.id())->status(), NetworkPlayerStatus::ReadyToPlay);

    // B speaks for C: nobody takes it.
    NetworkPlayerInfo forged = *c.session->localPlayerInfo();
    forged.SetStatus(NetworkPlayerStatus::GameOver);
    // The message is built by hand with C's id in front, but leaves through B's network, so the
    // sender and the player it names differ.
    test::Bytes payload{3};
    KxMultiplayer::BinaryWriter writer(payload);
    writer.WriteString(c.id());
    writer.WriteBool(true);
    writer.WriteUInt32(static_cast<std::uint32_t>(Flags::Status));
    forged.SerializeTo(Flags::Status, payload);
    b.peer->network->Send("MultiplayerSession", payload, true, "broadcast");
    Settle();
    EXPECT_EQ(host.session->GetPlayerInfo(c.id())->status(), NetworkPlayerStatus::Connecting);
    EXPECT_EQ(a.session->GetPlayerInfo(c.id())->status(), NetworkPlayerStatus::Connecting);
    EXPECT_EQ(c.session->GetPlayerInfo(c.id())->status(), NetworkPlayerStatus::Connecting);
}

}  // namespace
