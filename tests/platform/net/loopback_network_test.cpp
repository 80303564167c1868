/*
 * Lets two LoopbackTransport objects talk inside one process through a LoopbackNetwork they share.
 * Connect, Send, Disconnect and Shutdown on one end queue events for the other, and each Receive
 * takes one event off its socket's queue, or gives Nothing when that is empty. Tests therefore
 * alternate between the two ends in a fixed order, and must drain earlier events before they check
 * for a later one.
 */
#include "platform/net/loopback_transport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::LoopbackNetwork;
using platform::LoopbackTransport;
using platform::NetError;
using platform::NetEvent;
using platform::NetEventType;

class LoopbackTest : public ::testing::Test {
protected:
    LoopbackTest() {
        m_topology.config.AddChannel(platform::NetQos::Reliable);
        m_topology.config.AddChannel(platform::NetQos::Unreliable);
        // A low limit, so that a third Connect to the same socket is enough to exceed it.
        m_topology.maxConnections = 2;
        // Init must come before AddHost, which answers -1 on a transport that is shut down.
        server.Init();
        client.Init();
    }
    // Both ends read into the same buffer, so a test must check the bytes before the next data
    // event overwrites them.
    NetEvent Next(LoopbackTransport& transport, const int socket) { return transport.Receive(socket, buffer); }

    // Declared before the two transports, because members are built in this order and both take
    // the medium in their constructors.
    std::shared_ptr<LoopbackNetwork> medium = std::make_shared<LoopbackNetwork>();
    LoopbackTransport server{medium};
    LoopbackTransport client{medium};
    platform::NetTopology m_topology;
    // The parentheses make eight zero bytes; braces would make a single byte of value 8.
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(8);
};

TEST_F(LoopbackTest, ConnectDeliversConnectOnBothEndsThenDataInOrder) {
    const int listen = server.AddHost(m_topology, 7000, {});
    const int socket = client.AddHost(m_topology, -1, {});
    EXPECT_EQ(server.HostPort(listen), 7000);
    // Port -1 asks for a free port. The network is new for each test, so the first one handed out
    // is the start of the ephemeral range.
    EXPECT_EQ(client.HostPort(socket), LoopbackNetwork::kFirstEphemeralPort);

    // Starts as an error, so the Ok below proves that Connect wrote it.
    NetError error = NetError::WrongHost;
    const int connection = client.Connect(socket, "127.0.0.1", 7000, error);
    ASSERT_EQ(error, NetError::Ok);
    EXPECT_EQ(Next(client, socket).type, NetEventType::Connect);
    const NetEvent accepted = Next(server, listen);
    ASSERT_EQ(accepted.type, NetEventType::Connect);

    // Channel 1 is used before channel 0 to show that packets arrive in the order they were sent,
    // not sorted by channel.
    const std::vector<std::uint8_t> first{1, 2}, second{3};
    EXPECT_EQ(client.Send(socket, connection, 1, first), NetError::Ok);
    EXPECT_EQ(client.Send(socket, connection, 0, second), NetError::Ok);
    const NetEvent one = Next(server, listen);
    EXPECT_EQ(one.type, NetEventType::Data);
    // The event carries the id the server learned from its own Connect event; the client's id
    // belongs to the client's end.
    EXPECT_EQ(one.connectionId, accepted.connectionId);
    EXPECT_EQ(one.channelId, 1);
    EXPECT_EQ(one.size, 2u);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(Next(server, listen).channelId, 0);
    EXPECT_EQ(Next(server, listen).type, NetEventType::Nothing);
}

// The end that calls Disconnect gets no event for it and must clean up by itself.
TEST_F(LoopbackTest, DisconnectTellsOnlyTheFarEnd) {
    const int listen = server.AddHost(m_topology, 7000, {});
    const int socket = client.AddHost(m_topology, -1, {});
    NetError error = NetError::Ok;
    const int connection = client.Connect(socket, "localhost", 7000, error);
    // Takes the client's own Connect event, which would otherwise turn up in the check for Nothing
    // below.
    Next(client, socket);
    const int far = Next(server, listen).connectionId;

    EXPECT_EQ(client.Disconnect(socket, connection), NetError::Ok);
    EXPECT_EQ(Next(client, socket).type, NetEventType::Nothing);
    const NetEvent gone = Next(server, listen);
    EXPECT_EQ(gone.type, NetEventType::Disconnect);
    EXPECT_EQ(gone.connectionId, far);
    // The connection is closed on the server too, so its old id is refused from now on.
    EXPECT_EQ(server.Send(listen, far, 0, buffer), NetError::WrongConnection);
}

TEST_F(LoopbackTest, PortsAreExclusiveAndOnlyLoopbackAddressesConnect) {
    ASSERT_GE(server.AddHost(m_topology, 7000, {}), 0);
    // Ports belong to the shared network, so a port taken by the server is also taken for the
    // client.
    EXPECT_EQ(client.AddHost(m_topology, 7000, {}), -1);
    const int socket = client.AddHost(m_topology, -1, {});
    NetError error = NetError::Ok;
    // A bad address fails at once with -1 and no connection id, unlike a good address where nobody
    // listens.
    EXPECT_EQ(client.Connect(socket, "192.168.0.1", 7000, error), -1);
    EXPECT_EQ(error, NetError::BadAddress);
}

// Connect can report Ok and still fail: the id it returns is valid, and the failure arrives later
// as a Disconnect event with that id. Callers must wait for the event before they count on the
// connection.
TEST_F(LoopbackTest, AnUnansweredOrFullConnectEndsWithADisconnect) {
    const int listen = server.AddHost(m_topology, 7000, {});
    const int socket = client.AddHost(m_topology, -1, {});
    NetError error = NetError::Ok;
    const int nobody = client.Connect(socket, "127.0.0.1", 7001, error);
    EXPECT_EQ(error, NetError::Ok);
    const NetEvent unanswered = Next(client, socket);
    EXPECT_EQ(unanswered.type, NetEventType::Disconnect);
    EXPECT_EQ(unanswered.connectionId, nobody);

    client.Connect(socket, "127.0.0.1", 7000, error);
    client.Connect(socket, "127.0.0.1", 7000, error);
    client.Connect(socket, "127.0.0.1", 7000, error);
    int connects = 0;
    // Drains the server's queue and counts only Connect events. Three attempts against a limit of
    // 2 must give 2.
    for (NetEvent event = Next(server, listen); event.type != NetEventType::Nothing; event = Next(server, listen)) {
        connects += event.type == NetEventType::Connect ? 1 : 0;
    }
    EXPECT_EQ(connects, 2);
}

TEST_F(LoopbackTest, PacketLargerThanTheBufferIsReportedNotCopied) {
    const int listen = server.AddHost(m_topology, 7000, {});
    const int socket = client.AddHost(m_topology, -1, {});
    NetError error = NetError::Ok;
    const int connection = client.Connect(socket, "127.0.0.1", 7000, error);
    Next(server, listen);
    // Nine bytes for a buffer of eight. The filler differs from the buffer's zeros, so a partial
    // copy would show in the first byte.
    const std::vector<std::uint8_t> big(buffer.size() + 1, 0xEE);
    client.Send(socket, connection, 0, big);
    const NetEvent event = Next(server, listen);
    EXPECT_EQ(event.type, NetEventType::Data);
    EXPECT_EQ(event.error, NetError::MessageTooLong);
    // The event gives the full packet size, 9, rather than the part that would fit.
    EXPECT_EQ(event.size, big.size());
    EXPECT_NE(buffer[0], 0xEE);
}

// Shutdown acts as a disconnect for each connected peer. Afterwards the transport opens no new
// socket, and its old socket ids give WrongHost.
TEST_F(LoopbackTest, ShutdownClosesTheSocketsAndTellsThePeers) {
    const int listen = server.AddHost(m_topology, 7000, {});
    const int socket = client.AddHost(m_topology, -1, {});
    NetError error = NetError::Ok;
    client.Connect(socket, "127.0.0.1", 7000, error);
    Next(client, socket);
    server.Shutdown();
    EXPECT_FALSE(server.initialized());
    EXPECT_EQ(Next(client, socket).type, NetEventType::Disconnect);
    EXPECT_EQ(server.AddHost(m_topology, 7000, {}), -1);
    EXPECT_EQ(Next(server, listen).error, NetError::WrongHost);
}

}  // namespace
