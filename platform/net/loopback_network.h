#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/net/net_error.h"
#include "platform/net/net_event.h"
#include "platform/net/net_topology.h"

namespace platform {

// An in-process medium for loopback transports: sockets bound to ports, and connections that
// deliver at once and in order. Events wait in a per-socket queue until polled, so tests decide
// exactly when each peer sees what. Only the loopback addresses reach it. Main thread only.
class LoopbackNetwork {
public:
    static constexpr int kFirstEphemeralPort = 49152;

    // Round-trip time that every connection reports.
    void SetRoundTripMs(int milliseconds) { m_roundTripMs = milliseconds; }

    int AddSocket(int owner, const NetTopology& topology, int port);
    bool RemoveSocket(int owner, int socketId);
    void RemoveSocketsOf(int owner);
    int SocketPort(int owner, int socketId) const;

    int Connect(int owner, int socketId, std::string_view address, int port, NetError& error);
    NetError Disconnect(int owner, int socketId, int connectionId);
    NetError Send(int owner, int socketId, int connectionId, std::uint8_t channelId, std::span<const std::uint8_t> data);
    NetEvent Receive(int owner, int socketId, std::span<std::uint8_t> buffer);
    int RoundTrip(int owner, int socketId, int connectionId, NetError& error) const;

    // Events waiting on a socket.
    std::size_t PendingEvents(int socketId) const;

    int NewOwner() { return m_nextOwner++; }

private:
    struct Queued {
        NetEvent event;
        std::vector<std::uint8_t> bytes;
    };
    struct Socket {
        int owner = 0;
        int port = 0;
        NetTopology topology;
        std::vector<Queued> queue;
        std::size_t head = 0;
    };
    struct Connection {
        int socketId = -1;
        int peerConnectionId = -1;
    };

    Socket* FindSocket(int owner, int socketId);
    const Socket* FindSocket(int owner, int socketId) const;
    const Connection* FindConnection(int socketId, int connectionId) const;
    int SocketAt(int port) const;
    int OpenConnections(int socketId) const;
    void Push(int socketId, NetEvent event, std::span<const std::uint8_t> bytes = {});
    // Ends both ends of a connection; the far end learns of it through a Disconnect event.
    void Sever(int connectionId);

    std::map<int, Socket> m_sockets;
    std::map<int, Connection> m_connections;
    std::vector<std::vector<std::uint8_t>> m_freeBuffers;
    int m_nextSocketId = 0;
    int m_nextConnectionId = 1;
    int m_nextOwner = 1;
    int m_roundTripMs = 0;
};

}  // namespace platform
