#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "net/entity/i_network_entity.h"
#include "net/transport/i_network.h"

class UNetwork;

// Base of the networked scene objects: an entity addressed by its shared message id, owned by
// the player of its client id. A transport that is an engine object is held through its
// liveness token, so a destroyed transport reads as none. Destroying the entity takes it out
// of its transport's listener list.
class NetworkEntityComponent : public engine::Component, public KxMultiplayer::INetworkEntity {
    ENGINE_COMPONENT(NetworkEntityComponent)

public:
    NetworkEntityComponent() = default;
    ~NetworkEntityComponent() override;

    static void Describe(engine::TypeBuilder<NetworkEntityComponent>& type);

    // INetworkEntity.
    std::string_view sharedMessageId() const override { return m_sharedMessageId; }
    // Takes the frames of its shared message id, whoever sent them.
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view /*senderClientId*/, std::span<const std::uint8_t> /*data*/) override {}
    void OnNetworkConnected(std::string_view /*clientId*/) override {}
    void OnNetworkDisconnected(std::string_view /*clientId*/) override {}

    virtual KxMultiplayer::INetwork* network() const;
    virtual void SetNetwork(KxMultiplayer::INetwork* network);
    virtual const std::string& clientId() const { return m_clientId; }
    virtual void SetClientId(std::string_view clientId) { m_clientId = clientId; }
    virtual void SetSharedMessageId(std::string_view messageId) { m_sharedMessageId = messageId; }
    // Binds to the scene's transport and joins its listeners unless already there.
    virtual void RegisterToNetwork();
    // Leaves the listeners of the transport and forgets it.
    virtual void UnregisterToNetwork();
    virtual void CopyTo(NetworkEntityComponent& other) const;

    // The registered transport as a UNetwork, when it is one.
    UNetwork* uNetwork() const;
    // True without a transport; otherwise whether its local client owns this entity.
    bool isOwnedByThisClient() const;

private:
    void LeaveNetwork();

    KxMultiplayer::INetwork* m_network = nullptr;
    engine::LifeToken m_networkLife;
    bool m_networkWatched = false;
    std::string m_clientId;
    std::string m_sharedMessageId;
};
