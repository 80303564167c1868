#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/net/net_error.h"
#include "platform/net/net_event.h"
#include "platform/net/net_topology.h"

namespace platform {

// The low-level message transport: sockets ("hosts") that accept and open connections and
// exchange packets on the channels of their topology. Polled, never calling back; main thread
// only. Ids of hosts and connections are never reused by one transport.
class INetTransport {
public:
    virtual ~INetTransport() = default;

    virtual bool Init() = 0;
    // Closes every socket; Init must run again before the next one.
    virtual void Shutdown() = 0;
    virtual bool initialized() const = 0;

    // Opens a socket on `port`, or on any free port when `port` is negative. Returns its id,
    // or -1 when the port is taken, the topology is unusable or the transport is not initialised.
    virtual int AddHost(const NetTopology& topology, int port, const NetLatency& latency) = 0;
    // Closes the socket; its peers are told.
    virtual bool RemoveHost(int hostId) = 0;
    // The port the socket is bound to, or -1.
    virtual int HostPort(int hostId) const = 0;

    // Starts a connection; returns its id at once (the Connect event follows), or -1 with `error`.
    virtual int Connect(int hostId, std::string_view address, int port, NetError& error) = 0;
    // Closes the connection at once, after the packets already handed over; no local event.
    virtual NetError Disconnect(int hostId, int connectionId) = 0;
    virtual NetError Send(int hostId, int connectionId, std::uint8_t channelId, std::span<const std::uint8_t> data) = 0;
    // Takes the next event of the socket; Nothing when none is waiting.
    virtual NetEvent Receive(int hostId, std::span<std::uint8_t> buffer) = 0;
    // The connection's current round-trip time in milliseconds, or -1 with `error`.
    virtual int CurrentRtt(int hostId, int connectionId, NetError& error) const = 0;
};

}  // namespace platform
