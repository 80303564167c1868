/*
 * Counts a timer down on every peer but lets just the host act on its end. The host's Update
 * destroys the component, OnDestroy then broadcasts the Destroy message, and the clients react to
 * it in their receive method. A client whose own timer has run out keeps waiting for the host,
 * because RemoveInvincibility does nothing there.
 */
#include "race/runner/invincibility_handler.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/race_texts.h"
#include "run/runner/zorvik_character.h"

void InvincibilityHandler::Describe(engine::TypeBuilder<InvincibilityHandler>& type) {
    type.Base<NetworkEntityComponent>()
        .Field("m_obstacleDestroyRadius", &InvincibilityHandler::m_obstacleDestroyRadius)
        .Field("m_duration", &InvincibilityHandler::m_duration);
}

bool InvincibilityHandler::OnHost() const {
    const UNetwork* const transport = uNetwork();
    return transport && transport->isHost();
}

void InvincibilityHandler::Awake() {
    m_character = GetComponent<ZorvikCharacter>();
    m_timer = m_duration;
}

void InvincibilityHandler::Start() {
    SetSharedMessageId(std::string(RaceTexts::kInvincibilityPrefix) + clientId());
    RegisterToNetwork();
}

void InvincibilityHandler::Update() {
    // The frame that brings the timer to zero or below still returns here; removal comes with the
    // next Update.
    if (m_timer > 0.0f) {
        m_timer -= engine::Time::deltaTime();
        return;
    }
    RemoveInvincibility();
}

void InvincibilityHandler::RemoveInvincibility() {
    if (OnHost()) gameObject().world().Destroy(this);
}

void InvincibilityHandler::OnDestroy() {
    // Sending from here rather than from RemoveInvincibility tells the clients however the host's
    // component came to be destroyed.
    if (UNetwork* const transport = uNetwork(); transport && transport->isHost()) {
        const std::array<std::uint8_t, kMessageBytes> body{static_cast<std::uint8_t>(Message::Destroy), 0};
        transport->Send(sharedMessageId(), body, true, KxMultiplayer::NetIds::kBroadcast);
    }
    UnregisterToNetwork();
}

bool InvincibilityHandler::FilterNetworkMessage(const std::string_view messageId, const std::string_view senderId) {
    return NetworkEntityComponent::FilterNetworkMessage(messageId, senderId) && !OnHost() && senderId.empty();
}

void InvincibilityHandler::OnNetworkMessageReceived(std::string_view /*senderClientId*/,
                                                    const std::span<const std::uint8_t> data) {
    // An empty frame is dropped before its first byte is read. The second byte the host sends is
    // not looked at.
    if (OnHost() || data.empty() || data[0] != static_cast<std::uint8_t>(Message::Destroy)) return;
    gameObject().world().Destroy(&gameObject());
}
