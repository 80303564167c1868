/*
 * Switches on the receive log of one runner's synchronizer on a client and on the host.
 * SendStartLogging sends a kind byte and the runner's id and then sets the flag locally; the host
 * checks the message and sets the flag on its own copy. Messages are picked out by one fixed
 * message id.
 */
#include "race/sync/multiplayer_debug_listener.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"
#include "race/sync/sync_texts.h"
#include "run/runner/zorvik_character.h"

void MultiplayerDebugListener::Describe(engine::TypeBuilder<MultiplayerDebugListener>& /*type*/) {}

// Looks the transport up on first use, and again whenever the stored reference is empty.
UNetwork* MultiplayerDebugListener::network() {
    if (!m_network) m_network = UNetwork::current();
    return m_network.Get();
}

void MultiplayerDebugListener::Start() {
    if (UNetwork* const transport = network()) transport->AddListener(*this);
}

void MultiplayerDebugListener::OnDestroy() {
    // Uses the stored reference and not network(), so that teardown never looks up a new
    // transport.
    if (UNetwork* const transport = m_network.Get()) transport->RemoveListener(*this);
}

std::string_view MultiplayerDebugListener::sharedMessageId() const { return SyncTexts::kDebugListenerId; }

bool MultiplayerDebugListener::FilterNetworkMessage(const std::string_view messageId, const std::string_view /*senderId*/) {
    return messageId == SyncTexts::kDebugListenerId;
}

void MultiplayerDebugListener::SendStartLogging(const std::string_view id) {
    UNetwork* const transport = network();
    if (!transport || transport->isHost()) return;
    m_buffer.clear();
    KxMultiplayer::BinaryWriter writer(m_buffer);
    // The kind goes first and the id second, the order in which the host reads them.
    writer.WriteUInt8(static_cast<std::uint8_t>(Kind::StartLogging));
    writer.WriteString(id);
    transport->Send(SyncTexts::kDebugListenerId, m_buffer, true, KxMultiplayer::NetIds::kBroadcast);
    StartLogging(id);
}

void MultiplayerDebugListener::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                        const std::span<const std::uint8_t> data) {
    UNetwork* const transport = network();
    if (!transport || !transport->isHost()) return;
    KxMultiplayer::BinaryReader reader(data);
    const std::uint8_t kind = reader.ReadUInt8();
    const std::string_view id = reader.ReadStringView();
    // Checked after both reads: a message that is too short or of another kind has no effect.
    if (!reader.ok() || kind != static_cast<std::uint8_t>(Kind::StartLogging)) return;
    engine::Log::Info(SyncTexts::kStartLogging);
    StartLogging(id);
}

void MultiplayerDebugListener::StartLogging(const std::string_view id) {
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->RunnerOfId(id) : nullptr;
    // Without race rules, or without a runner of this id, the request ends here and the sender
    // gets no answer.
    if (!runner) return;
    if (auto* const sync = runner->gameObject().GetComponentInChildren<MultiplayerZorvikCharacterSynchronizer>(true)) {
        sync->SetLogging(true);
    }
}
