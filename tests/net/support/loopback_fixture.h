/*
 * Supplies the base fixture for network tests that run a host and its clients in one world, plus a
 * bare socket client beneath the UNetwork level. All peers share one loopback medium, and
 * connections advance only while the world is stepped, so a test starts its connections and then
 * steps until a condition holds. RawClient is not part of the world: its owner has to call Drain
 * to see what arrived.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "net/codec/binary_reader.h"
#include "net/transport/frame.h"
#include "platform/net/loopback_network.h"
#include "platform/net/loopback_transport.h"
#include "net_test_peers.h"

namespace test {

// A world of peers on one in-process loopback network, with the clock and the random stream
// pinned so that client ids are reproducible.
class LoopbackNetTest : public ::testing::Test {
protected:
    static constexpr int kPort = 7777;
    static constexpr int kMillisecond = 250;
    static constexpr std::int32_t kSeed = 11;

    void SetUp() override {
        engine::Clock::SetLocalOffsetTicks(0);
        // Sets the time to 250 ms after the Unix epoch, converted to ticks.
        engine::Clock::SetUtcNowForTests(engine::Clock::kUnixEpochTicks +
                                         kMillisecond * engine::Clock::kTicksPerMillisecond);
        engine::Random::InitState(kSeed);
    }

    std::unique_ptr<Peer> MakeHost(const Role role = Role::Host) {
        auto peer = MakeLoopbackPeer(world, role, medium);
        peer->network->SetMaxConnections(70);
        // A negative result means that the socket did not open. EXPECT is used because the ASSERT
        // macros return without a value and cannot stand in a function that returns one.
        EXPECT_GE(peer->network->OpenSocket(kPort), 0);
        return peer;
    }
    std::unique_ptr<Peer> MakeClient() {
        auto peer = MakeLoopbackPeer(world, Role::Client, medium);
        // This only starts the connection; the client's id stays empty until frames have been
        // stepped.
        peer->network->Connect("127.0.0.1", kPort);
        return peer;
    }
    // Steps frames until `done` holds, at most `limit` frames; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, const int limit = 50) {
        // The condition is tested before each step, so one that already holds costs no frame. With
        // a limit of 50 there are at most 50 steps, and the check after the loop covers the last
        // of them.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
    // A host with two identified clients.
    void ConnectTwo() {
        host = MakeHost();
        a = MakeClient();
        b = MakeClient();
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return !a->id().empty() && !b->id().empty(); }));
    }

    // Declared before the peers and so destroyed after them, which keeps their plain pointers to
    // its components valid while they live.
    engine::World world;
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    std::unique_ptr<Peer> host;
    std::unique_ptr<Peer> a;
    std::unique_ptr<Peer> b;

private:
    const engine::ClockScope m_clock;
};

// A bare loopback socket connected to the host, for putting arbitrary bytes on the wire.
class RawClient {
public:
    explicit RawClient(const std::shared_ptr<platform::LoopbackNetwork>& medium, const int port)
        : m_transport(medium) {
        m_transport.Init();
        platform::NetTopology topology;
        topology.config.AddChannel(platform::NetQos::Reliable);
        topology.config.AddChannel(platform::NetQos::Unreliable);
        m_socket = m_transport.AddHost(topology, -1, {});
        platform::NetError error = platform::NetError::Ok;
        m_connection = m_transport.Connect(m_socket, "127.0.0.1", port, error);
    }

    // The bytes go out as they are, without frame encoding, so a test can send input that does not
    // decode.
    void SendBytes(const std::vector<std::uint8_t>& bytes, const std::uint8_t channel = 0) {
        m_transport.Send(m_socket, m_connection, channel, bytes);
    }
    void SendFrame(const KxMultiplayer::Frame& frame, const std::uint8_t channel = 0) {
        std::vector<std::uint8_t> bytes;
        KxMultiplayer::EncodeFrame(frame, bytes);
        SendBytes(bytes, channel);
    }
    // Reads waiting events; remembers the id the host gave and the frames' message ids.
    void Drain() {
        std::vector<std::uint8_t> buffer(KxMultiplayer::Frame::kMaxSize);
        for (;;) {
            const platform::NetEvent event = m_transport.Receive(m_socket, buffer);
            if (event.type == platform::NetEventType::Nothing) return;
            if (event.type != platform::NetEventType::Data) continue;
            // The buffer is reused, so only the first event.size bytes belong to this event; the
            // rest may be left from an earlier one.
            const auto decoded = KxMultiplayer::DecodeFrame(std::span<const std::uint8_t>(buffer).first(event.size));
            messageIds.emplace_back(decoded.frame.messageId);
            // The payload of the frame with this message id holds the client id as a string. Until
            // it is drained, id stays empty.
            if (decoded.frame.messageId == "U2VuZENsaWVudElk") {
                id = KxMultiplayer::BinaryReader(decoded.frame.payload).ReadString();
            }
        }
    }
    void Disconnect() { m_transport.Disconnect(m_socket, m_connection); }

    std::string id;
    std::vector<std::string> messageIds;

private:
    platform::LoopbackTransport m_transport;
    int m_socket = -1;
    int m_connection = -1;
};

}  // namespace test
