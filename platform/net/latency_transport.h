#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/random.h"
#include "platform/net/net_clock.h"
#include "platform/net/net_transport.h"

namespace platform {

// Adds the simulated latency of a socket's NetLatency on top of another transport: each packet
// sent is held for a uniform delay drawn from a seeded stream, and handed to the inner
// transport when due, at the next Receive on its socket. Packets of one connection and channel
// keep their order (a packet is never due before the one sent ahead of it). The simulated
// delay of both directions counts in the round-trip time reported. Held packets use pooled
// buffers, so the steady state allocates nothing.
class LatencyTransport final : public INetTransport {
public:
    LatencyTransport(std::unique_ptr<INetTransport> inner, NetClock clock, std::int32_t seed);

    bool Init() override;
    void Shutdown() override;
    bool initialized() const override { return m_inner->initialized(); }

    int AddHost(const NetTopology& topology, int port, const NetLatency& latency) override;
    bool RemoveHost(int hostId) override;
    int HostPort(int hostId) const override { return m_inner->HostPort(hostId); }

    int Connect(int hostId, std::string_view address, int port, NetError& error) override;
    NetError Disconnect(int hostId, int connectionId) override;
    NetError Send(int hostId, int connectionId, std::uint8_t channelId, std::span<const std::uint8_t> data) override;
    NetEvent Receive(int hostId, std::span<std::uint8_t> buffer) override;
    int CurrentRtt(int hostId, int connectionId, NetError& error) const override;

    // Packets held and not yet handed to the inner transport.
    std::size_t heldCount() const { return m_held.size(); }

private:
    struct HostLatency {
        NetLatency latency;
        std::size_t channelCount = 0;
    };
    struct Held {
        std::int64_t due = 0;
        int hostId = -1;
        int connectionId = -1;
        std::uint8_t channelId = 0;
        std::uint32_t buffer = 0;
    };

    const HostLatency* FindLatency(int hostId) const;
    std::int64_t DueTime(const Held& packet, const NetLatency& latency);
    std::uint32_t TakeBuffer(std::span<const std::uint8_t> data);
    // Hands over the held packets of the socket that pass `release`, keeping the others in order.
    template <class Release>
    void HandOver(int hostId, Release release);
    void DropHeld(int hostId);

    std::unique_ptr<INetTransport> m_inner;
    NetClock m_clock;
    engine::RandomGenerator m_random;
    std::unordered_map<int, HostLatency> m_hosts;
    std::vector<Held> m_held;
    std::vector<std::vector<std::uint8_t>> m_buffers;
    std::vector<std::uint32_t> m_freeBuffers;
};

}  // namespace platform
