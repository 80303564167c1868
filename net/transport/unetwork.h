#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "net/codec/wire_error.h"
#include "net/transport/i_network.h"
#include "net/transport/listener_list.h"
#include "platform/net/net_event.h"
#include "platform/net/net_topology.h"
#include "platform/net/net_transport.h"

// The race's peer transport: owns one socket, gives every client of a host a one-character
// client id, wraps messages in frames and hands received frames to the registered entities.
// Clients talk only to the host, which relays every frame not addressed to itself. Roles:
// local host (isHost and isHostLocal), dedicated host (isHost), client (neither).
class UNetwork final : public engine::Component, public KxMultiplayer::INetwork {
    ENGINE_COMPONENT(UNetwork)

public:
    static constexpr int kLatencyMinMs = 40;
    static constexpr int kLatencyMaxMs = 120;

    UNetwork();
    ~UNetwork() override;

    static void Describe(engine::TypeBuilder<UNetwork>& type);

    // The transport of the current world's scene, found once and cached while it stays valid.
    static UNetwork* current();

    // The low-level transport; by default ENet under the latency layer, made on first use.
    // Replacing it shuts the previous one down.
    void SetTransport(std::unique_ptr<platform::INetTransport> transport);
    platform::INetTransport& transport();

    // INetwork.
    bool isConnected() const override { return m_connectionId != -1; }
    const std::vector<std::string>& connectedClients() const override { return m_connectedClientIds; }
    std::vector<KxMultiplayer::INetworkEntity*> listeners() const override;
    void SetListeners(const std::vector<KxMultiplayer::INetworkEntity*>& entities) override;
    bool AddListener(KxMultiplayer::INetworkEntity& entity) override;
    bool RemoveListener(KxMultiplayer::INetworkEntity& entity) override;
    std::string_view localClientId() const override;
    bool isHost() const override { return m_isHost; }
    void SetIsHost(bool isHost) override { m_isHost = isHost; }
    void Init() override;
    int Send(std::string_view messageId, std::span<const std::uint8_t> data, bool reliable,
             std::string_view destination) override;
    void Disconnect() override;
    void Connect(std::string_view address, int port) override;

    // Sends under another sender: the host relays frames under the sender they arrived with.
    int Send(std::string_view messageId, std::span<const std::uint8_t> data, bool reliable,
             std::string_view destination, std::string_view senderClientId);
    // Returns the socket id, negative on failure. A host binds `port`, a client any free port.
    int OpenSocket(int port);
    void ForceDisconnect();
    void ShutdownNetworkSafe();

    bool isHostLocal() const { return m_isHostLocal; }
    void SetIsHostLocal(bool isHostLocal) { m_isHostLocal = isHostLocal; }
    bool initialized() const { return m_initialized; }
    int port() const { return m_port; }
    int socketId() const { return m_clientSocketId; }
    std::int64_t averageRTT() const;
    bool simulateLatency() const { return m_simulateLatency; }
    void SetSimulateLatency(bool simulate) { m_simulateLatency = simulate; }
    void SetMaxConnections(int maxConnections) { m_maxConnections = maxConnections; }
    void SetBindAddress(std::string_view address) { m_bindAddress = address; }

    // Client ids of a host's connections.
    bool SetClient(int connectionId, std::string_view id);
    int GetClientConnectionId(std::string_view id) const;
    std::string_view GetClient(int connectionId) const;

    // Internal announcements of a host to its clients.
    void SendConnectedClientList();
    void SendPeerClientConnection(std::string_view clientId);
    void SendPeerClientDisconnection(std::string_view clientId);

    // The lines of the statistics overlay.
    std::vector<std::string> StatsLines() const;
    // While m_uiDebug is set: the statistics overlay, a 200 by 200 window "net_stats" at (2, 2)
    // with the lines in a scroll view.
    void OnDebugGui(engine::DebugGui& gui) override;
    void SetUiDebug(bool uiDebug) { m_uiDebug = uiDebug; }

    // The per-frame pump.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Faults reported once each per transport.
    enum class Fault {
        SenderMismatch = KxMultiplayer::kWireErrorKinds,
        InternalFromClient,
        MalformedInternal,
        FrameTooLarge,
        SendBeforeClientId,
        ClientIdsExhausted,
        Count,
    };
    using InternalHandler = void (UNetwork::*)(std::span<const std::uint8_t> payload, int connectionId);
    struct InternalMessage {
        std::string_view id;
        InternalHandler handler;
    };
    static const InternalMessage kInternalMessages[];

    void ReceiveEvents();
    void SamplePing(float deltaTime);
    void OnDataReceived(const platform::NetEvent& event);
    void OnClientConnected(int connectionId);
    void OnNetworkDisconnected(int connectionId);
    int SendRawData(std::span<const std::uint8_t> frame, bool reliable, int socketId, int connectionId);
    std::string GenerateClientId() const;
    bool IsKnownClient(std::string_view id) const;
    void RemoveClientId(std::string_view id);
    void ShutdownTransport();

    void ReceiveClientId(std::span<const std::uint8_t> payload, int connectionId);
    void ReceiveConnectedClientList(std::span<const std::uint8_t> payload, int connectionId);
    void ReceivePeerClientConnection(std::span<const std::uint8_t> payload, int connectionId);
    void ReceivePeerClientDisconnection(std::span<const std::uint8_t> payload, int connectionId);
    // The client id carried by a one-string payload; false (reported) on bad bytes.
    bool ReadIdPayload(std::span<const std::uint8_t> payload, std::string& id);

    bool FirstReport(Fault fault);
    bool FirstReport(std::size_t kind);
    void Report(Fault fault, std::string_view text);
    void ReportWireError(KxMultiplayer::WireError error);


    std::unique_ptr<platform::INetTransport> m_transport;
    platform::NetTopology m_topology;
    int m_maxConnections = 16;
    std::string m_bindAddress;
#ifdef NDEBUG
    bool m_simulateLatency = false;
#else
    bool m_simulateLatency = true;
#endif
    int m_port = -1;
    bool m_uiDebug = false;
    int m_connectionId = -1;
    std::map<int, std::string> m_connectedClientIdMap;
    int m_clientSocketId = -1;
    std::uint8_t m_reliableChannelId = 0;
    std::uint8_t m_unrealiableChannelId = 0;
    KxMultiplayer::ListenerList m_listeners;
    std::vector<std::string> m_connectedClientIds;
    bool m_isHost = false;
    bool m_isHostLocal = false;
    bool m_initialized = false;
    std::vector<std::uint8_t> m_buffer;
    std::vector<std::uint8_t> m_frame;
    std::vector<std::uint8_t> m_payload;
    std::vector<std::string> m_receivedIds;
    float m_checkPingTime = 1.0f;
    float m_currentCheckPingTime = 0.0f;
    std::int64_t m_pingSum = 0;
    std::int64_t m_pingSamples = 0;
    std::bitset<static_cast<std::size_t>(Fault::Count)> m_reported;
};
