#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/type_registry.h"
#include "net/entity/network_entity_component.h"

// An obstacle whose destruction every peer sees: destroying it sends Destroy to the others, and a
// Destroy received smashes it here without echoing back. Without a transport (single player) it
// does nothing. An empty shared message id defaults to the object's name followed by the
// component's instance id.
class NetworkObstacleSynchronizer : public NetworkEntityComponent {
    ENGINE_COMPONENT(NetworkObstacleSynchronizer)
public:
    enum class MessageType : std::uint8_t { Destroy = 0 };

    static void Describe(engine::TypeBuilder<NetworkObstacleSynchronizer>& type);

    void Start() override;
    void OnDestroy() override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

    bool destroyedByNetwork() const { return m_destroyedByNetwork; }

private:
    bool m_destroyedByNetwork = false;
};
