/*
 * Checks the manager that keeps one current session per world: it opens a port or connects, hands
 * out the session and tears it down. The manager is called through static methods and works on the
 * network of the current world, so a test makes its network first and sets a world scope when a
 * second world is around. Most peers here share one in-memory medium, where ports clash as they do
 * between programs. The last test repeats the port search over real ENet.
 */
#include "net/session/multiplayer_session_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/net_test_peers.h"
#include "engine/core/world.h"
#include "platform/net/enet_transport.h"
#include "platform/net/loopback_network.h"
#include "platform/net/loopback_transport.h"
#include "session_fixture.h"
#include "support/log_capture.h"

namespace {

using Outcome = std::pair<bool, std::string>;
using test::Role;

// Holds ports of a loopback network as another program's sockets would.
class PortHolder {
public:
    explicit PortHolder(const std::shared_ptr<platform::LoopbackNetwork>& medium) : m_transport(medium) {
        m_transport.Init();
        m_topology.config.AddChannel(platform::NetQos::Reliable);
    }
    void Hold(const int port) { ASSERT_GE(m_transport.AddHost(m_topology, port, {}), 0) << port; }

private:
    platform::LoopbackTransport m_transport;
    platform::NetTopology m_topology;
};

class SessionManagerTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the session is closed while its world
    // and network still exist.
    ~SessionManagerTest() override {
        MultiplayerSessionManager::CloseCurrentSession();
        MultiplayerSessionManager::SetHostingGlue(nullptr);
    }
    // The manager's create calls take no network, so this has to come first; without it they
    // return null.
    UNetwork* MakeNetwork(const Role role) {
        peer = test::MakeLoopbackPeer(world, role, medium);
        return peer->network;
    }

    test::SessionEnvironment environment;
    engine::World world;
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(world);
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    std::unique_ptr<test::Peer> peer;
    test::Outcomes outcomes;
};

// The search steps upwards from the wanted port: 7777 is held, so 7778 is opened. The port the
// network reports and the one the transport bound must agree, and the failed first try must not
// reach the callback.
TEST_F(SessionManagerTest, HostSessionTakesTheNextPortWhenTheFirstIsHeld) {
    PortHolder holder(medium);
    holder.Hold(7777);
    UNetwork* const network = MakeNetwork(Role::Host);
    MultiplayerSession* const session = MultiplayerSessionManager::CreateHostSession(7777, outcomes.Callback());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), session);
    EXPECT_EQ(MultiplayerSessionManager::currentNetwork(), network);
    EXPECT_EQ(network->port(), 7778);
    EXPECT_EQ(network->transport().HostPort(network->socketId()), 7778);
    EXPECT_EQ(outcomes.calls, (std::vector<Outcome>{{true, "None"}}));
}

TEST_F(SessionManagerTest, NoFreePortAmongTheFiveHundredLeavesNoSession) {
    PortHolder holder(medium);
    // Takes 7777 to 8276, the whole range the manager tries, so the search ends without a port.
    for (int port = 7777; port < 7777 + 500; ++port) holder.Hold(port);
    MakeNetwork(Role::Host);
    test::LogCapture log;
    EXPECT_EQ(MultiplayerSessionManager::CreateHostSession(7777, outcomes.Callback()), nullptr);
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
    EXPECT_TRUE(log.Contains("no free port from 7777 to 8276"));
    // A session left registered after the failure would show up here as a second listener.
    EXPECT_EQ(peer->network->listeners().size(), 1u) << "only the test's recording entity";
}

// No network is made in this test, so both create calls return null and the callback is not
// called, not even to report a failure.
TEST_F(SessionManagerTest, WithoutATransportNoSessionIsMade) {
    test::LogCapture log;
    EXPECT_EQ(MultiplayerSessionManager::CreateHostSession(7777, outcomes.Callback()), nullptr);
    EXPECT_EQ(MultiplayerSessionManager::CreateClientSession("127.0.0.1", 7777, outcomes.Callback(), "x"), nullptr);
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
    EXPECT_TRUE(outcomes.calls.empty());
}

TEST_F(SessionManagerTest, CreatingASessionClosesThePreviousOne) {
    UNetwork* const network = MakeNetwork(Role::LocalHost);
    MultiplayerSession* const first = MultiplayerSessionManager::CreateHostSession(7777, {});
    ASSERT_NE(first, nullptr);
    first->CreatePlayerLocal();
    // Creating the second session closes the first on the way, so `first` must not be used after
    // this line.
    MultiplayerSession* const second = MultiplayerSessionManager::CreateHostSession(7777, {});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->playerCount(), 0);
    // The test's recording entity went with the forced disconnect; only the new session is left.
    EXPECT_EQ(network->listeners().size(), 1u);
    EXPECT_TRUE(network->initialized());
}

// For a local host, closing goes further than dropping the session: the transport is shut down,
// the socket id returns to -1 and the listeners go, the test's own entity included.
TEST_F(SessionManagerTest, ClosingALocalHostForcesTheTransportDown) {
    UNetwork* const network = MakeNetwork(Role::LocalHost);
    ASSERT_NE(MultiplayerSessionManager::CreateHostSession(7777, {}), nullptr);
    test::LogCapture log;
    MultiplayerSessionManager::CloseCurrentSession();
    EXPECT_TRUE(log.Contains("CloseCurrentSession"));
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
    EXPECT_FALSE(network->initialized());
    EXPECT_EQ(network->socketId(), -1);
    EXPECT_TRUE(network->listeners().empty());
}

TEST_F(SessionManagerTest, ClientSessionConnectsAndClosingDisconnects) {
    engine::World hostWorld;
    auto hostPeer = test::MakeLoopbackPeer(hostWorld, Role::Host, medium);
    ASSERT_GE(hostPeer->network->OpenSocket(7777), 0);
    test::RecordingGlue glue;
    MultiplayerSession hostSession(*hostPeer->network, {}, "");
    hostSession.SetHostingGlue(&glue);

    // Makes the client's world current, so that the manager finds the client's network and not the
    // host's.
    const engine::World::Scope scope(world);
    UNetwork* const network = MakeNetwork(Role::Client);
    MultiplayerSession* const session =
        MultiplayerSessionManager::CreateClientSession("127.0.0.1", 7777, outcomes.Callback(), "psess-a");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->localClientSessionId(), "psess-a");
    // Steps both worlds until the client has its answer, with a limit of 50 frames so that a lost
    // message fails the test instead of hanging it.
    for (int frame = 0; frame < 50 && outcomes.calls.empty(); ++frame) {
        hostWorld.Step();
        world.Step();
    }
    EXPECT_EQ(outcomes.calls, (std::vector<Outcome>{{true, "None"}}));
    EXPECT_EQ(glue.acceptRequests, std::vector<std::string>{"psess-a"});
    EXPECT_TRUE(network->isConnected());

    MultiplayerSessionManager::CloseCurrentSession();
    EXPECT_FALSE(network->isConnected());
    EXPECT_TRUE(network->listeners().empty());
}

TEST_F(SessionManagerTest, HostingGlueReachesTheCurrentAndLaterSessions) {
    MakeNetwork(Role::Host);
    test::RecordingGlue glue;
    MultiplayerSession* const first = MultiplayerSessionManager::CreateHostSession(7777, {});
    ASSERT_NE(first, nullptr);
    // Set between the two sessions and only once: the DENY_ALL line comes from the session already
    // open, the ACCEPT_ALL line from the one made later.
    MultiplayerSessionManager::SetHostingGlue(&glue);
    first->SetRefuseIncomingConnections(true);
    MultiplayerSession* const second = MultiplayerSessionManager::CreateHostSession(7777, {});
    ASSERT_NE(second, nullptr);
    second->SetRefuseIncomingConnections(false);
    EXPECT_EQ(glue.logLines, (std::vector<std::string>{"UpdatePlayerSessionCreationPolicy DENY_ALL",
                                                        "UpdatePlayerSessionCreationPolicy ACCEPT_ALL"}));
}

// The manager keeps its session per world, but ports belong to the shared medium. That is why both
// worlds can have a session at once while the later one has to move from 7777 to 7778.
TEST_F(SessionManagerTest, EachWorldHoldsItsOwnSessionAndTransport) {
    engine::World otherWorld;
    std::unique_ptr<test::Peer> otherPeer;
    MultiplayerSession* otherSession = nullptr;
    {
        const engine::World::Scope scope(otherWorld);
        otherPeer = test::MakeLoopbackPeer(otherWorld, Role::LocalHost, medium);
        otherSession = MultiplayerSessionManager::CreateHostSession(7777, {});
        ASSERT_NE(otherSession, nullptr);
    }
    const engine::World::Scope scope(world);
    UNetwork* const network = MakeNetwork(Role::LocalHost);
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr) << "the other world's session is not this one's";
    MultiplayerSession* const session = MultiplayerSessionManager::CreateHostSession(7777, {});
    ASSERT_NE(session, nullptr);
    EXPECT_NE(session, otherSession);
    EXPECT_EQ(MultiplayerSessionManager::currentNetwork(), network);
    EXPECT_EQ(network->port(), 7778) << "the other world's host holds 7777";

    // Closing this world's session leaves the other world's session and transport alone.
    MultiplayerSessionManager::CloseCurrentSession();
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
    const engine::World::Scope otherScope(otherWorld);
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), otherSession);
    EXPECT_EQ(MultiplayerSessionManager::currentNetwork(), otherPeer->network);
    EXPECT_TRUE(otherPeer->network->initialized());
    // The second world lives only in this test, so its session is closed here while its scope is
    // still current, before the world and its peer go.
    MultiplayerSessionManager::CloseCurrentSession();
}

TEST(SessionManagerOverEnet, PortHeldByAnotherSocketGivesTheNextOne) {
    test::SessionEnvironment environment;
    platform::EnetTransport other;
    ASSERT_TRUE(other.Init());
    platform::NetTopology topology;
    topology.config.AddChannel(platform::NetQos::Reliable);
    topology.bindAddress = "127.0.0.1";
    // When another program holds 7777 already, it is held all the same.
    other.AddHost(topology, 7777, {});

    engine::World world;
    auto peer = test::MakePeer(world, Role::Host, std::make_unique<platform::EnetTransport>());
    ASSERT_NE(MultiplayerSessionManager::CreateHostSession(7777, {}), nullptr);
    const int port = peer->network->port();
    // Other programs may hold further ports, so any port after 7777 up to 8276 is accepted, not
    // just 7778.
    EXPECT_GT(port, 7777);
    EXPECT_LE(port, 7777 + 499);
    EXPECT_EQ(peer->network->transport().HostPort(peer->network->socketId()), port);
    MultiplayerSessionManager::CloseCurrentSession();
}

}  // namespace
