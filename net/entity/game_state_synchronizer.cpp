/*
 * Makes a host refuse every message, while a client, or an entity without a network, uses the
 * base's id match.
 */
#include "net/entity/game_state_synchronizer.h"

bool GameStateSynchronizer::FilterNetworkMessage(const std::string_view messageId, const std::string_view senderId) {
    const KxMultiplayer::INetwork* const network = this->network();
    if (network != nullptr && network->isHost()) return false;
    return NetworkEntityComponent::FilterNetworkMessage(messageId, senderId);
}
