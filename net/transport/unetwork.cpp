/*
 * Carries named messages between a host and its clients, with the host forwarding what clients
 * address to each other. Update polls the transport; an event links a client, removes one, or
 * brings a frame that goes to an internal handler or to the registered entities. Two records work
 * together: the map from connection to client id, which routes frames and checks senders, and the
 * id list, whose first entry on a client is its own id. Init must succeed before frames flow, and
 * a client can send only after the host has given it an id.
 */
#include "net/transport/unetwork.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/time/clock.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "net/entity/i_network_entity.h"
#include "net/transport/client_list_message.h"
#include "net/transport/frame.h"
#include "net/transport/net_ids.h"
#include "platform/net/enet_transport.h"
#include "platform/net/latency_transport.h"
#include "platform/net/net_clock.h"

namespace NetIds = KxMultiplayer::NetIds;
using KxMultiplayer::INetworkEntity;
using KxMultiplayer::WireError;

namespace {

// The same seed is used on every run.
constexpr std::int32_t kLatencySeed = 1;
constexpr std::string_view kStatsWindowTitle = "net_stats";

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += ",";
        joined += part;
    }
    return joined;
}

}  // namespace

// OnDataReceived searches this table before it calls the entities, so a message with one of these
// ids does not reach them.
const UNetwork::InternalMessage UNetwork::kInternalMessages[] = {
    {NetIds::kSendClientId, &UNetwork::ReceiveClientId},
    {NetIds::kConnectedClientList, &UNetwork::ReceiveConnectedClientList},
    {NetIds::kPeerClientConnection, &UNetwork::ReceivePeerClientConnection},
    {NetIds::kSendPeerClientDisconnection, &UNetwork::ReceivePeerClientDisconnection},
};

// The receive buffer has its full size from the start because the transport writes into it. The
// send buffer only reserves: EncodeFrame stays within kMaxSize, so encoding into the cleared
// buffer does not reallocate.
UNetwork::UNetwork() : m_buffer(KxMultiplayer::Frame::kMaxSize) { m_frame.reserve(KxMultiplayer::Frame::kMaxSize); }

UNetwork::~UNetwork() { ShutdownNetworkSafe(); }

void UNetwork::Describe(engine::TypeBuilder<UNetwork>& type) {
    type.Field("m_uiDebug", &UNetwork::m_uiDebug)
        .Field("m_simulateLatency", &UNetwork::m_simulateLatency)
        .Field("m_maxConnections", &UNetwork::m_maxConnections)
        .Field("m_bindAddress", &UNetwork::m_bindAddress);
}

UNetwork* UNetwork::current() { return engine::SceneService<UNetwork>::Find(); }

// The old transport is shut down before it is replaced, and the ids it gave out are forgotten
// because they mean nothing to the new one. Init has to be called again afterwards.
void UNetwork::SetTransport(std::unique_ptr<platform::INetTransport> transport) {
    ShutdownTransport();
    m_clientSocketId = -1;
    m_connectionId = -1;
    m_transport = std::move(transport);
}

// Builds the default on first use, so a transport set earlier takes its place. Init goes through
// here, so m_transport is set whenever m_initialized is true; code that has checked the flag uses
// the pointer directly.
platform::INetTransport& UNetwork::transport() {
    if (!m_transport) {
        m_transport = std::make_unique<platform::LatencyTransport>(std::make_unique<platform::EnetTransport>(),
                                                                   platform::SteadyNetClock(), kLatencySeed);
    }
    return *m_transport;
}

std::vector<INetworkEntity*> UNetwork::listeners() const { return m_listeners.Live(); }

// Null pointers are skipped, and a repeated entity is registered once because Add refuses the
// second.
void UNetwork::SetListeners(const std::vector<INetworkEntity*>& entities) {
    m_listeners.Clear();
    for (INetworkEntity* const entity : entities) {
        if (entity != nullptr) m_listeners.Add(*entity);
    }
}

bool UNetwork::AddListener(INetworkEntity& entity) { return m_listeners.Add(entity); }

bool UNetwork::RemoveListener(INetworkEntity& entity) { return m_listeners.Remove(entity); }

// Without an own connection the result is "playerLocal" for a local host and empty otherwise. A
// connected client gets the front of the list, which ReceiveClientId filled first. That view
// points into the list and lasts only until the list changes.
std::string_view UNetwork::localClientId() const {
    if (m_connectionId == -1) return m_isHostLocal ? NetIds::kPlayerLocal : std::string_view{};
    return m_connectedClientIds.empty() ? std::string_view{} : std::string_view(m_connectedClientIds.front());
}

void UNetwork::Init() {
    engine::Log::Info("Network Init");
    m_initialized = transport().Init();
}

int UNetwork::OpenSocket(const int port) {
    engine::Log::Info("Opening Socket");
    platform::INetTransport& net = transport();
    if (m_clientSocketId != -1) net.RemoveHost(m_clientSocketId);
    // Without this, reopening the socket would append two more channels to those of the previous
    // call.
    m_topology.config.channels.clear();
    m_reliableChannelId = m_topology.config.AddChannel(platform::NetQos::Reliable);
    m_unrealiableChannelId = m_topology.config.AddChannel(platform::NetQos::Unreliable);
    m_topology.maxConnections = m_maxConnections;
    m_topology.bindAddress = m_bindAddress;
    const platform::NetLatency latency{m_simulateLatency, kLatencyMinMs, kLatencyMaxMs};
    // Only a host passes its port; a client passes -1.
    const int socket = net.AddHost(m_topology, m_isHost ? port : -1, latency);
    // Failures are stored as -1, the value the other methods test for, while the caller gets the
    // transport's own result.
    m_clientSocketId = socket < 0 ? -1 : socket;
    m_port = port;
    return socket;
}

void UNetwork::Connect(const std::string_view address, const int port) {
    if (m_clientSocketId == -1) OpenSocket(port);
    m_port = port;
    // Starts the average afresh, so samples from an earlier connection do not count.
    m_pingSum = 0;
    m_pingSamples = 0;
    platform::NetError error = platform::NetError::Ok;
    const int connection = transport().Connect(m_clientSocketId, address, port, error);
    if (error != platform::NetError::Ok) {
        engine::Log::Error("Error: " + std::string(platform::NetErrorName(error)));
        // On a first attempt m_connectionId is still -1, so this just clears the listeners; the
        // socket stays open for another try, but entities must register again.
        Disconnect();
        return;
    }
    m_connectionId = connection;
    engine::Log::Info("Connection OK");
}

int UNetwork::Send(const std::string_view messageId, const std::span<const std::uint8_t> data, const bool reliable,
                   const std::string_view destination) {
    return Send(messageId, data, reliable, destination, localClientId());
}

// The sender is a parameter so that the host can forward a client's frame under that client's id.
// Returns the bytes accepted by the transport, added up over the receivers.
int UNetwork::Send(const std::string_view messageId, const std::span<const std::uint8_t> data, const bool reliable,
                   const std::string_view destination, const std::string_view senderClientId) {
    if (!m_isHost && m_connectionId == -1) return 0;
    // Without an id the sender would be empty, and the host discards frames whose sender does not
    // match the connection.
    if (!m_isHost && m_connectedClientIds.empty()) {
        Report(Fault::SendBeforeClientId, "Dropped a send made before the client id arrived");
        return 0;
    }
    // One buffer serves all sends, so `data` must not point into it. Internal messages are built
    // in m_payload and forwarded ones lie in m_buffer, which keeps both intact here.
    m_frame.clear();
    if (!KxMultiplayer::EncodeFrame({senderClientId, destination, messageId, data}, m_frame)) {
        if (FirstReport(Fault::FrameTooLarge)) {
            engine::Log::Warning("Refused to send \"" + std::string(messageId) + "\": the frame exceeds the receive buffer");
        }
        return 0;
    }
    // A client has one link, the one to the host, stored under its own id. The destination travels
    // inside the frame for the host to act on.
    if (!m_isHost) return SendRawData(m_frame, reliable, m_clientSocketId, GetClientConnectionId(localClientId()));
    if (destination != NetIds::kBroadcast) {
        return SendRawData(m_frame, reliable, m_clientSocketId, GetClientConnectionId(destination));
    }
    int sent = 0;
    // The sender is left out: when A broadcasts a 40-byte frame among A, B and C, it goes to B and
    // C and the result is 80.
    for (const std::string& id : m_connectedClientIds) {
        if (id != senderClientId) sent += SendRawData(m_frame, reliable, m_clientSocketId, GetClientConnectionId(id));
    }
    return sent;
}

int UNetwork::SendRawData(const std::span<const std::uint8_t> frame, const bool reliable, const int socketId,
                          const int connectionId) {
    // An id without a connection arrives here as -1 from GetClientConnectionId, so sending to an
    // unknown client yields 0.
    if (!m_initialized || frame.empty() || connectionId == -1) return 0;
    const std::uint8_t channel = reliable ? m_reliableChannelId : m_unrealiableChannelId;
    const platform::NetError error = transport().Send(socketId, connectionId, channel, frame);
    return error == platform::NetError::Ok ? static_cast<int>(frame.size()) : 0;
}

void UNetwork::Disconnect() {
    if (m_connectionId != -1 && m_clientSocketId != -1 &&
        transport().Disconnect(m_clientSocketId, m_connectionId) == platform::NetError::Ok) {
        // Has to run before the shutdown, because it removes the socket from the transport, and
        // before the listeners are cleared, because it tells them of the disconnection.
        OnNetworkDisconnected(m_connectionId);
        ShutdownTransport();
    }
    // Reached in every case; with no own connection, as on a host, it is the only effect.
    m_listeners.Clear();
}

// Resets the connection state without calling OnNetworkDisconnected, so the entities are dropped
// without notice. The ids are cleared even if the transport never confirmed a disconnection.
void UNetwork::ForceDisconnect() {
    if (m_initialized) {
        m_port = -1;
        m_connectionId = -1;
        m_clientSocketId = -1;
        m_reliableChannelId = 0;
        m_unrealiableChannelId = 0;
        m_connectedClientIdMap.clear();
        m_connectedClientIds.clear();
        ShutdownTransport();
    }
    m_listeners.Clear();
}

void UNetwork::ShutdownNetworkSafe() { ShutdownTransport(); }

void UNetwork::ShutdownTransport() {
    // The destructor, OnApplicationQuit and OnDestroy can all lead here; the flag turns repeated
    // calls into no-ops.
    if (!m_initialized) return;
    m_transport->Shutdown();
    m_initialized = false;
}

std::int64_t UNetwork::averageRTT() const {
    if (m_isHost || m_connectionId == -1 || m_pingSamples == 0) return 0;
    // Integer division drops the fraction: samples of 30 and 35 give 32.
    return m_pingSum / m_pingSamples;
}

// The connection is linked to the id before the duplicate test, so false means that the id was
// already listed, not that the link was refused.
bool UNetwork::SetClient(const int connectionId, const std::string_view id) {
    engine::Log::Info("Setting client id for " + std::to_string(connectionId) + " : " + std::string(id) + " ");
    m_connectedClientIdMap[connectionId] = std::string(id);
    if (IsKnownClient(id)) {
        engine::Log::Error("Tried to add duplicate ConnectionClientId!!");
        return false;
    }
    m_connectedClientIds.emplace_back(id);
    return true;
}

int UNetwork::GetClientConnectionId(const std::string_view id) const {
    for (const auto& [connection, clientId] : m_connectedClientIdMap) {
        if (clientId == id) return connection;
    }
    return -1;
}

// The view points into the map entry, so a caller that erases the entry has to copy the id first.
std::string_view UNetwork::GetClient(const int connectionId) const {
    const auto found = m_connectedClientIdMap.find(connectionId);
    return found == m_connectedClientIdMap.end() ? NetIds::kUnknown : std::string_view(found->second);
}

// Encodes the list as it stands, so the caller updates it first. m_payload is shared by the
// internal messages and is refilled for each one.
void UNetwork::SendConnectedClientList() {
    m_payload.clear();
    KxMultiplayer::WriteClientList(m_connectedClientIds, m_payload);
    Send(NetIds::kConnectedClientList, m_payload, true, NetIds::kBroadcast);
}

// Tells every linked client except the new one, sending to each by id instead of broadcasting.
void UNetwork::SendPeerClientConnection(const std::string_view clientId) {
    m_payload.clear();
    KxMultiplayer::BinaryWriter(m_payload).WriteString(clientId);
    for (const auto& [connection, id] : m_connectedClientIdMap) {
        if (id != clientId) Send(NetIds::kPeerClientConnection, m_payload, true, id);
    }
}

void UNetwork::SendPeerClientDisconnection(const std::string_view clientId) {
    m_payload.clear();
    KxMultiplayer::BinaryWriter(m_payload).WriteString(clientId);
    Send(NetIds::kSendPeerClientDisconnection, m_payload, true, NetIds::kBroadcast);
}

std::vector<std::string> UNetwork::StatsLines() const {
    std::vector<std::string> links;
    for (const auto& [connection, id] : m_connectedClientIdMap) {
        // Connection 3 with id A is shown as [3,A].
        links.push_back("[" + std::to_string(connection) + "," + id + "]");
    }
    std::vector<std::string> lines{"connected_clients=" + Join(m_connectedClientIds),
                                   "linked_connections=" + Join(links)};
    if (!m_isHost) lines.push_back("AVG RTT = " + std::to_string(averageRTT()));
    lines.push_back("port=" + std::to_string(m_port));
    return lines;
}

void UNetwork::OnDebugGui(engine::DebugGui& gui) {
    if (!m_uiDebug) return;
    gui.BeginWindow(kStatsWindowTitle, {2.0f, 2.0f, 200.0f, 200.0f});
    gui.BeginScrollView();
    for (const std::string& line : StatsLines()) gui.Label(line);
    gui.EndScrollView();
    gui.EndWindow();
}

void UNetwork::Update() {
    // A host polls without an own connection; a client has nothing to poll until Connect succeeds.
    if (!m_isHost && m_connectionId == -1) return;
    ReceiveEvents();
    if (!m_isHost) SamplePing(engine::Time::deltaTime());
}

void UNetwork::OnApplicationPause(const bool paused) {
    // A pause ends the connection except on a local host, which carries on.
    if (paused && !(m_isHost && m_isHostLocal)) Disconnect();
}

void UNetwork::OnApplicationQuit() { ShutdownNetworkSafe(); }

void UNetwork::OnDestroy() { ShutdownNetworkSafe(); }

void UNetwork::ReceiveEvents() {
    // A host has no own connection, so it handles one event per call; a client drains them all.
    while (m_clientSocketId != -1 && m_initialized) {
        // Overwrites m_buffer, so views into the previous frame end here. The loop tests socket
        // and flag again each time because a handler may have disconnected.
        const platform::NetEvent event = m_transport->Receive(m_clientSocketId, m_buffer);
        switch (event.type) {
            case platform::NetEventType::Data: OnDataReceived(event); break;
            case platform::NetEventType::Connect: OnClientConnected(event.connectionId); break;
            case platform::NetEventType::Disconnect: OnNetworkDisconnected(event.connectionId); break;
            case platform::NetEventType::Nothing: return;
        }
        if (m_connectionId == -1) return;
    }
}

void UNetwork::SamplePing(const float deltaTime) {
    m_currentCheckPingTime += deltaTime;
    if (m_currentCheckPingTime < m_checkPingTime) return;
    // The timer restarts at zero even if no sample can be taken, so the next try comes a full
    // interval later.
    m_currentCheckPingTime = 0.0f;
    if (m_connectionId == -1 || !m_initialized) return;
    platform::NetError error = platform::NetError::Ok;
    const int rtt = m_transport->CurrentRtt(m_clientSocketId, m_connectionId, error);
    // A failed reading changes neither sum nor count, which keeps the average to real samples.
    if (error != platform::NetError::Ok) return;
    m_pingSum += rtt;
    ++m_pingSamples;
}

void UNetwork::OnDataReceived(const platform::NetEvent& event) {
    // Handled before the buffer is decoded, since a message that was too long is not there as a
    // whole frame.
    if (event.error == platform::NetError::MessageTooLong) return ReportWireError(WireError::Oversized);
    const KxMultiplayer::FrameDecode decoded =
        KxMultiplayer::DecodeFrame(std::span<const std::uint8_t>(m_buffer).first(event.size));
    if (decoded.error != WireError::None) return ReportWireError(decoded.error);
    const KxMultiplayer::Frame& frame = decoded.frame;

    // A client may speak only for itself, and only the host sends internal messages.
    if (m_isHost && frame.sender != GetClient(event.connectionId)) {
        return Report(Fault::SenderMismatch,
                      "Discarded a frame whose sender is not the id of its connection");
    }
    for (const InternalMessage& internal : kInternalMessages) {
        if (internal.id != frame.messageId) continue;
        if (m_isHost) {
            return Report(Fault::InternalFromClient, "Discarded an internal message sent by a client");
        }
        return (this->*internal.handler)(frame.payload, event.connectionId);
    }

    // Each entity is asked first whether it wants the message. On a host this happens for frames
    // addressed to another client too.
    m_listeners.ForEach([&frame](INetworkEntity& entity) {
        if (entity.FilterNetworkMessage(frame.messageId, frame.sender)) {
            entity.OnNetworkMessageReceived(frame.sender, frame.payload);
        }
    });
    if (m_isHost && frame.destination != NetIds::kHost) {
        // Keeps the sender and the kind of channel. A frame from A to B reaches B as sent by A; a
        // broadcast from A goes to the other clients.
        Send(frame.messageId, frame.payload, event.channelId == m_reliableChannelId, frame.destination, frame.sender);
    }
}

void UNetwork::OnClientConnected(const int connectionId) {
    engine::Log::Info("Client connected: " + std::to_string(connectionId));
    if (!m_isHost) return;
    // Ids are single characters, 62 in total. With all of them taken, GenerateClientId would never
    // leave its loop.
    if (m_connectedClientIds.size() >= NetIds::kClientIdAlphabet.size()) {
        Report(Fault::ClientIdsExhausted, "Refused a connection: every client id is in use");
        m_transport->Disconnect(m_clientSocketId, connectionId);
        return;
    }
    const std::string id = GenerateClientId();
    // Comes before the send below, which finds the connection by looking up the id.
    if (!SetClient(connectionId, id)) return;
    engine::Log::Info("Sending client id for " + std::to_string(connectionId) + " : " + id + " ");
    m_payload.clear();
    KxMultiplayer::BinaryWriter(m_payload).WriteString(id);
    const int result = Send(NetIds::kSendClientId, m_payload, true, id);
    engine::Log::Info("Result: " + std::to_string(result));
}

void UNetwork::OnNetworkDisconnected(const int connectionId) {
    engine::Log::Info("Client disconnected: " + std::to_string(connectionId));
    // Copied because the map entry is erased below while the id is still needed for the entities.
    // A connection that was never given an id, such as a refused one, yields "unknown", and
    // removing that from the list does nothing.
    const std::string id(GetClient(connectionId));
    RemoveClientId(id);
    m_connectedClientIdMap.erase(connectionId);
    if (connectionId == m_connectionId) {
        // The host is gone: the socket served only that connection.
        m_transport->RemoveHost(m_clientSocketId);
        m_connectionId = -1;
        m_clientSocketId = -1;
        m_connectedClientIdMap.clear();
        m_connectedClientIds.clear();
    } else if (m_isHost) {
        // Sent after the removal, so the remaining clients notice the missing id when they compare
        // lists.
        SendConnectedClientList();
    }
    // Runs last, so entities see the updated lists. A client that loses the host gets one call
    // with its own id, not one for each peer.
    m_listeners.ForEach([&id](INetworkEntity& entity) { entity.OnNetworkDisconnected(id); });
}

std::string UNetwork::GenerateClientId() const {
    const int alphabetSize = static_cast<int>(NetIds::kClientIdAlphabet.size());
    std::string id;
    do {
        engine::Log::Info("Generating new client id...");
        // The remainder keeps the index inside the alphabet: 950 ms plus a random 10 is 960, and
        // 960 % 62 is 30, the letter e. An id in use leads to another draw, so at least one must
        // be free.
        const int index = (engine::Clock::Millisecond() + engine::Random::Range(0, alphabetSize)) % alphabetSize;
        id.assign(1, NetIds::kClientIdAlphabet[static_cast<std::size_t>(index)]);
        engine::Log::Info("New client id: " + id);
    } while (IsKnownClient(id));
    return id;
}

bool UNetwork::IsKnownClient(const std::string_view id) const {
    return std::find(m_connectedClientIds.begin(), m_connectedClientIds.end(), id) != m_connectedClientIds.end();
}

void UNetwork::RemoveClientId(const std::string_view id) {
    const auto found = std::find(m_connectedClientIds.begin(), m_connectedClientIds.end(), id);
    if (found != m_connectedClientIds.end()) m_connectedClientIds.erase(found);
}

void UNetwork::ReceiveClientId(const std::span<const std::uint8_t> payload, int /*connectionId*/) {
    std::string id;
    if (!ReadIdPayload(payload, id)) return;
    engine::Log::Info("URealtimeNetwork.OnClientIdReceived");
    // Stored before the entities are told, since a send from OnNetworkConnected is dropped while
    // the id list is empty.
    SetClient(m_connectionId, id);
    m_listeners.ForEach([&id](INetworkEntity& entity) { entity.OnNetworkConnected(id); });
}

void UNetwork::ReceiveConnectedClientList(const std::span<const std::uint8_t> payload, int /*connectionId*/) {
#ifndef NDEBUG
    engine::Log::Info("Received the connected client list");
#endif
    // Read into a separate list, so a malformed message leaves the known ids as they were.
    const WireError error = KxMultiplayer::ReadClientList(payload, m_receivedIds);
    if (error != WireError::None) {
        return Report(Fault::MalformedInternal, "Discarded a malformed internal message");
    }
    const std::vector<std::string>& received = m_receivedIds;
    // Arrivals are announced before departures. With A and B known and A and C received, C is
    // added and reported first, then B is removed and reported.
    for (const std::string& id : received) {
        if (IsKnownClient(id)) continue;
        m_connectedClientIds.push_back(id);
        m_listeners.ForEach([&id](INetworkEntity& entity) { entity.OnNetworkConnected(id); });
    }
    // Collected first because RemoveClientId erases from the list being walked here.
    std::vector<std::string> departed;
    for (const std::string& id : m_connectedClientIds) {
        if (std::find(received.begin(), received.end(), id) == received.end()) departed.push_back(id);
    }
    for (const std::string& id : departed) {
        RemoveClientId(id);
        m_listeners.ForEach([&id](INetworkEntity& entity) { entity.OnNetworkDisconnected(id); });
    }
}

void UNetwork::ReceivePeerClientConnection(const std::span<const std::uint8_t> payload, int /*connectionId*/) {
    std::string id;
    // A peer may already be known from the client list; skipping it then avoids announcing it
    // twice.
    if (!ReadIdPayload(payload, id) || IsKnownClient(id)) return;
    m_connectedClientIds.push_back(id);
    m_listeners.ForEach([&id](INetworkEntity& entity) { entity.OnNetworkConnected(id); });
}

void UNetwork::ReceivePeerClientDisconnection(const std::span<const std::uint8_t> payload, int /*connectionId*/) {
    std::string id;
    // An id already removed through the client list is not reported a second time.
    if (!ReadIdPayload(payload, id) || !IsKnownClient(id)) return;
    RemoveClientId(id);
    m_listeners.ForEach([&id](INetworkEntity& entity) { entity.OnNetworkDisconnected(id); });
}

// On false, the warning has been handled here and callers must not use `id`.
bool UNetwork::ReadIdPayload(const std::span<const std::uint8_t> payload, std::string& id) {
    KxMultiplayer::BinaryReader reader(payload);
    id = reader.ReadString();
    if (reader.ok()) return true;
    Report(Fault::MalformedInternal, "Discarded a malformed internal message");
    return false;
}

bool UNetwork::FirstReport(const Fault fault) { return FirstReport(static_cast<std::size_t>(fault)); }

// Lets each kind of problem through once, so repeated bad frames do not flood the log. Fault and
// WireError values index the same bits, so the two must not overlap or one would silence the
// other.
bool UNetwork::FirstReport(const std::size_t kind) {
    if (m_reported.test(kind)) return false;
    m_reported.set(kind);
    return true;
}

void UNetwork::Report(const Fault fault, const std::string_view text) {
    if (FirstReport(fault)) engine::Log::Warning(text);
}

void UNetwork::ReportWireError(const WireError error) {
    if (!FirstReport(static_cast<std::size_t>(error))) return;
    engine::Log::Warning("Discarded a frame: " + std::string(KxMultiplayer::WireErrorName(error)));
}
