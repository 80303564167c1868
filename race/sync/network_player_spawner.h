#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "net/entity/network_entity_component.h"

namespace engine {
class Transform;
}

// On the host, gives every connected client a runner at a free spawn point when the game rules
// start the game, and tells the other peers which point holds whom; they create the same
// runners. The race flow spawns its runners itself, so this acts only in scenes that raise the
// game start event.
class NetworkPlayerSpawner : public NetworkEntityComponent {
    ENGINE_COMPONENT(NetworkPlayerSpawner)
public:
    struct InternalPlayerSpawner {
        engine::Ref<engine::Transform> root;
        float lane = 0.0f;
        bool spawned = false;
        std::string clientId;
    };

    static void Describe(engine::TypeBuilder<NetworkPlayerSpawner>& type);

    void Start() override;
    void OnDestroy() override;
    // Host only: a point for every connected client without one, then the table to everyone.
    void Spawn();
    // Null when the client already holds a point or every point is taken.
    InternalPlayerSpawner* FindFreeSpawner(std::string_view clientId);
    void Spawn(std::string_view clientId, InternalPlayerSpawner& point);
    // Ignored on the host; an entry whose index lies outside the points is skipped.
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

    std::vector<InternalPlayerSpawner>& spawnPoints() { return m_spawnPoints; }

private:
    void SendTable();
    void Subscribe(bool add);

    bool m_spawnOnStart = true;
    std::vector<InternalPlayerSpawner> m_spawnPoints;
    std::vector<std::uint8_t> m_buffer;
    bool m_subscribed = false;
};
