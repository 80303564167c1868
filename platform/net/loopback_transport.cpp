/*
 * Adapts the transport interface to a shared in-process network. The constructor obtains an owner
 * number, and the calls that reach the network pass it on, so sockets are looked up per owner.
 * Init only opens the gate for AddHost, while Shutdown, also run by the destructor, removes this
 * owner's sockets and closes that gate again.
 */
#include "platform/net/loopback_transport.h"

#include <utility>

namespace platform {

LoopbackTransport::LoopbackTransport(std::shared_ptr<LoopbackNetwork> network)
    : m_network(std::move(network)), m_owner(m_network->NewOwner()) {}

LoopbackTransport::~LoopbackTransport() { Shutdown(); }

bool LoopbackTransport::Init() {
    m_initialized = true;
    return true;
}

// The owner number survives, so a later Init followed by AddHost works under the same identity.
// Calling this twice, or before Init, is allowed.
void LoopbackTransport::Shutdown() {
    m_network->RemoveSocketsOf(m_owner);
    m_initialized = false;
}

// Latency is ignored here.
int LoopbackTransport::AddHost(const NetTopology& topology, const int port, const NetLatency& /*latency*/) {
    return m_initialized ? m_network->AddSocket(m_owner, topology, port) : -1;
}

int LoopbackTransport::Connect(const int hostId, const std::string_view address, const int port, NetError& error) {
    return m_network->Connect(m_owner, hostId, address, port, error);
}

NetError LoopbackTransport::Disconnect(const int hostId, const int connectionId) {
    return m_network->Disconnect(m_owner, hostId, connectionId);
}

NetError LoopbackTransport::Send(const int hostId, const int connectionId, const std::uint8_t channelId,
                                 const std::span<const std::uint8_t> data) {
    return m_network->Send(m_owner, hostId, connectionId, channelId, data);
}

NetEvent LoopbackTransport::Receive(const int hostId, const std::span<std::uint8_t> buffer) {
    return m_network->Receive(m_owner, hostId, buffer);
}

int LoopbackTransport::CurrentRtt(const int hostId, const int connectionId, NetError& error) const {
    return m_network->RoundTrip(m_owner, hostId, connectionId, error);
}

}  // namespace platform
