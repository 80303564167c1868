/*
 * Carries messages over ENet hosts, which callers drive by polling: Receive performs the network
 * work and answers one event at a time. Init must succeed before a host can be added, and Shutdown
 * takes down the hosts before ENet itself. Hosts are kept in a map by id, while a connection has
 * no record of its own: its id is written into the ENet peer, searched for on later calls and
 * zeroed when the connection ends, so that a reused peer slot starts without one.
 */
#include "platform/net/enet_transport.h"

#include <enet/enet.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace platform {

namespace {

// A peer's connection id lives in its data pointer; 0 means "not yet given one".
int ConnectionIdOf(const ENetPeer& peer) { return static_cast<int>(reinterpret_cast<std::intptr_t>(peer.data)); }

// The number itself is stored in the pointer, so there is nothing to free and it must not be
// dereferenced.
void SetConnectionId(ENetPeer& peer, const int connectionId) {
    peer.data = reinterpret_cast<void*>(static_cast<std::intptr_t>(connectionId));
}

bool IsPeerInUse(const ENetPeer& peer) { return peer.state != ENET_PEER_STATE_DISCONNECTED && ConnectionIdOf(peer) != 0; }

}  // namespace

EnetTransport::~EnetTransport() { Shutdown(); }

bool EnetTransport::Init() {
    if (m_initialized) return true;
    m_initialized = enet_initialize() == 0;
    return m_initialized;
}

// Hosts go first because destroying them still sends through ENet's sockets. The flag makes a
// second call, such as the destructor's after an explicit one, do nothing, so enet_deinitialize
// matches the single enet_initialize.
void EnetTransport::Shutdown() {
    if (!m_initialized) return;
    for (auto& [id, host] : m_hosts) DestroyHost(host);
    m_hosts.clear();
    enet_deinitialize();
    m_initialized = false;
}

int EnetTransport::AddHost(const NetTopology& topology, const int port, const NetLatency& /*latency*/) {
    const std::size_t channelCount = topology.config.channels.size();
    // ENet reads a channel limit of zero as its maximum, so an empty channel list is refused here
    // rather than opening a host whose channels have no NetQos.
    if (!m_initialized || channelCount == 0 || channelCount > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) return -1;
    if (topology.maxConnections < 1 || port > 65535) return -1;

    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    // Port 0 lets the system pick a free port, which HostPort reads back from the socket.
    address.port = static_cast<enet_uint16>(port < 0 ? 0 : port);
    if (!topology.bindAddress.empty() && enet_address_set_host_ip(&address, topology.bindAddress.c_str()) != 0) return -1;

    // The peer slots serve incoming and outgoing connections alike, so both count against
    // maxConnections. The two zeros leave the bandwidth unlimited.
    ENetHost* const created =
        enet_host_create(&address, static_cast<std::size_t>(topology.maxConnections), channelCount, 0, 0);
    if (created == nullptr) return -1;
    const int id = m_nextHostId++;
    m_hosts.emplace(id, Host{created, topology.config.channels});
    return id;
}

bool EnetTransport::RemoveHost(const int hostId) {
    const auto found = m_hosts.find(hostId);
    if (found == m_hosts.end()) return false;
    DestroyHost(found->second);
    m_hosts.erase(found);
    return true;
}

int EnetTransport::HostPort(const int hostId) const {
    const Host* const host = FindHost(hostId);
    if (host == nullptr) return -1;
    ENetAddress bound{};
    if (enet_socket_get_address(host->host->socket, &bound) != 0) return -1;
    return bound.port;
}

int EnetTransport::Connect(const int hostId, const std::string_view address, const int port, NetError& error) {
    const Host* const host = FindHost(hostId);
    if (host == nullptr) {
        error = m_initialized ? NetError::WrongHost : NetError::NotInitialized;
        return -1;
    }
    ENetAddress remote{};
    // ENet needs a terminated string, which a string_view does not promise.
    const std::string name(address);
    if (port < 0 || port > 65535 || enet_address_set_host(&remote, name.c_str()) != 0) {
        error = NetError::BadAddress;
        return -1;
    }
    remote.port = static_cast<enet_uint16>(port);
    ENetPeer* const peer = enet_host_connect(host->host, &remote, host->channels.size(), 0);
    if (peer == nullptr) {
        error = NetError::NoResources;
        return -1;
    }
    // Ok means only that the attempt has begun. The id is assigned at once, but Send refuses it
    // until Receive has reported the Connect event; a failed attempt ends in a Disconnect event
    // with the same id.
    error = NetError::Ok;
    return Adopt(*peer);
}

NetError EnetTransport::Disconnect(const int hostId, const int connectionId) {
    const Host* const host = FindHost(hostId);
    if (host == nullptr) return m_initialized ? NetError::WrongHost : NetError::NotInitialized;
    ENetPeer* const peer = FindPeer(*host, connectionId);
    if (peer == nullptr) return NetError::WrongConnection;
    // Resetting the peer drops its queue, so what was handed over goes out first.
    enet_host_flush(host->host);
    // ENet leaves the data pointer alone when it resets a peer. Without clearing it, the next
    // incoming connection in this slot would be taken for one that already has an id. No
    // Disconnect event follows on this side.
    Forget(*peer);
    enet_peer_disconnect_now(peer, 0);
    return NetError::Ok;
}

NetError EnetTransport::Send(const int hostId, const int connectionId, const std::uint8_t channelId,
                             const std::span<const std::uint8_t> data) {
    const Host* const host = FindHost(hostId);
    if (host == nullptr) return m_initialized ? NetError::WrongHost : NetError::NotInitialized;
    ENetPeer* const peer = FindPeer(*host, connectionId);
    if (peer == nullptr || peer->state != ENET_PEER_STATE_CONNECTED) return NetError::WrongConnection;
    if (channelId >= host->channels.size()) return NetError::WrongChannel;

    const enet_uint32 flags = host->channels[channelId] == NetQos::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* const packet = enet_packet_create(data.data(), data.size(), flags);
    if (packet == nullptr) return NetError::NoResources;
    // ENet takes ownership of the packet only when the send succeeds; after a failure it must be
    // destroyed here.
    if (enet_peer_send(peer, channelId, packet) != 0) {
        enet_packet_destroy(packet);
        return NetError::NoResources;
    }
    enet_host_flush(host->host);
    return NetError::Ok;
}

NetEvent EnetTransport::Receive(const int hostId, const std::span<std::uint8_t> buffer) {
    NetEvent result;
    const Host* const host = FindHost(hostId);
    if (host == nullptr) {
        result.error = m_initialized ? NetError::WrongHost : NetError::NotInitialized;
        return result;
    }
    // Network I/O first (without taking an event), then at most one queued event.
    enet_host_service(host->host, nullptr, 0);
    ENetEvent event{};
    if (enet_host_check_events(host->host, &event) <= 0) return result;

    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            // Unreliable messages are lost only where the network loses them: ENet's own throttle
            // would drop them whenever round trips vary (slow frames, even on loopback), and a
            // state stream relies on the next message, not on a guess of congestion.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
            result.type = NetEventType::Connect;
            // A peer from Connect already carries its id; an incoming one gets it here.
            result.connectionId = ConnectionIdOf(*event.peer) != 0 ? ConnectionIdOf(*event.peer) : Adopt(*event.peer);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            result.type = NetEventType::Disconnect;
            result.connectionId = ConnectionIdOf(*event.peer);
            Forget(*event.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            result.type = NetEventType::Data;
            result.connectionId = ConnectionIdOf(*event.peer);
            result.channelId = event.channelID;
            result.size = event.packet->dataLength;
            // An oversized message is lost, not kept for another try: with a 1000-byte buffer, a
            // 1200-byte packet gives MessageTooLong and size 1200, and the buffer stays untouched.
            if (result.size > buffer.size()) {
                result.error = NetError::MessageTooLong;
            } else if (result.size > 0) {
                std::memcpy(buffer.data(), event.packet->data, result.size);
            }
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
    }
    return result;
}

int EnetTransport::CurrentRtt(const int hostId, const int connectionId, NetError& error) const {
    const Host* const host = FindHost(hostId);
    const ENetPeer* const peer = host != nullptr ? FindPeer(*host, connectionId) : nullptr;
    if (peer == nullptr || peer->state != ENET_PEER_STATE_CONNECTED) {
        error = host == nullptr ? NetError::WrongHost : NetError::WrongConnection;
        return -1;
    }
    error = NetError::Ok;
    return static_cast<int>(peer->roundTripTime);
}

const EnetTransport::Host* EnetTransport::FindHost(const int hostId) const {
    const auto found = m_hosts.find(hostId);
    return found == m_hosts.end() ? nullptr : &found->second;
}

ENetPeer* EnetTransport::FindPeer(const Host& host, const int connectionId) const {
    if (connectionId <= 0) return nullptr;
    for (std::size_t i = 0; i < host.host->peerCount; ++i) {
        ENetPeer& peer = host.host->peers[i];
        if (IsPeerInUse(peer) && ConnectionIdOf(peer) == connectionId) return &peer;
    }
    return nullptr;
}

// Ids count up across all hosts and the counter is not reset by Shutdown, so a late call with an
// old id finds no peer instead of a newer connection.
int EnetTransport::Adopt(ENetPeer& peer) {
    const int id = m_nextConnectionId++;
    SetConnectionId(peer, id);
    return id;
}

void EnetTransport::Forget(ENetPeer& peer) { SetConnectionId(peer, 0); }

// Telling connected peers now spares them waiting for a timeout. The host pointer is left null, so
// callers drop the map entry afterwards.
void EnetTransport::DestroyHost(Host& host) {
    enet_host_flush(host.host);
    for (std::size_t i = 0; i < host.host->peerCount; ++i) {
        ENetPeer& peer = host.host->peers[i];
        if (peer.state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(&peer, 0);
    }
    enet_host_destroy(host.host);
    host.host = nullptr;
}

}  // namespace platform
