#pragma once

#include <map>
#include <vector>

#include "platform/net/net_transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform {

// The transport over ENet: each socket is an ENet host, each connection an ENet peer whose
// data field holds the connection id. Packets are flushed to the network as they are sent.
class EnetTransport final : public INetTransport {
public:
    EnetTransport() = default;
    ~EnetTransport() override;
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    bool Init() override;
    void Shutdown() override;
    bool initialized() const override { return m_initialized; }

    int AddHost(const NetTopology& topology, int port, const NetLatency& latency) override;
    bool RemoveHost(int hostId) override;
    int HostPort(int hostId) const override;

    int Connect(int hostId, std::string_view address, int port, NetError& error) override;
    NetError Disconnect(int hostId, int connectionId) override;
    NetError Send(int hostId, int connectionId, std::uint8_t channelId, std::span<const std::uint8_t> data) override;
    NetEvent Receive(int hostId, std::span<std::uint8_t> buffer) override;
    int CurrentRtt(int hostId, int connectionId, NetError& error) const override;

private:
    struct Host {
        _ENetHost* host = nullptr;
        std::vector<NetQos> channels;
    };

    const Host* FindHost(int hostId) const;
    _ENetPeer* FindPeer(const Host& host, int connectionId) const;
    int Adopt(_ENetPeer& peer);
    void Forget(_ENetPeer& peer);
    void DestroyHost(Host& host);

    std::map<int, Host> m_hosts;
    bool m_initialized = false;
    int m_nextHostId = 0;
    int m_nextConnectionId = 1;
};

}  // namespace platform
