#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "net/entity/i_network_entity.h"

#include "net/transport/unetwork.h"

// A developer aid: a client asks the host to switch on the detailed receive log of one
// runner's synchronizer.
class MultiplayerDebugListener : public engine::Component, public KxMultiplayer::INetworkEntity {
    ENGINE_COMPONENT(MultiplayerDebugListener)
public:
    enum class Kind : std::uint8_t { StartLogging = 1 };

    static void Describe(engine::TypeBuilder<MultiplayerDebugListener>& type);

    void Start() override;
    void OnDestroy() override;
    // On a client only: asks the host reliably and switches the logging on here too.
    void SendStartLogging(std::string_view id);

    // INetworkEntity. Only the host acts on a message.
    std::string_view sharedMessageId() const override;
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    void OnNetworkConnected(std::string_view /*clientId*/) override {}
    void OnNetworkDisconnected(std::string_view /*clientId*/) override {}

private:
    UNetwork* network();
    // Sets the logging flag of the synchronizer of the runner of `id`, when race rules run.
    static void StartLogging(std::string_view id);

    engine::Ref<UNetwork> m_network;
    std::vector<std::uint8_t> m_buffer;
};
