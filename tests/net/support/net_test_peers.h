/*
 * Builds the network peers used by the tests and records what passes through them. MakePeer puts a
 * UNetwork on a new object, gives it a transport wrapped in a SpyTransport, and registers a
 * RecordingEntity as listener. Outgoing data is noted by the spy on its way to the real transport;
 * incoming data is noted there first and then, once the network has handed it on, by the entity.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "net/entity/i_network_entity.h"
#include "net/transport/unetwork.h"
#include "platform/net/loopback_network.h"
#include "platform/net/loopback_transport.h"
#include "platform/net/net_transport.h"

namespace test {

// A plain entity that records what the transport hands it. It takes every frame unless told
// which message id to take.
class RecordingEntity : public KxMultiplayer::INetworkEntity {
public:
    // Owns copies of everything, because the hooks receive only views that need not outlive the
    // call.
    struct Received {
        std::string sender;
        std::string messageId;
        std::vector<std::uint8_t> payload;
    };

    std::string messageId;
    // When false, only frames whose id equals messageId are taken.
    bool takeAll = true;
    std::vector<Received> received;
    std::vector<std::string> connected;
    std::vector<std::string> disconnected;
    // Runs after the frame has been stored, so it can already look at the last entry of received.
    std::function<void()> onMessage;

    std::string_view sharedMessageId() const override { return messageId; }
    bool FilterNetworkMessage(std::string_view id, std::string_view /*senderId*/) override {
        // The receive hook is not told the message id, so it is kept here for it. This relies on
        // the filter being asked about a frame right before that frame is delivered.
        m_lastFilteredId = std::string(id);
        return takeAll || id == messageId;
    }
    void OnNetworkMessageReceived(std::string_view sender, std::span<const std::uint8_t> data) override {
        received.push_back({std::string(sender), m_lastFilteredId, {data.begin(), data.end()}});
        if (onMessage) onMessage();
    }
    void OnNetworkConnected(std::string_view clientId) override { connected.emplace_back(clientId); }
    void OnNetworkDisconnected(std::string_view clientId) override { disconnected.emplace_back(clientId); }

    // Lists the ids in order of arrival, with repeats kept.
    std::vector<std::string> messageIds() const {
        std::vector<std::string> ids;
        for (const Received& frame : received) ids.push_back(frame.messageId);
        return ids;
    }

private:
    std::string m_lastFilteredId;
};

// Passes everything to another transport and remembers the data events it hands out.
class SpyTransport final : public platform::INetTransport {
public:
    struct DataEvent {
        int connectionId;
        std::uint8_t channelId;
    };

    // Takes ownership of the wrapped transport.
    explicit SpyTransport(std::unique_ptr<platform::INetTransport> inner) : m_inner(std::move(inner)) {}

    std::vector<DataEvent> dataEvents;
    std::vector<std::uint8_t> sentChannels;

    bool Init() override { return m_inner->Init(); }
    void Shutdown() override { m_inner->Shutdown(); }
    bool initialized() const override { return m_inner->initialized(); }
    int AddHost(const platform::NetTopology& topology, int port, const platform::NetLatency& latency) override {
        return m_inner->AddHost(topology, port, latency);
    }
    bool RemoveHost(int hostId) override { return m_inner->RemoveHost(hostId); }
    int HostPort(int hostId) const override { return m_inner->HostPort(hostId); }
    int Connect(int hostId, std::string_view address, int port, platform::NetError& error) override {
        return m_inner->Connect(hostId, address, port, error);
    }
    platform::NetError Disconnect(int hostId, int connectionId) override {
        return m_inner->Disconnect(hostId, connectionId);
    }
    platform::NetError Send(int hostId, int connectionId, std::uint8_t channelId,
                            std::span<const std::uint8_t> data) override {
        // Noted before the call is passed on, so a send that returns an error is listed too.
        sentChannels.push_back(channelId);
        return m_inner->Send(hostId, connectionId, channelId, data);
    }
    platform::NetEvent Receive(int hostId, std::span<std::uint8_t> buffer) override {
        const platform::NetEvent event = m_inner->Receive(hostId, buffer);
        // Connects, disconnects and empty polls are passed on without being noted.
        if (event.type == platform::NetEventType::Data) dataEvents.push_back({event.connectionId, event.channelId});
        return event;
    }
    int CurrentRtt(int hostId, int connectionId, platform::NetError& error) const override {
        return m_inner->CurrentRtt(hostId, connectionId, error);
    }

private:
    std::unique_ptr<platform::INetTransport> m_inner;
};

enum class Role { LocalHost, Host, Client };

// One peer: a UNetwork on its own object, with a recording entity registered.
struct Peer {
    // Neither pointer owns anything: the component belongs to an object of the world and the spy
    // to the network, so both are valid only while that world keeps the object.
    UNetwork* network = nullptr;
    SpyTransport* spy = nullptr;
    RecordingEntity entity;

    // For a client this is empty until the host has given it an id, which the fixtures use as the
    // sign that it is connected.
    std::string id() const { return std::string(network->localClientId()); }
};

inline void SetRole(UNetwork& network, const Role role) {
    // LocalHost sets both flags, Host only the first, and Client neither.
    network.SetIsHost(role != Role::Client);
    network.SetIsHostLocal(role == Role::LocalHost);
}

// Creates the peer's object in `world` with the given transport (wrapped in a spy); the
// transport is initialised and the entity registered.
inline std::unique_ptr<Peer> MakePeer(engine::World& world, const Role role,
                                      std::unique_ptr<platform::INetTransport> transport) {
    // The peer is created on the heap and keeps its address when the pointer is handed around,
    // which matters because the network refers to its entity.
    auto peer = std::make_unique<Peer>();
    engine::GameObject* const object = world.CreateGameObject("Network");
    peer->network = object->AddComponent<UNetwork>();
    auto spy = std::make_unique<SpyTransport>(std::move(transport));
    // The plain pointer has to be taken before the spy is moved into the network.
    peer->spy = spy.get();
    peer->network->SetTransport(std::move(spy));
    peer->network->SetSimulateLatency(false);
    peer->network->SetBindAddress("127.0.0.1");
    // Role, transport, latency and address are all set before Init, so it starts with the final
    // settings.
    SetRole(*peer->network, role);
    peer->network->Init();
    peer->network->AddListener(peer->entity);
    return peer;
}

inline std::unique_ptr<Peer> MakeLoopbackPeer(engine::World& world, const Role role,
                                              const std::shared_ptr<platform::LoopbackNetwork>& medium) {
    // Each peer gets a transport of its own; sharing the medium is what lets them reach each
    // other.
    return MakePeer(world, role, std::make_unique<platform::LoopbackTransport>(medium));
}

using Bytes = std::vector<std::uint8_t>;

}  // namespace test
