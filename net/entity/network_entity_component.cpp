/*
 * Ties an entity to the network it listens on and copes with that network being destroyed first.
 * SetNetwork keeps a liveness token beside the pointer when the network is an engine object, and
 * network() gives null once the token expires, so the other methods go through network() and not
 * m_network. Registering takes the current UNetwork and adds this entity as a listener;
 * unregistering or destruction removes it.
 */
#include "net/entity/network_entity_component.h"

#include "net/transport/unetwork.h"

NetworkEntityComponent::~NetworkEntityComponent() { LeaveNetwork(); }

void NetworkEntityComponent::Describe(engine::TypeBuilder<NetworkEntityComponent>& type) {
    type.Field("m_clientId", &NetworkEntityComponent::m_clientId)
        .Field("m_sharedMessageId", &NetworkEntityComponent::m_sharedMessageId);
}

bool NetworkEntityComponent::FilterNetworkMessage(const std::string_view messageId, std::string_view /*senderId*/) {
    return messageId == m_sharedMessageId;
}

KxMultiplayer::INetwork* NetworkEntityComponent::network() const {
    // The flag is needed because a reset token also reports expired, which would hide a network
    // that is not an engine object and has no token.
    if (m_networkWatched && m_networkLife.expired()) return nullptr;
    return m_network;
}

void NetworkEntityComponent::SetNetwork(KxMultiplayer::INetwork* const network) {
    m_network = network;
    m_networkLife.reset();
    m_networkWatched = false;
    if (const auto* const object = dynamic_cast<const engine::Object*>(network)) {
        m_networkLife = object->Liveness();
        m_networkWatched = true;
    }
}

void NetworkEntityComponent::RegisterToNetwork() {
    SetNetwork(UNetwork::current());
    if (KxMultiplayer::INetwork* const network = this->network()) network->AddListener(*this);
}

void NetworkEntityComponent::UnregisterToNetwork() {
    // Must come first: SetNetwork(nullptr) drops the pointer through which the listener is
    // removed.
    LeaveNetwork();
    SetNetwork(nullptr);
}

// Hands over the link and the ids but does not add the other entity as a listener. A network
// already gone is passed on as null.
void NetworkEntityComponent::CopyTo(NetworkEntityComponent& other) const {
    other.SetNetwork(network());
    other.SetClientId(m_clientId);
    other.SetSharedMessageId(m_sharedMessageId);
}

UNetwork* NetworkEntityComponent::uNetwork() const { return dynamic_cast<UNetwork*>(network()); }

bool NetworkEntityComponent::isOwnedByThisClient() const {
    const KxMultiplayer::INetwork* const network = this->network();
    // Without a network the entity counts as owned here, whatever its client id.
    return network == nullptr || network->localClientId() == m_clientId;
}

void NetworkEntityComponent::LeaveNetwork() {
    if (KxMultiplayer::INetwork* const network = this->network()) network->RemoveListener(*this);
}
