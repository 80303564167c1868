/*
 * Sends a runner's distance and lane from the host at intervals and snaps the owner's runner to
 * them. Update runs the timer and numbers the messages, SendData writes one, and
 * OnNetworkMessageReceived applies it on the owning client. m_timeStamp is the last number given
 * out on the host and the last number applied on the owner.
 */
#include "race/sync/character_path_progress_synchronizer.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "net/codec/path_progress_message.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/sync/sync_texts.h"
#include "run/runner/zorvik_character.h"

void CharacterPathProgressSynchronizer::Describe(engine::TypeBuilder<CharacterPathProgressSynchronizer>& type) {
    type.Base<NetworkEntityComponent>().Field("m_sendRate", &CharacterPathProgressSynchronizer::m_sendRate);
}

bool CharacterPathProgressSynchronizer::IsHost() const {
    const UNetwork* const transport = uNetwork();
    return transport && transport->isHost();
}

void CharacterPathProgressSynchronizer::Start() {
    m_character = GetComponent<ZorvikCharacter>();
    m_timeStamp = 0;
    RegisterToNetwork();
    if (ZorvikCharacter* const runner = m_character.Get(); runner && runner->motor()) runner->AddSpeedGetter(Entry());
}

void CharacterPathProgressSynchronizer::OnDestroy() {
    UnregisterToNetwork();
    if (ZorvikCharacter* const runner = m_character.Get(); runner && runner->motor()) runner->RemoveSpeedGetter(Entry());
}

void CharacterPathProgressSynchronizer::GetSpeedMultiplier(float& /*speed*/) const {}

void CharacterPathProgressSynchronizer::Update() {
    if (!IsHost()) return;
    // The test comes before this frame's time is added, and the reset drops the overshoot. With a
    // rate of 0.5 and frames of 0.2 the sum is 0.6 after three frames, and the fourth sends.
    if (m_elapsedSend >= m_sendRate) {
        m_elapsedSend = 0.0f;
        // Counted up before sending, so the first message has number 1.
        ++m_timeStamp;
        SendData();
    }
    m_elapsedSend += engine::Time::deltaTime();
}

void CharacterPathProgressSynchronizer::SendData() {
    UNetwork* const transport = uNetwork();
    const ZorvikCharacter* const runner = m_character.Get();
    // Checks the host again because SendData is public and can be called without Update.
    if (!transport || !transport->isHost() || !runner || !runner->motor()) return;
    m_lastDistance = runner->currentDistance();
    m_lastLane = runner->currentLane();
    m_buffer.clear();
    KxMultiplayer::WritePathProgressMessage({m_timeStamp, m_lastDistance, m_lastLane}, m_buffer);
    transport->Send(sharedMessageId(), m_buffer, false, KxMultiplayer::NetIds::kBroadcast);
}

void CharacterPathProgressSynchronizer::OnNetworkMessageReceived(const std::string_view senderClientId,
                                                                 const std::span<const std::uint8_t> data) {
    const UNetwork* const transport = uNetwork();
    ZorvikCharacter* const runner = m_character.Get();
    if (!transport || transport->isHost() || transport->localClientId() != clientId()) return;
    if (!runner || !runner->motor()) return;
    const std::optional<KxMultiplayer::PathProgressMessage> message = KxMultiplayer::ParsePathProgressMessage(data);
    // Unreliable messages can overtake each other: once 7 is applied, a late 6 is dropped, while
    // an equal number still passes.
    if (!message || message->number < m_timeStamp) return;
    m_timeStamp = message->number;
    runner->SetCurrentDistance(message->distance);
    runner->SetCurrentLane(message->lane);
    engine::Log::Info(engine::FormatText(SyncTexts::kPathProgress, {senderClientId, std::to_string(message->number),
                                                                    std::to_string(message->distance)}));
}
