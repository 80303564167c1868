/*
 * Keeps the order of arrival in m_podium on the host and mirrors it to the clients. A trigger
 * contact on the host appends the runner's input, then sends the whole list and raises the local
 * event. A client's list grows only from those messages, which pass FilterNetworkMessage before
 * OnNetworkMessageReceived merges them. Start and OnDestroy bracket the time in which the
 * component is registered for messages.
 */
#include "race/finish/run_finish_line.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/race_texts.h"
#include "race/sync/character_multiplayer_input.h"
#include "run/runner/zorvik_character.h"

void RunFinishLine::Describe(engine::TypeBuilder<RunFinishLine>& type) { type.Base<NetworkEntityComponent>(); }

void RunFinishLine::Start() { RegisterToNetwork(); }

void RunFinishLine::OnDestroy() { UnregisterToNetwork(); }

bool RunFinishLine::isHost() const {
    const UNetwork* const transport = UNetwork::current();
    return transport && transport->isHost();
}

bool RunFinishLine::Contains(const CharacterMultiplayerInput& input) const {
    return std::any_of(m_podium.begin(), m_podium.end(),
                       [&input](const engine::Ref<CharacterMultiplayerInput>& entry) { return entry.Get() == &input; });
}

void RunFinishLine::OnTriggerEnter(engine::Collider& other) {
    if (!isHost() || other.gameObject().tag() != RaceTexts::kPlayerTag) return;
    CharacterMultiplayerInput* const input = other.gameObject().GetComponentInChildren<CharacterMultiplayerInput>();
    // Contains drops a runner who touches the trigger again, so the first crossing fixes the
    // place.
    if (!input || Contains(*input)) return;
    m_podium.emplace_back(input);
    // The new entry must be in the list by now, because the message is built from m_podium.
    SendNetworkPodiumState();
    SendLocalPodiumState(*input);
}

void RunFinishLine::SendNetworkPodiumState() {
    UNetwork* const transport = UNetwork::current();
    if (!transport) return;
    m_message.clear();
    KxMultiplayer::BinaryWriter writer(m_message);
    // The count travels in one byte, so both it and the loop stop at 255; with 300 entries the
    // first 255 are sent.
    const std::size_t count = std::min<std::size_t>(m_podium.size(), std::numeric_limits<std::uint8_t>::max());
    writer.WriteUInt8(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const CharacterMultiplayerInput* const input = m_podium[i].Get();
        // A null entry is written as an empty id, so the number of strings still matches the
        // count.
        writer.WriteString(input ? std::string_view(input->clientId()) : std::string_view());
    }
    transport->Send(sharedMessageId(), m_message, false, KxMultiplayer::NetIds::kBroadcast);
}

void RunFinishLine::SendLocalPodiumState(CharacterMultiplayerInput& input) const {
    ZorvikCharacter* const runner = input.gameObject().GetComponentInParent<ZorvikCharacter>();
    Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, runner);
}

// Deviation from "any sender": the finishing order is the host's word, so a client takes it only
// from the host (the empty sender id), as it does the rules messages.
bool RunFinishLine::FilterNetworkMessage(const std::string_view messageId, const std::string_view senderId) {
    return NetworkEntityComponent::FilterNetworkMessage(messageId, senderId) && !isHost() && senderId.empty();
}

void RunFinishLine::OnNetworkMessageReceived(std::string_view /*senderClientId*/,
                                             const std::span<const std::uint8_t> data) {
    if (isHost()) return;
    KxMultiplayer::BinaryReader reader(data);
    const std::uint8_t count = reader.ReadUInt8();
    std::vector<std::string> ids;
    ids.reserve(count);
    // Ids are collected before the podium is touched, so a message that breaks off halfway changes
    // nothing.
    for (std::uint8_t i = 0; i < count && reader.ok(); ++i) ids.push_back(reader.ReadString());
    if (!reader.ok()) return;
    std::vector<CharacterMultiplayerInput*> inputs;
    gameObject().world().FindObjectsOfType(inputs);
    for (const std::string& id : ids) {
        for (CharacterMultiplayerInput* const input : inputs) {
            // Merging only appends: with a on the list, a message of a, b adds b. An id that
            // matches no input here is skipped.
            if (input->clientId() == id && !Contains(*input)) m_podium.emplace_back(input);
        }
    }
}
