/*
 * Exercises EnetTransport with a server and a client in one thread, joined by real sockets.
 * WaitFor polls both ends until the awaited event appears; events met on the way are parked in
 * m_kept, so a later wait can still find them. Connect opens the sockets and stores the connection
 * id of each end, and most tests start from there to send, disconnect or provoke an error.
 */
#include "platform/net/enet_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <optional>
#include <vector>

#include "support/poll_until.h"

namespace {

using platform::EnetTransport;
using platform::NetError;
using platform::NetEvent;
using platform::NetEventType;

// Real ENet sockets on 127.0.0.1 with ephemeral ports; every wait is a bounded poll loop.
class EnetTransportTest : public ::testing::Test {
protected:
    EnetTransportTest() {
        // Channels are numbered in the order they are added, so the tests send on 0 for reliable
        // and on 1 for unreliable.
        m_topology.config.AddChannel(platform::NetQos::Reliable);
        m_topology.config.AddChannel(platform::NetQos::Unreliable);
        m_topology.bindAddress = "127.0.0.1";
        // EXPECT and not ASSERT, since a fatal assertion returns from its function with a value
        // form that a constructor does not allow.
        EXPECT_TRUE(server.Init());
        EXPECT_TRUE(client.Init());
    }

    // Polls both ends until `transport` has an event of `type` (its data in `buffer`) or the
    // deadline passes. Events of the other end are kept for a later wait.
    NetEvent WaitFor(EnetTransport& transport, const NetEventType type) {
        std::optional<NetEvent> found;
        // The condition itself takes the event out of m_kept and stores it in `found`, so an event
        // is handed out once.
        const bool arrived = test::PollUntil([&] { return (found = TakeKept(transport, type)).has_value(); },
                                             [&] {
                                                 // A negative socket is not open and is skipped. That
                                                 // covers a test that has closed one end or not
                                                 // opened it yet.
                                                 if (m_serverSocket >= 0) Poll(server, m_serverSocket);
                                                 if (m_clientSocket >= 0) Poll(client, m_clientSocket);
                                             });
        if (!arrived) ADD_FAILURE() << "no event of the awaited kind";
        // After a timeout the failure is already recorded and the test goes on with a default
        // event, so later checks may fail as a consequence.
        return found.value_or(NetEvent{});
    }
    // Drains the socket until it reports Nothing. Each Receive reuses m_scratch, so the bytes are
    // copied out before the next one.
    void Poll(EnetTransport& transport, const int socket) {
        for (NetEvent event = transport.Receive(socket, m_scratch); event.type != NetEventType::Nothing;
             event = transport.Receive(socket, m_scratch)) {
            // For a packet that is too long, `size` is its full length, for example 5000 against a
            // scratch buffer of 4096. Copying that many bytes would read past the end, so none are
            // kept.
            const std::size_t copied = event.error == NetError::Ok ? event.size : 0;
            m_kept.push_back({&transport, event, {m_scratch.begin(), m_scratch.begin() + static_cast<std::ptrdiff_t>(copied)}});
        }
    }
    std::optional<NetEvent> TakeKept(const EnetTransport& transport, const NetEventType type) {
        // Searches from the oldest entry, so events of one kind at one end come out in the order
        // they arrived.
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            if (it->transport != &transport || it->event.type != type) continue;
            // Copied first, because erase ends the life of the entry that `it` points to.
            const NetEvent event = it->event;
            std::copy(it->bytes.begin(), it->bytes.end(), buffer.begin());
            m_kept.erase(it);
            return event;
        }
        return std::nullopt;
    }
    // An ASSERT in here returns from this helper only, not from the test that called it.
    void Connect() {
        m_serverSocket = server.AddHost(m_topology, -1, {});
        m_clientSocket = client.AddHost(m_topology, -1, {});
        ASSERT_GE(m_serverSocket, 0);
        ASSERT_GE(m_clientSocket, 0);
        // Starts as an error, so the Ok checked below must have been written by the call.
        NetError error = NetError::WrongHost;
        m_connection = client.Connect(m_clientSocket, "127.0.0.1", server.HostPort(m_serverSocket), error);
        ASSERT_EQ(error, NetError::Ok);
        ASSERT_GT(m_connection, 0);
        // Each end numbers the connection itself, so the server's id is taken from its own Connect
        // event. Waiting at both ends also means that the link is up before a test sends.
        m_accepted = WaitFor(server, NetEventType::Connect).connectionId;
        ASSERT_EQ(WaitFor(client, NetEventType::Connect).connectionId, m_connection);
    }

    EnetTransport server;
    EnetTransport client;
    platform::NetTopology m_topology;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(4096);
    std::vector<std::uint8_t> m_scratch = std::vector<std::uint8_t>(4096);
    // An event with its own copy of the data, tagged by the address of the transport that received
    // it.
    struct Kept {
        const EnetTransport* transport;
        NetEvent event;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Kept> m_kept;
    int m_serverSocket = -1;
    int m_clientSocket = -1;
    int m_connection = -1;
    int m_accepted = -1;
};

TEST_F(EnetTransportTest, ConnectsAndCarriesDataOnBothChannels) {
    Connect();
    EXPECT_GT(m_accepted, 0);
    const std::vector<std::uint8_t> reliable{1, 2, 3}, unreliable{4};
    EXPECT_EQ(client.Send(m_clientSocket, m_connection, 0, reliable), NetError::Ok);
    const NetEvent first = WaitFor(server, NetEventType::Data);
    EXPECT_EQ(first.connectionId, m_accepted);
    EXPECT_EQ(first.channelId, 0);
    // Only the first three bytes are compared: the buffer keeps its 4096 bytes whatever the
    // packet's size.
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + 3), reliable);

    EXPECT_EQ(server.Send(m_serverSocket, m_accepted, 1, unreliable), NetError::Ok);
    const NetEvent second = WaitFor(client, NetEventType::Data);
    EXPECT_EQ(second.channelId, 1);
    EXPECT_EQ(second.size, 1u);
    EXPECT_EQ(buffer[0], 4);

    NetError error = NetError::WrongHost;
    EXPECT_GE(client.CurrentRtt(m_clientSocket, m_connection, error), 0);
    EXPECT_EQ(error, NetError::Ok);
}

TEST_F(EnetTransportTest, PacketOverTheBufferIsReportedWithItsSize) {
    Connect();
    // Longer than the 4096-byte receive buffer. The sender accepts it, and the receiver learns the
    // full size along with the error.
    const std::vector<std::uint8_t> big(5000, 7);
    EXPECT_EQ(client.Send(m_clientSocket, m_connection, 0, big), NetError::Ok);
    const NetEvent event = WaitFor(server, NetEventType::Data);
    EXPECT_EQ(event.error, NetError::MessageTooLong);
    EXPECT_EQ(event.size, big.size());
}

TEST_F(EnetTransportTest, DisconnectReachesTheFarEndAndEndsTheConnection) {
    Connect();
    EXPECT_EQ(client.Disconnect(m_clientSocket, m_connection), NetError::Ok);
    EXPECT_EQ(WaitFor(server, NetEventType::Disconnect).connectionId, m_accepted);
    // After Disconnect the id is no longer valid at the near end, so both a send and a second
    // disconnect are refused.
    EXPECT_EQ(client.Send(m_clientSocket, m_connection, 0, buffer), NetError::WrongConnection);
    EXPECT_EQ(client.Disconnect(m_clientSocket, m_connection), NetError::WrongConnection);
}

TEST_F(EnetTransportTest, ClosingTheSocketTellsThePeers) {
    Connect();
    EXPECT_TRUE(server.RemoveHost(m_serverSocket));
    // Keeps WaitFor from polling the socket that was just closed.
    m_serverSocket = -1;
    EXPECT_EQ(WaitFor(client, NetEventType::Disconnect).connectionId, m_connection);
}

TEST_F(EnetTransportTest, ATakenPortCannotBeBoundTwice) {
    const int first = server.AddHost(m_topology, -1, {});
    ASSERT_GE(first, 0);
    const int port = server.HostPort(first);
    EXPECT_GT(port, 0);
    // The client asks for the same address and the port that the server's open socket holds, so
    // the bind fails with -1.
    EXPECT_EQ(client.AddHost(m_topology, port, {}), -1);
}

TEST_F(EnetTransportTest, NothingWorksBeforeInitOrWithABadSocket) {
    EnetTransport fresh;
    EXPECT_EQ(fresh.AddHost(m_topology, -1, {}), -1);
    // Starts as Ok, so NotInitialized below must come from the call.
    NetError error = NetError::Ok;
    EXPECT_EQ(fresh.Connect(0, "127.0.0.1", 1, error), -1);
    EXPECT_EQ(error, NetError::NotInitialized);
    // No socket 42 was opened; both sending and receiving name the host as wrong instead of
    // failing in some other way.
    EXPECT_EQ(server.Send(42, 1, 0, buffer), NetError::WrongHost);
    EXPECT_EQ(server.Receive(42, buffer).error, NetError::WrongHost);
    // A topology without channels is refused even by an initialized transport.
    platform::NetTopology noChannels;
    EXPECT_EQ(server.AddHost(noChannels, -1, {}), -1);
}

}  // namespace
