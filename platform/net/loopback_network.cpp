/*
 * Joins sockets to each other without any real network: sending copies the bytes straight into the
 * receiving socket's event queue, and Receive takes them out one event at a time. A connection is
 * two linked entries with separate ids, one for each end, which are created and removed together.
 * Owners are told apart by a number, and a request for another owner's socket fails as if it did
 * not exist. Byte buffers travel from queue to free list and back, so their storage is reused.
 */
#include "platform/net/loopback_network.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

namespace {

bool IsLoopbackAddress(const std::string_view address) { return address == "127.0.0.1" || address == "localhost"; }

}  // namespace

int LoopbackNetwork::AddSocket(const int owner, const NetTopology& topology, int port) {
    if (topology.config.channels.empty() || topology.maxConnections < 1 || port > 65535) return -1;
    // A negative port asks for the first free one from kFirstEphemeralPort up; an explicit port
    // already in use is refused.
    if (port < 0) {
        port = kFirstEphemeralPort;
        while (SocketAt(port) >= 0) ++port;
    } else if (SocketAt(port) >= 0) {
        return -1;
    }
    const int id = m_nextSocketId++;
    Socket& socket = m_sockets[id];
    socket.owner = owner;
    socket.port = port;
    socket.topology = topology;
    return id;
}

bool LoopbackNetwork::RemoveSocket(const int owner, const int socketId) {
    if (FindSocket(owner, socketId) == nullptr) return false;
    // Severing erases entries from m_connections, so the ids are gathered before the loop that
    // changes it. When the socket is connected to itself both ends are in the list, and the second
    // Sever finds nothing to do.
    std::vector<int> ends;
    for (const auto& [id, connection] : m_connections) {
        if (connection.socketId == socketId) ends.push_back(id);
    }
    for (const int id : ends) Sever(id);
    // The socket must still exist while its connections are severed, because a link to itself
    // queues a Disconnect here too.
    Socket& socket = m_sockets.at(socketId);
    for (Queued& queued : socket.queue) m_freeBuffers.push_back(std::move(queued.bytes));
    m_sockets.erase(socketId);
    return true;
}

void LoopbackNetwork::RemoveSocketsOf(const int owner) {
    std::vector<int> owned;
    for (const auto& [id, socket] : m_sockets) {
        if (socket.owner == owner) owned.push_back(id);
    }
    for (const int id : owned) RemoveSocket(owner, id);
}

int LoopbackNetwork::SocketPort(const int owner, const int socketId) const {
    const Socket* const socket = FindSocket(owner, socketId);
    return socket == nullptr ? -1 : socket->port;
}

int LoopbackNetwork::Connect(const int owner, const int socketId, const std::string_view address, const int port,
                             NetError& error) {
    if (FindSocket(owner, socketId) == nullptr) {
        error = NetError::WrongHost;
        return -1;
    }
    if (!IsLoopbackAddress(address)) {
        error = NetError::BadAddress;
        return -1;
    }
    error = NetError::Ok;
    const int local = m_nextConnectionId++;
    const int remoteSocket = SocketAt(port);
    // The count covers every connection end the socket holds, so its own outgoing connections use
    // up maxConnections too: at a limit of 2 with two open, a third attempt is refused.
    const bool accepted = remoteSocket >= 0 &&
                          OpenConnections(remoteSocket) < m_sockets.at(remoteSocket).topology.maxConnections;
    if (!accepted) {
        // Nobody answers: the attempt ends like a timed-out one.
        Push(socketId, NetEvent{NetEventType::Disconnect, local});
        // This id was never stored, so Send and Disconnect on it give WrongConnection; the queued
        // event is the only trace of the attempt.
        return local;
    }
    const int remote = m_nextConnectionId++;
    m_connections[local] = Connection{socketId, remote};
    m_connections[remote] = Connection{remoteSocket, local};
    // Both entries are stored by now, so either end can send at once, even before it reads its
    // Connect event.
    Push(remoteSocket, NetEvent{NetEventType::Connect, remote});
    Push(socketId, NetEvent{NetEventType::Connect, local});
    return local;
}

NetError LoopbackNetwork::Disconnect(const int owner, const int socketId, const int connectionId) {
    if (FindSocket(owner, socketId) == nullptr) return NetError::WrongHost;
    if (FindConnection(socketId, connectionId) == nullptr) return NetError::WrongConnection;
    Sever(connectionId);
    return NetError::Ok;
}

NetError LoopbackNetwork::Send(const int owner, const int socketId, const int connectionId, const std::uint8_t channelId,
                               const std::span<const std::uint8_t> data) {
    const Socket* const socket = FindSocket(owner, socketId);
    if (socket == nullptr) return NetError::WrongHost;
    const Connection* const connection = FindConnection(socketId, connectionId);
    if (connection == nullptr) return NetError::WrongConnection;
    if (channelId >= socket->topology.config.channels.size()) return NetError::WrongChannel;
    // The far end must exist: the entries of a pair come and go together, so at() does not throw
    // here.
    const Connection& far = m_connections.at(connection->peerConnectionId);
    // The event names the receiver's own id for the connection, not the sender's.
    NetEvent event{NetEventType::Data, connection->peerConnectionId, channelId, data.size()};
    Push(far.socketId, event, data);
    return NetError::Ok;
}

NetEvent LoopbackNetwork::Receive(const int owner, const int socketId, const std::span<std::uint8_t> buffer) {
    Socket* const socket = FindSocket(owner, socketId);
    if (socket == nullptr) return NetEvent{NetEventType::Nothing, -1, 0, 0, NetError::WrongHost};
    if (socket->head == socket->queue.size()) return NetEvent{};

    // Advancing head avoids erasing the front for every event. The entry is spent even when the
    // message does not fit, so one answered with MessageTooLong cannot be read again.
    Queued& queued = socket->queue[socket->head++];
    NetEvent event = queued.event;
    if (event.type == NetEventType::Data) {
        if (queued.bytes.size() > buffer.size()) {
            event.error = NetError::MessageTooLong;
        } else if (!queued.bytes.empty()) {
            std::memcpy(buffer.data(), queued.bytes.data(), queued.bytes.size());
        }
    }
    m_freeBuffers.push_back(std::move(queued.bytes));
    // Drop consumed entries once they are the larger part of the queue.
    if (socket->head == socket->queue.size()) {
        socket->queue.clear();
        socket->head = 0;
    } else if (socket->head > 32 && socket->head * 2 > socket->queue.size()) {
        // With 100 queued entries and no new ones, this first happens after 51 reads: 102 exceeds
        // 100, so 51 go and 49 move down. Fewer entries move than were consumed, which keeps the
        // average cost per read small.
        socket->queue.erase(socket->queue.begin(), socket->queue.begin() + static_cast<std::ptrdiff_t>(socket->head));
        socket->head = 0;
    }
    return event;
}

int LoopbackNetwork::RoundTrip(const int owner, const int socketId, const int connectionId, NetError& error) const {
    if (FindSocket(owner, socketId) == nullptr) {
        error = NetError::WrongHost;
        return -1;
    }
    if (FindConnection(socketId, connectionId) == nullptr) {
        error = NetError::WrongConnection;
        return -1;
    }
    error = NetError::Ok;
    return m_roundTripMs;
}

// Counts from head, as consumed entries may still lie in the queue.
std::size_t LoopbackNetwork::PendingEvents(const int socketId) const {
    const auto found = m_sockets.find(socketId);
    return found == m_sockets.end() ? 0 : found->second.queue.size() - found->second.head;
}

LoopbackNetwork::Socket* LoopbackNetwork::FindSocket(const int owner, const int socketId) {
    const auto found = m_sockets.find(socketId);
    return found == m_sockets.end() || found->second.owner != owner ? nullptr : &found->second;
}

const LoopbackNetwork::Socket* LoopbackNetwork::FindSocket(const int owner, const int socketId) const {
    const auto found = m_sockets.find(socketId);
    return found == m_sockets.end() || found->second.owner != owner ? nullptr : &found->second;
}

const LoopbackNetwork::Connection* LoopbackNetwork::FindConnection(const int socketId, const int connectionId) const {
    const auto found = m_connections.find(connectionId);
    return found == m_connections.end() || found->second.socketId != socketId ? nullptr : &found->second;
}

int LoopbackNetwork::SocketAt(const int port) const {
    for (const auto& [id, socket] : m_sockets) {
        if (socket.port == port) return id;
    }
    return -1;
}

int LoopbackNetwork::OpenConnections(const int socketId) const {
    return static_cast<int>(std::count_if(m_connections.begin(), m_connections.end(),
                                          [socketId](const auto& entry) { return entry.second.socketId == socketId; }));
}

void LoopbackNetwork::Push(const int socketId, const NetEvent event, const std::span<const std::uint8_t> bytes) {
    Queued queued{event, {}};
    if (!m_freeBuffers.empty()) {
        queued.bytes = std::move(m_freeBuffers.back());
        m_freeBuffers.pop_back();
    }
    queued.bytes.assign(bytes.begin(), bytes.end());
    m_sockets.at(socketId).queue.push_back(std::move(queued));
}

// Only the far end gets a Disconnect event; the side that ends the connection gets none. The far
// socket's id is copied before its entry is erased, as the event needs it afterwards. Messages
// queued earlier stay ahead of the Disconnect and can still be read.
void LoopbackNetwork::Sever(const int connectionId) {
    const auto found = m_connections.find(connectionId);
    if (found == m_connections.end()) return;
    const int peer = found->second.peerConnectionId;
    m_connections.erase(found);
    const auto far = m_connections.find(peer);
    if (far == m_connections.end()) return;
    const int farSocket = far->second.socketId;
    m_connections.erase(far);
    Push(farSocket, NetEvent{NetEventType::Disconnect, peer});
}

}  // namespace platform
