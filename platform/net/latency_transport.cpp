/*
 * Delays outgoing packets by parking them in one list shared by all sockets, then passing them to
 * the wrapped transport when their time has come. No timer or thread is involved: packets move
 * only inside Receive and Disconnect, so a socket must be polled for its delayed traffic to flow.
 * Each parked entry refers to its bytes by an index into a buffer pool, and that index returns to
 * the free list when the entry leaves.
 */
#include "platform/net/latency_transport.h"

#include <algorithm>
#include <utility>

namespace platform {

LatencyTransport::LatencyTransport(std::unique_ptr<INetTransport> inner, NetClock clock, const std::int32_t seed)
    : m_inner(std::move(inner)), m_clock(std::move(clock)), m_random(seed) {}

bool LatencyTransport::Init() { return m_inner->Init(); }

void LatencyTransport::Shutdown() {
    m_inner->Shutdown();
    m_hosts.clear();
    for (const Held& packet : m_held) m_freeBuffers.push_back(packet.buffer);
    m_held.clear();
}

int LatencyTransport::AddHost(const NetTopology& topology, const int port, const NetLatency& latency) {
    const int id = m_inner->AddHost(topology, port, latency);
    if (id < 0) return id;
    NetLatency checked = latency;
    // Forces 0 <= min <= max for the random draw: 50 and 20 become 50 and 50, -10 and 5 become 0
    // and 5.
    checked.minMs = std::max(0, checked.minMs);
    checked.maxMs = std::max(checked.minMs, checked.maxMs);
    m_hosts[id] = HostLatency{checked, topology.config.channels.size()};
    return id;
}

bool LatencyTransport::RemoveHost(const int hostId) {
    // Unlike Disconnect, removal discards what is still held.
    DropHeld(hostId);
    m_hosts.erase(hostId);
    return m_inner->RemoveHost(hostId);
}

int LatencyTransport::Connect(const int hostId, const std::string_view address, const int port, NetError& error) {
    return m_inner->Connect(hostId, address, port, error);
}

NetError LatencyTransport::Disconnect(const int hostId, const int connectionId) {
    // Everything held for the connection goes out now, due or not, because it could no longer be
    // delivered after the disconnect.
    HandOver(hostId, [connectionId](const Held& packet) { return packet.connectionId == connectionId; });
    return m_inner->Disconnect(hostId, connectionId);
}

NetError LatencyTransport::Send(const int hostId, const int connectionId, const std::uint8_t channelId,
                                const std::span<const std::uint8_t> data) {
    const HostLatency* const host = FindLatency(hostId);
    if (host == nullptr || !host->latency.enabled) return m_inner->Send(hostId, connectionId, channelId, data);
    // Only these errors can be answered at once; whether the connection exists shows at the
    // hand-over.
    if (connectionId < 0) return NetError::WrongConnection;
    if (channelId >= host->channelCount) return NetError::WrongChannel;

    Held packet{0, hostId, connectionId, channelId, TakeBuffer(data)};
    // The due time is computed before the packet joins the list, so the search for the one ahead
    // cannot find the packet itself.
    packet.due = DueTime(packet, host->latency);
    m_held.push_back(packet);
    return NetError::Ok;
}

NetEvent LatencyTransport::Receive(const int hostId, const std::span<std::uint8_t> buffer) {
    const std::int64_t now = m_clock();
    HandOver(hostId, [now](const Held& packet) { return packet.due <= now; });
    return m_inner->Receive(hostId, buffer);
}

// With delays of 20 to 60 ms the mean is 40 each way, so 80 is added, which equals min plus max;
// this takes the far end to delay alike.
int LatencyTransport::CurrentRtt(const int hostId, const int connectionId, NetError& error) const {
    const int measured = m_inner->CurrentRtt(hostId, connectionId, error);
    const HostLatency* const host = FindLatency(hostId);
    if (measured < 0 || host == nullptr || !host->latency.enabled) return measured;
    // The mean simulated delay of each direction.
    return measured + host->latency.minMs + host->latency.maxMs;
}

const LatencyTransport::HostLatency* LatencyTransport::FindLatency(const int hostId) const {
    const auto found = m_hosts.find(hostId);
    return found == m_hosts.end() ? nullptr : &found->second;
}

std::int64_t LatencyTransport::DueTime(const Held& packet, const NetLatency& latency) {
    std::int64_t due = m_clock() + m_random.Range(latency.minMs, latency.maxMs + 1);
    const auto ahead = std::find_if(m_held.rbegin(), m_held.rend(), [&packet](const Held& other) {
        return other.hostId == packet.hostId && other.connectionId == packet.connectionId &&
               other.channelId == packet.channelId;
    });
    // At time 1000 a draw of 20 gives 1020, but a packet ahead that is due at 1045 raises it to
    // 1045.
    if (ahead != m_held.rend()) due = std::max(due, ahead->due);
    return due;
}

// An index stays valid when m_buffers grows, and assign reuses the capacity a recycled buffer
// already has.
std::uint32_t LatencyTransport::TakeBuffer(const std::span<const std::uint8_t> data) {
    std::uint32_t index = 0;
    if (m_freeBuffers.empty()) {
        index = static_cast<std::uint32_t>(m_buffers.size());
        m_buffers.emplace_back();
    } else {
        index = m_freeBuffers.back();
        m_freeBuffers.pop_back();
    }
    m_buffers[index].assign(data.begin(), data.end());
    return index;
}

template <class Release>
void LatencyTransport::HandOver(const int hostId, Release release) {
    // Compacts in place: kept never passes i, so an entry is overwritten only after it was read.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_held.size(); ++i) {
        const Held packet = m_held[i];
        if (packet.hostId != hostId || !release(packet)) {
            m_held[kept++] = packet;
            continue;
        }
        // Failures are dropped like a lost datagram: the sender was told Ok long ago.
        m_inner->Send(hostId, packet.connectionId, packet.channelId, m_buffers[packet.buffer]);
        m_freeBuffers.push_back(packet.buffer);
    }
    m_held.resize(kept);
}

void LatencyTransport::DropHeld(const int hostId) {
    std::size_t kept = 0;
    for (const Held& packet : m_held) {
        if (packet.hostId == hostId) {
            m_freeBuffers.push_back(packet.buffer);
        } else {
            m_held[kept++] = packet;
        }
    }
    m_held.resize(kept);
}

}  // namespace platform
