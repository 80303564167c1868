/*
 * Mirrors an obstacle's destruction between peers through a one-type message. A local destruction
 * is broadcast from OnDestroy; a received one sets a flag and destroys the object, and that flag
 * keeps OnDestroy from sending again.
 */
#include "race/support/network_obstacle_synchronizer.h"

#include <array>
#include <string>

#include "character/effects/crash_effect.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "net/transport/i_network.h"
#include "net/transport/net_ids.h"

void NetworkObstacleSynchronizer::Describe(engine::TypeBuilder<NetworkObstacleSynchronizer>& type) {
    type.Base<NetworkEntityComponent>().Field("m_destroyedByNetwork", &NetworkObstacleSynchronizer::m_destroyedByNetwork);
}

void NetworkObstacleSynchronizer::Start() {
    // The id must be set before registering. An object "Crate" with instance id 42 gets "Crate42".
    if (sharedMessageId().empty()) SetSharedMessageId(gameObject().name() + std::to_string(GetInstanceID()));
    RegisterToNetwork();
}

void NetworkObstacleSynchronizer::OnDestroy() {
    KxMultiplayer::INetwork* const transport = network();
    if (!m_destroyedByNetwork && transport) {
        // The type comes first and is the one byte the receiver reads.
        const std::array<std::uint8_t, 2> destroy{static_cast<std::uint8_t>(MessageType::Destroy), 0};
        transport->Send(sharedMessageId(), destroy, true, KxMultiplayer::NetIds::kBroadcast);
    }
    UnregisterToNetwork();
}

void NetworkObstacleSynchronizer::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                           const std::span<const std::uint8_t> data) {
    // The empty test must stay first, because front() on an empty span is undefined. Repeated
    // messages stop at the flag.
    if (data.empty() || data.front() != static_cast<std::uint8_t>(MessageType::Destroy) || m_destroyedByNetwork) return;
    const KxMultiplayer::INetwork* const transport = network();
    if (transport && !transport->isHost()) {
        if (CrashEffect* const effect = CrashEffect::instance()) effect->PlayOverColliders(gameObject());
    }
    // Set before Destroy, so that OnDestroy finds it.
    m_destroyedByNetwork = true;
    gameObject().world().Destroy(&gameObject());
}
