/*
 * Carries a bitmask of actions from a runner's owner to the other peers. SendCommand writes the
 * owner id and the bits and broadcasts them; OnNetworkMessageReceived reads them in the same
 * order, checks the id and passes the bits to ExcecuteCommand, which drives the runner and raises
 * the events. SendCommand itself executes nothing on the sender.
 */
#include "race/sync/character_multiplayer_input.h"

#include <algorithm>
#include <string>

#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "run/runner/zorvik_character.h"

void CharacterMultiplayerInput::Describe(engine::TypeBuilder<CharacterMultiplayerInput>& type) {
    type.Base<NetworkEntityComponent>();
}

void CharacterMultiplayerInput::Start() {
    RegisterToNetwork();
    m_character = GetComponent<ZorvikCharacter>();
}

void CharacterMultiplayerInput::OnDestroy() { UnregisterToNetwork(); }

void CharacterMultiplayerInput::SendCommand(const std::uint8_t bitmask) {
    UNetwork* const transport = uNetwork();
    if (!transport || !isOwnedByThisClient()) return;
    m_buffer.clear();
    KxMultiplayer::BinaryWriter writer(m_buffer);
    writer.WriteString(clientId());
    writer.WriteUInt8(bitmask);
    transport->Send(sharedMessageId(), m_buffer, true, KxMultiplayer::NetIds::kBroadcast);
}

void CharacterMultiplayerInput::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                         const std::span<const std::uint8_t> data) {
    KxMultiplayer::BinaryReader reader(data);
    const std::string_view id = reader.ReadStringView();
    const std::uint8_t bits = reader.ReadUInt8();
    // Asked after both reads, so a message that is too short is dropped before its values are
    // used.
    if (!reader.ok() || id != clientId()) return;
    // A positive count uses up a message instead of executing it: from 2, two messages bring it to
    // 0 and the third is executed.
    if (m_predictedCommands <= 0) ExcecuteCommand(bits);
    m_predictedCommands = std::max(0, m_predictedCommands - 1);
}

void CharacterMultiplayerInput::ExcecuteCommand(const std::uint8_t bitmask) {
    ZorvikCharacter* const runner = m_character.Get();
    const std::string owner = clientId();
    using Input = MultiplayerEvents::InputEvents;
    const auto act = [&](const Bits bit, const auto action, const std::uint32_t event) {
        // The bit is tested first, then the runner, then the action runs, and its event goes out
        // only if it returned true. A mask of 5 tries the jump and then the move to the left.
        if ((bitmask & bit) && runner && action()) Messenger::Broadcast<std::string>(event, owner);
    };
    act(Jump, [runner] { return runner->Jump(true); }, Input::Jumped);
    act(Crouch, [runner] { return runner->Crouch(); }, Input::Crouched);
    act(MoveLeft, [runner] { return runner->MoveLeft(); }, Input::MovedLeft);
    act(MoveRight, [runner] { return runner->MoveRight(); }, Input::MovedRight);
    if (bitmask & UsePickup) Messenger::Broadcast<std::string>(MultiplayerEvents::PickupEvents::PickupUsed, owner);
}

void CharacterMultiplayerInput::CopyTo(NetworkEntityComponent& other) const {
    NetworkEntityComponent::CopyTo(other);
    if (auto* const input = dynamic_cast<CharacterMultiplayerInput*>(&other)) {
        input->m_character = m_character;
        input->m_predictedCommands = m_predictedCommands;
    }
}
