/*
 * Runs LatencyTransport over a recording inner transport and a hand-moved clock, so delays can be
 * measured to the millisecond. The fixture owns the clock value; the recorder and the transport's
 * clock callback both read it. With latency on, Send only holds a packet, and a later Receive on
 * the same socket forwards it once it is due. A test must therefore move the clock and poll before
 * it looks at the recorder. Disconnect, RemoveHost and a socket with latency off are the paths
 * that do not wait for the clock.
 */
#include "platform/net/latency_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using platform::LatencyTransport;
using platform::NetError;
using platform::NetEvent;
using platform::NetLatency;
using platform::NetTopology;

// Records what reaches it and when.
class RecordingTransport final : public platform::INetTransport {
public:
    struct Sent {
        std::int64_t at;
        int connectionId;
        std::uint8_t channelId;
        std::vector<std::uint8_t> bytes;
    };

    // Keeps a reference, not a copy, so each Send reads the current time. The clock variable must
    // outlive the recorder.
    explicit RecordingTransport(const std::int64_t& now) : m_now(now) {}

    std::vector<Sent> sent;
    int disconnects = 0;

    bool Init() override { return true; }
    void Shutdown() override {}
    bool initialized() const override { return true; }
    // Ids count up from 0, so two sockets of one test can be told apart.
    int AddHost(const NetTopology&, int, const NetLatency&) override { return m_nextHost++; }
    bool RemoveHost(int) override { return true; }
    int HostPort(int) const override { return 1; }
    int Connect(int, std::string_view, int, NetError& error) override {
        error = NetError::Ok;
        return 1;
    }
    NetError Disconnect(int, int) override {
        ++disconnects;
        return NetError::Ok;
    }
    NetError Send(int, int connectionId, std::uint8_t channelId, std::span<const std::uint8_t> data) override {
        // The bytes are copied because the span only borrows the caller's memory. The time stamped
        // is that of forwarding, not of the outer Send.
        sent.push_back({m_now, connectionId, channelId, {data.begin(), data.end()}});
        return NetError::Ok;
    }
    NetEvent Receive(int, std::span<std::uint8_t>) override { return {}; }
    int CurrentRtt(int, int, NetError& error) const override {
        error = NetError::Ok;
        // A fixed inner round trip, so that what the latency layer adds can be read off by
        // subtraction.
        return 5;
    }

private:
    const std::int64_t& m_now;
    int m_nextHost = 0;
};

class LatencyTransportTest : public ::testing::Test {
protected:
    LatencyTransportTest() {
        auto inner = std::make_unique<RecordingTransport>(m_now);
        // The raw pointer is taken before the move, after which the transport owns the recorder.
        // It is valid only as long as m_transport lives.
        m_inner = inner.get();
        // The last argument is the random seed. Keeping it fixed makes the delays repeat from run
        // to run, which the tight bounds in the tests rely on.
        m_transport = std::make_unique<LatencyTransport>(std::move(inner), [this] { return m_now; }, 3);
        // Two channels make 0 and 1 the valid channel ids, and 2 the first one that is refused.
        m_topology.config.AddChannel(platform::NetQos::Reliable);
        m_topology.config.AddChannel(platform::NetQos::Unreliable);
    }
    // The two numbers are the shortest and longest one-way delay in milliseconds.
    int Socket(const bool enabled) { return m_transport->AddHost(m_topology, -1, NetLatency{enabled, 40, 120}); }
    void Send(const int socket, const int connection, const std::uint8_t channel, const std::uint8_t marker) {
        const std::vector<std::uint8_t> bytes{marker};
        EXPECT_EQ(m_transport->Send(socket, connection, channel, bytes), NetError::Ok);
    }
    // Advances the clock one millisecond at a time, polling the socket.
    void RunFor(const int socket, const int milliseconds) {
        std::vector<std::uint8_t> buffer(16);
        for (int i = 0; i < milliseconds; ++i) {
            // The clock moves before the poll, so a packet is stamped in the very millisecond it
            // falls due. A coarser step would make the measured delays too long.
            ++m_now;
            m_transport->Receive(socket, buffer);
        }
    }

    std::int64_t m_now = 1000;
    RecordingTransport* m_inner = nullptr;
    std::unique_ptr<LatencyTransport> m_transport;
    NetTopology m_topology;
};

TEST_F(LatencyTransportTest, EachPacketWaitsBetween40And120Milliseconds) {
    const int socket = Socket(true);
    // One packet per connection, so that no packet waits for another.
    for (int i = 0; i < 200; ++i) Send(socket, 1 + i, 0, static_cast<std::uint8_t>(i));
    // Nothing moved the clock during the loop above, so this one time holds for all 200 packets.
    const std::int64_t sentAt = m_now;
    RunFor(socket, 130);
    // 200 packets arrive within 130 polls, so one Receive must be able to forward several due
    // packets.
    ASSERT_EQ(m_inner->sent.size(), 200u);
    // Both start values lie outside the expected range, so the first packet replaces them.
    std::int64_t shortest = 1000;
    std::int64_t longest = 0;
    for (const auto& packet : m_inner->sent) {
        shortest = std::min(shortest, packet.at - sentAt);
        longest = std::max(longest, packet.at - sentAt);
    }
    EXPECT_GE(shortest, 40);
    // Together with the lower bound of 115 on the longest delay, this checks that the draws spread
    // over the range: 200 of them must come within 5 ms of both ends.
    EXPECT_LE(shortest, 45);
    EXPECT_LE(longest, 120);
    EXPECT_GE(longest, 115);
    EXPECT_EQ(m_transport->heldCount(), 0u);
}

// Sends one packet per millisecond, alternating between two channels. Waiting for the packet ahead
// never breaks the upper limit: packet 0, sent at 1000, leaves by 1120, so packet 2, sent at 1002,
// is held back to 1120 at most, a wait of 118.
TEST_F(LatencyTransportTest, APacketIsNeverDueBeforeTheOneAheadOnItsChannel) {
    const int socket = Socket(true);
    std::vector<std::int64_t> sentAt;
    for (std::uint8_t i = 0; i < 100; ++i) {
        sentAt.push_back(m_now);
        Send(socket, 1, static_cast<std::uint8_t>(i % 2), i);
        RunFor(socket, 1);
    }
    // The last packet is sent at 1099 and is due by 1219; this run ends at 1230.
    RunFor(socket, 130);
    ASSERT_EQ(m_inner->sent.size(), 100u);
    std::int64_t previous[2] = {0, 0};
    for (const auto& packet : m_inner->sent) {
        // The first byte is the packet's send index. It is needed because packets of different
        // channels may overtake each other.
        const std::int64_t delay = packet.at - sentAt[packet.bytes[0]];
        EXPECT_GE(delay, 40);
        EXPECT_LE(delay, 120);
        // Equal times are allowed, since a packet held back may leave in the same millisecond as
        // the one ahead.
        EXPECT_GE(packet.at, previous[packet.channelId]);
        previous[packet.channelId] = packet.at;
    }
}

// All 50 packets are sent at the same instant, so their random delays alone would shuffle them.
// The order holds only because each one waits for its predecessor.
TEST_F(LatencyTransportTest, PacketsOfOneConnectionAndChannelKeepTheirOrder) {
    const int socket = Socket(true);
    for (std::uint8_t i = 0; i < 50; ++i) Send(socket, 1, 0, i);
    RunFor(socket, 200);
    ASSERT_EQ(m_inner->sent.size(), 50u);
    for (std::uint8_t i = 0; i < 50; ++i) EXPECT_EQ(m_inner->sent[i].bytes[0], i);
}

TEST_F(LatencyTransportTest, TheSameSeedGivesTheSameDelays) {
    // Each call builds its own transport and clock, so no random state carries over from one run
    // to the next. The clock starts at 0, so a recorded time is also the packet's delay.
    const auto delays = [](const std::int32_t seed) {
        std::int64_t now = 0;
        auto inner = std::make_unique<RecordingTransport>(now);
        RecordingTransport* const recorder = inner.get();
        LatencyTransport transport(std::move(inner), [&now] { return now; }, seed);
        NetTopology topology;
        topology.config.AddChannel(platform::NetQos::Unreliable);
        const int socket = transport.AddHost(topology, -1, NetLatency{true, 40, 120});
        std::vector<std::uint8_t> buffer(4);
        for (int connection = 1; connection <= 20; ++connection) {
            transport.Send(socket, connection, 0, buffer);
        }
        // Polls before advancing and runs up to 199, well past the longest delay of 120.
        for (; now < 200; ++now) transport.Receive(socket, buffer);
        std::vector<std::int64_t> at;
        for (const auto& packet : recorder->sent) at.push_back(packet.at);
        return at;
    };
    EXPECT_EQ(delays(5), delays(5));
    EXPECT_NE(delays(5), delays(6));
}

// With latency off, the packet reaches the recorder inside Send, with no Receive, and the round
// trip is the inner value of 5 with nothing added.
TEST_F(LatencyTransportTest, SwitchedOffItPassesPacketsStraightThrough) {
    const int socket = Socket(false);
    Send(socket, 1, 1, 9);
    ASSERT_EQ(m_inner->sent.size(), 1u);
    EXPECT_EQ(m_inner->sent[0].at, m_now);
    NetError error = NetError::Ok;
    EXPECT_EQ(m_transport->CurrentRtt(socket, 1, error), 5);
}

// The clock stands still here, so only Disconnect itself can have forwarded the packet of
// connection 1. The packet of connection 2 stays held.
TEST_F(LatencyTransportTest, DisconnectSendsTheHeldPacketsOfThatConnectionFirst) {
    const int socket = Socket(true);
    Send(socket, 1, 0, 1);
    Send(socket, 2, 0, 2);
    EXPECT_EQ(m_transport->Disconnect(socket, 1), NetError::Ok);
    ASSERT_EQ(m_inner->sent.size(), 1u);
    EXPECT_EQ(m_inner->sent[0].connectionId, 1);
    EXPECT_EQ(m_inner->disconnects, 1);
    EXPECT_EQ(m_transport->heldCount(), 1u);
}

// Both packets use connection 1 and channel 0, so only the socket id tells them apart.
TEST_F(LatencyTransportTest, RemovingTheSocketDropsItsHeldPackets) {
    const int socket = Socket(true);
    const int other = Socket(true);
    Send(socket, 1, 0, 1);
    Send(other, 1, 0, 2);
    m_transport->RemoveHost(socket);
    EXPECT_EQ(m_transport->heldCount(), 1u);
    // Only the removed socket is polled, so the other socket's packet must also stay held,
    // although it is long overdue.
    RunFor(socket, 200);
    EXPECT_TRUE(m_inner->sent.empty());
}

// Bad arguments are refused at once by Send, not later when the packet would fall due, and a
// refused packet is not held.
TEST_F(LatencyTransportTest, RefusesAChannelTheTopologyLacks) {
    const int socket = Socket(true);
    const std::vector<std::uint8_t> bytes{1};
    EXPECT_EQ(m_transport->Send(socket, 1, 2, bytes), NetError::WrongChannel);
    EXPECT_EQ(m_transport->Send(socket, -1, 0, bytes), NetError::WrongConnection);
    EXPECT_EQ(m_transport->heldCount(), 0u);
}

TEST_F(LatencyTransportTest, RoundTripCountsTheMeanSimulatedDelayOfBothDirections) {
    const int socket = Socket(true);
    NetError error = NetError::WrongHost;
    // The mean one-way delay is (40 + 120) / 2 = 80. Two directions give 160, and the inner 5
    // makes 165.
    EXPECT_EQ(m_transport->CurrentRtt(socket, 1, error), 5 + 40 + 120);
    EXPECT_EQ(error, NetError::Ok);
}

}  // namespace
