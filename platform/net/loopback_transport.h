/*
 * Declares a transport that holds no socket state of its own, just the shared network, an owner
 * number and the initialised flag. Calls turn into network calls made under that owner number.
 */
#pragma once

#include <memory>

#include "platform/net/loopback_network.h"
#include "platform/net/net_transport.h"

namespace platform {

// A transport whose sockets live on a shared in-process LoopbackNetwork. Several transports on
// one network talk to each other as peers on 127.0.0.1 would, deterministically.
class LoopbackTransport final : public INetTransport {
public:
    // The network must not be null, since the constructor calls it at once to get the owner
    // number.
    explicit LoopbackTransport(std::shared_ptr<LoopbackNetwork> network);
    ~LoopbackTransport() override;
    // A copy would carry the same owner number, and destroying either object would then remove the
    // sockets of both.
    LoopbackTransport(const LoopbackTransport&) = delete;
    LoopbackTransport& operator=(const LoopbackTransport&) = delete;

    bool Init() override;
    void Shutdown() override;
    bool initialized() const override { return m_initialized; }

    int AddHost(const NetTopology& topology, int port, const NetLatency& latency) override;
    bool RemoveHost(int hostId) override { return m_network->RemoveSocket(m_owner, hostId); }
    int HostPort(int hostId) const override { return m_network->SocketPort(m_owner, hostId); }

    int Connect(int hostId, std::string_view address, int port, NetError& error) override;
    NetError Disconnect(int hostId, int connectionId) override;
    NetError Send(int hostId, int connectionId, std::uint8_t channelId, std::span<const std::uint8_t> data) override;
    NetEvent Receive(int hostId, std::span<std::uint8_t> buffer) override;
    int CurrentRtt(int hostId, int connectionId, NetError& error) const override;

private:
    // Must stay declared before m_owner: members are initialised in declaration order, and m_owner
    // is obtained through this pointer.
    std::shared_ptr<LoopbackNetwork> m_network;
    int m_owner;
    bool m_initialized = false;
};

}  // namespace platform
