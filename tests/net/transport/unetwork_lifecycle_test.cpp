/*
 * Checks the life of a transport from binding and connecting through disconnect, pause, quit and
 * destruction, along with its statistics and the lookup of the current instance. Peers share one
 * world and a loopback medium, so stepping the world delivers what they sent. Disconnect and
 * ForceDisconnect shut down an active client or host, after which Init must run before a new
 * connection. Listeners are dropped on the way, but only after they have been told of the
 * departure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loopback_fixture.h"
#include "engine/core/object_api.h"
#include "engine/debug_gui/recording_debug_gui.h"
#include "support/log_capture.h"

namespace {

using test::Bytes;
using test::LoopbackNetTest;
using test::Role;
using Ids = std::vector<std::string>;

class UNetworkLifecycle : public LoopbackNetTest {
protected:
    void ConnectOne() {
        host = MakeHost();
        a = MakeClient();
        ASSERT_TRUE(StepUntil([&] { return !a->id().empty(); }));
    }
};

TEST_F(UNetworkLifecycle, AverageRttIsTheIntegerMeanOfOneSamplePerSecond) {
    ConnectOne();
    medium->SetRoundTripMs(10);
    EXPECT_EQ(a->network->averageRTT(), 0);
    // The first sample makes the average 10, so samples not yet taken do not count as zeros.
    ASSERT_TRUE(StepUntil([&] { return a->network->averageRTT() == 10; }, 70));
    medium->SetRoundTripMs(13);
    // After 55 more frames the second sample must still be missing, and within the next 20 it must
    // have been taken. The mean of 10 and 13 is 11.5, which integer division turns into 11.
    world.StepFrames(55);
    EXPECT_EQ(a->network->averageRTT(), 10);
    ASSERT_TRUE(StepUntil([&] { return a->network->averageRTT() != 10; }, 20));
    EXPECT_EQ(a->network->averageRTT(), 11);
    EXPECT_EQ(host->network->averageRTT(), 0);
}

TEST_F(UNetworkLifecycle, ConnectZeroesThePingRecord) {
    ConnectOne();
    medium->SetRoundTripMs(30);
    ASSERT_TRUE(StepUntil([&] { return a->network->averageRTT() == 30; }, 70));
    a->network->Disconnect();
    // Disconnect leaves the transport uninitialised, so Init has to come before Connect. The
    // average is read without a step in between, which shows that Connect itself drops the old
    // samples.
    a->network->Init();
    a->network->Connect("127.0.0.1", kPort);
    EXPECT_EQ(a->network->averageRTT(), 0);
}

TEST_F(UNetworkLifecycle, DisconnectAnnouncesClearsListsShutsDownAndEmptiesListeners) {
    ConnectOne();
    // Copied now, since the local id is empty after the disconnect.
    const std::string id = a->id();
    a->network->Disconnect();

    EXPECT_FALSE(a->network->isConnected());
    EXPECT_TRUE(a->network->connectedClients().empty());
    // The entity still hears of its own departure although the listener list ends up empty, so the
    // announcement has to come before the list is emptied.
    EXPECT_EQ(a->entity.disconnected, Ids{id});
    EXPECT_TRUE(a->network->listeners().empty());
    EXPECT_FALSE(a->network->initialized());
    EXPECT_EQ(a->network->localClientId(), "");

    world.Step();
    EXPECT_EQ(host->entity.disconnected, Ids{id});
}

TEST_F(UNetworkLifecycle, ClientCanConnectAgainAfterDisconnect) {
    ConnectOne();
    a->network->Disconnect();
    a->network->Init();
    // Disconnect removed the listener, so it must be registered again. Without this the entity
    // would miss the events of the new connection.
    a->network->AddListener(a->entity);
    a->network->Connect("127.0.0.1", kPort);
    ASSERT_TRUE(StepUntil([&] { return !a->id().empty(); }));
    // One entry means that the id of the first connection was removed and not left beside the new
    // one.
    EXPECT_EQ(host->network->connectedClients(), Ids{a->id()});
}

// A host is not itself connected to anything, so Disconnect does not close its socket.
// ForceDisconnect is the call that does.
TEST_F(UNetworkLifecycle, DisconnectWithoutAConnectionOnlyEmptiesListeners) {
    host = MakeHost();
    host->network->Disconnect();
    EXPECT_TRUE(host->network->listeners().empty());
    EXPECT_TRUE(host->network->initialized());
    EXPECT_NE(host->network->socketId(), -1);
}

TEST_F(UNetworkLifecycle, ClientLearnsWhenTheHostGoesAway) {
    ConnectOne();
    const std::string id = a->id();
    // The client makes no call itself. The loss reaches it in the next step, where it resets its
    // socket and list and reports its own id as gone.
    host->network->ForceDisconnect();
    world.Step();
    EXPECT_FALSE(a->network->isConnected());
    EXPECT_EQ(a->network->socketId(), -1);
    EXPECT_TRUE(a->network->connectedClients().empty());
    EXPECT_EQ(a->entity.disconnected, Ids{id});
}

TEST_F(UNetworkLifecycle, ForceDisconnectResetsEverythingAndEmptiesListeners) {
    ConnectOne();
    host->network->ForceDisconnect();
    EXPECT_EQ(host->network->port(), -1);
    EXPECT_EQ(host->network->socketId(), -1);
    EXPECT_FALSE(host->network->initialized());
    EXPECT_TRUE(host->network->listeners().empty());
    EXPECT_TRUE(host->network->connectedClients().empty());

    // Not initialised: only the listeners go.
    host->network->AddListener(host->entity);
    host->network->ForceDisconnect();
    EXPECT_TRUE(host->network->listeners().empty());
}

// A role and whether pausing the application must disconnect a peer in that role.
struct PauseCase {
    Role role;
    bool disconnects;
};

class UNetworkPause : public LoopbackNetTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(UNetworkPause, EveryRoleButTheLocalHostDisconnects) {
    const Role role = GetParam().role;
    if (role == Role::Client) {
        host = MakeHost();
        a = MakeClient();
        ASSERT_TRUE(StepUntil([&] { return !a->id().empty(); }));
    } else {
        // The peer under test is kept in the client's variable, whatever its role, so the checks
        // below are the same for the three cases.
        a = MakeHost(role);
        world.Step();
    }
    // Resuming is signalled through the same call with false and must leave the listener in place.
    world.SendApplicationPause(false);
    EXPECT_EQ(a->network->listeners().size(), 1u);

    world.SendApplicationPause(true);
    // The emptied listener list is the sign of a disconnect here. isConnected cannot serve, as it
    // is false for the local host and the host in either case.
    EXPECT_EQ(a->network->listeners().empty(), GetParam().disconnects);
    EXPECT_FALSE(a->network->isConnected());
}

INSTANTIATE_TEST_SUITE_P(Roles, UNetworkPause,
                         ::testing::Values(PauseCase{Role::LocalHost, false}, PauseCase{Role::Host, true},
                                           PauseCase{Role::Client, true}));

TEST_F(UNetworkLifecycle, QuitAndDestroyShutTheTransportDown) {
    host = MakeHost();
    host->network->OnApplicationQuit();
    EXPECT_FALSE(host->network->initialized());
    // The first host object still exists, so binding the same port again works only if quitting
    // released it. The third host repeats the check after the component is destroyed without a
    // quit.
    auto next = MakeHost();
    EXPECT_GE(next->network->socketId(), 0);

    world.DestroyImmediate(&next->network->gameObject());
    const auto last = MakeHost();
    EXPECT_GE(last->network->socketId(), 0);
}

TEST_F(UNetworkLifecycle, FailedConnectIsLoggedAndLeavesTheClientUnconnected) {
    // The peer is made without MakeClient, which would already connect it.
    a = test::MakeLoopbackPeer(world, Role::Client, medium);
    const test::LogCapture log;
    a->network->Connect("10.1.2.3", kPort);
    EXPECT_TRUE(log.Contains("Error: BadAddress"));
    EXPECT_FALSE(log.Contains("Connection OK"));
    EXPECT_FALSE(a->network->isConnected());
    // A refused Connect also leaves no listener registered, so a new attempt has to add them
    // again.
    EXPECT_TRUE(a->network->listeners().empty());
}

TEST_F(UNetworkLifecycle, ConnectToNobodyEndsUnconnected) {
    a = test::MakeLoopbackPeer(world, Role::Client, medium);
    const test::LogCapture log;
    // An unused port is not noticed by the call itself: it logs success and the client counts as
    // connected. The failure comes with the next step as a disconnect. No id had been assigned, so
    // the event carries "unknown".
    a->network->Connect("127.0.0.1", 9999);
    EXPECT_TRUE(log.Contains("Connection OK"));
    EXPECT_TRUE(a->network->isConnected());
    world.Step();
    EXPECT_FALSE(a->network->isConnected());
    EXPECT_EQ(a->entity.disconnected, Ids{"unknown"});
}

TEST_F(UNetworkLifecycle, HostBindsItsPortAndAClientAnyFreePort) {
    host = MakeHost();
    EXPECT_EQ(host->network->port(), kPort);
    EXPECT_EQ(host->network->transport().HostPort(host->network->socketId()), kPort);

    const auto second = test::MakeLoopbackPeer(world, Role::Host, medium);
    // The port is already bound by the first host. The failure is returned as a negative number
    // and the socket id stays at -1.
    EXPECT_LT(second->network->OpenSocket(kPort), 0);
    EXPECT_EQ(second->network->socketId(), -1);

    a = MakeClient();
    // For a client, port() is the port it connected to, not the one its own socket is bound to.
    EXPECT_EQ(a->network->port(), kPort);
    EXPECT_NE(a->network->transport().HostPort(a->network->socketId()), kPort);
}

TEST_F(UNetworkLifecycle, StatsLinesShowClientsLinksRttAndPort) {
    ConnectOne();
    const int connection = a->network->GetClientConnectionId(a->id());
    EXPECT_EQ(a->network->StatsLines(),
              (Ids{"connected_clients=" + a->id(), "linked_connections=[" + std::to_string(connection) + "," + a->id() + "]",
                   "AVG RTT = 0", "port=7777"}));
    EXPECT_EQ(host->network->StatsLines().size(), 3u);
}

TEST_F(UNetworkLifecycle, StatisticsOverlayDrawsItsLinesInAScrollViewOnlyWhileDebugIsOn) {
    ConnectOne();
    engine::RecordingDebugGui gui;
    world.DrawDebugGui(gui);
    EXPECT_EQ(gui.FindWindow("net_stats"), nullptr);

    a->network->SetUiDebug(true);
    world.DrawDebugGui(gui);
    const engine::RecordingDebugGui::Item* window = gui.FindWindow("net_stats");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rect, (engine::Rect{2.0f, 2.0f, 200.0f, 200.0f}));
    EXPECT_EQ(gui.LabelsIn("net_stats"), a->network->StatsLines());
    const auto& items = gui.items();
    // FindWindow returns a pointer into the recorded items, so subtracting the start gives the
    // window's index. This holds only while nothing more is drawn, since a growing list may move
    // its storage. The next item must open the scroll view.
    const auto at = static_cast<std::size_t>(window - items.data());
    ASSERT_LT(at + 1, items.size());
    EXPECT_EQ(items[at + 1].kind, engine::RecordingDebugGui::Kind::BeginScrollView);
    EXPECT_TRUE(gui.balanced());
}

// Creating a world makes it the current one. A lookup must not fall back to another world's
// transport, so the second world gives null until it has its own.
TEST(UNetworkCurrent, IsTheCurrentWorldsTransportAndIsSearchedAgainWhenGone) {
    engine::World first;
    UNetwork* const one = first.CreateGameObject("Net")->AddComponent<UNetwork>();
    EXPECT_EQ(UNetwork::current(), one);
    {
        engine::World second;
        EXPECT_EQ(UNetwork::current(), nullptr);
        UNetwork* const two = second.CreateGameObject("Net")->AddComponent<UNetwork>();
        EXPECT_EQ(UNetwork::current(), two);
        // The scope makes the first world current again while the second still exists. Declared
        // after the second world, it ends before that world is destroyed.
        const engine::World::Scope scope(first);
        EXPECT_EQ(UNetwork::current(), one);
    }
    first.DestroyImmediate(&one->gameObject());
    // The destroyed transport had been found earlier, so a remembered pointer must not be
    // returned. A component added afterwards has to be found by a fresh search.
    EXPECT_EQ(UNetwork::current(), nullptr);
    UNetwork* const again = first.CreateGameObject("Net")->AddComponent<UNetwork>();
    EXPECT_EQ(UNetwork::current(), again);
}

}  // namespace
