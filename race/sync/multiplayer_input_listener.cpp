/*
 * Gates a runner's input by ownership: an action reaches the InputListener base only if the
 * transport's local client id equals this object's client id. Received commands take the same way,
 * since the first byte of a message becomes a command and ExcecuteCommand calls the same gated
 * methods. Start joins the transport and keeps it for the ownership test and for leaving again.
 */
#include "race/sync/multiplayer_input_listener.h"

#include <string>

#include "engine/core/log.h"
#include "net/transport/unetwork.h"
#include "race/sync/sync_texts.h"

namespace {

std::string_view InputCommandName(const MultiplayerInputListener::MultiplayerInputCommand command) {
    using Command = MultiplayerInputListener::MultiplayerInputCommand;
    // A received byte that is no enumerator, such as 9, matches no case and gets the name after
    // the switch.
    switch (command) {
        case Command::None: return "None";
        case Command::MoveLeft: return "MoveLeft";
        case Command::MoveRight: return "MoveRight";
        case Command::Jump: return "Jump";
        case Command::Crouch: return "Crouch";
        case Command::UseBoard: return "UseBoard";
        case Command::UsePickup: return "UsePickup";
    }
    return "Unknown";
}

}  // namespace

void MultiplayerInputListener::Describe(engine::TypeBuilder<MultiplayerInputListener>& type) {
    type.Base<InputListener>()
        .Field("clientId", &MultiplayerInputListener::m_clientId)
        .Field("sharedMessageId", &MultiplayerInputListener::m_sharedMessageId);
}

void MultiplayerInputListener::Start() { RegisterToNetwork(); }

void MultiplayerInputListener::OnDestroy() { UnregisterToNetwork(); }

void MultiplayerInputListener::RegisterToNetwork() {
    UNetwork* const transport = UNetwork::current();
    if (!transport) return;
    // Kept so that UnregisterToNetwork leaves the transport that was joined, even if another one
    // is current by then.
    m_network = transport;
    // Joins once: the list refuses an entity already in it.
    transport->AddListener(*this);
}

void MultiplayerInputListener::UnregisterToNetwork() {
    if (UNetwork* const transport = m_network.Get()) transport->RemoveListener(*this);
    m_network = nullptr;
}

bool MultiplayerInputListener::IsLocal() const {
    // While no transport is stored, the current one is asked. With none at all the runner counts
    // as not local and its input is dropped.
    const UNetwork* const transport = m_network ? m_network.Get() : UNetwork::current();
    return transport && transport->localClientId() == m_clientId;
}

void MultiplayerInputListener::Jump() {
    if (IsLocal()) InputListener::Jump();
}

void MultiplayerInputListener::Crouch() {
    if (IsLocal()) InputListener::Crouch();
}

void MultiplayerInputListener::MoveLeft() {
    if (IsLocal()) InputListener::MoveLeft();
}

void MultiplayerInputListener::MoveRight() {
    if (IsLocal()) InputListener::MoveRight();
}

void MultiplayerInputListener::UseBoard() {
    if (IsLocal()) InputListener::UseBoard();
}

void MultiplayerInputListener::ExcecuteCommand(const MultiplayerInputCommand command) {
    // Logged before the ownership test, so the log also shows commands that then do nothing on
    // this peer.
    engine::Log::Info(std::string(SyncTexts::kExecuteCommand) + std::string(InputCommandName(command)));
    switch (command) {
        case MultiplayerInputCommand::MoveLeft: return MoveLeft();
        case MultiplayerInputCommand::MoveRight: return MoveRight();
        case MultiplayerInputCommand::Jump: return Jump();
        case MultiplayerInputCommand::Crouch: return Crouch();
        case MultiplayerInputCommand::UseBoard: return UseBoard();
        case MultiplayerInputCommand::None:
        // These two are only logged, as is a value outside the enum.
        case MultiplayerInputCommand::UsePickup: return;
    }
}

bool MultiplayerInputListener::FilterNetworkMessage(const std::string_view messageId, const std::string_view /*senderId*/) {
    return messageId == m_sharedMessageId;
}

void MultiplayerInputListener::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                        const std::span<const std::uint8_t> data) {
    // Guards the read of data[0]. Bytes after the first are ignored.
    if (data.empty()) return;
    ExcecuteCommand(static_cast<MultiplayerInputCommand>(data[0]));
}
