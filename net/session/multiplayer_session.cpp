/*
 * Keeps the list of players in step between a host and its clients. A client asks to join once its
 * network connects; the host decides, broadcasts the accepted record and stays the authority on
 * every later change. Incoming bytes pass through OnNetworkMessageReceived, which checks the
 * sender and hands the rest to one handler per kind. Outgoing messages are built in the shared
 * m_message: BeginMessage first, then the fields, then Send, with no other message started in
 * between.
 */
#include "net/session/multiplayer_session.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"
#include "net/session/i_hosting_glue.h"
#include "net/session/session_texts.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"

namespace {

using Flags = NetworkPlayerDataFlags;
using Kind = MultiplayerSessionMessage;
using KxMultiplayer::BinaryReader;
using KxMultiplayer::BinaryWriter;
namespace NetIds = KxMultiplayer::NetIds;

// A frame the host itself sends carries its local id: empty on a dedicated server and
// "playerLocal" on a local host, neither of which a client id can be.
bool IsHostSender(const std::string_view sender) { return sender.empty() || sender == NetIds::kPlayerLocal; }

}  // namespace

MultiplayerSession::MultiplayerSession(UNetwork& network, SessionConnected onSessionConnected,
                                       const std::string_view clientSessionId)
    : m_network(&network), m_localClientSessionId(clientSessionId) {
    network.AddListener(*this);
    m_onSessionConnected.Add(std::move(onSessionConnected));
    engine::Log::Info(SessionTexts::kCreated);
    // A host is connected at once, so its callback runs inside this constructor, before the caller
    // holds the new session. A client hears later, when its own record is accepted or refused.
    if (network.isHost()) m_onSessionConnected.Invoke(true, SessionTexts::kNone);
}

MultiplayerSession::~MultiplayerSession() {
    m_players.clear();
    // The network may be gone before the session; the handle then gives null and there is nothing
    // to unregister from.
    if (UNetwork* const network = m_network.Get()) network->RemoveListener(*this);
}

std::string_view MultiplayerSession::sharedMessageId() const { return SessionTexts::kSharedMessageId; }

bool MultiplayerSession::FilterNetworkMessage(const std::string_view messageId, std::string_view /*senderId*/) {
    return messageId == SessionTexts::kSharedMessageId;
}

// Returns the listed record itself and not a copy, so changes made through it are seen by every
// holder. Null when the id is unknown.
MultiplayerSession::PlayerInfo MultiplayerSession::GetPlayerInfo(const std::string_view id) const {
    const auto found = std::find_if(m_players.begin(), m_players.end(),
                                    [id](const PlayerInfo& record) { return record->id() == id; });
    return found == m_players.end() ? nullptr : *found;
}

MultiplayerSession::PlayerInfo MultiplayerSession::localPlayerInfo() {
    const UNetwork* const network = m_network.Get();
    if (network == nullptr || isDedicatedServer()) return nullptr;
    // The record is looked up until it is first found and kept from then on; a client gets null
    // until it has been accepted.
    if (!m_localPlayerInfo) m_localPlayerInfo = GetPlayerInfo(network->localClientId());
    return m_localPlayerInfo;
}

void MultiplayerSession::SetRefuseIncomingConnections(const bool refuse) {
    m_refuseIncomingConnections = refuse;
    // The flag is stored in every case, but only a dedicated server with a glue has a hosting
    // service to inform.
    if (!isDedicatedServer() || m_hostingGlue == nullptr) return;
    m_hostingGlue->WriteLog(refuse ? SessionTexts::kPolicyDenyAll : SessionTexts::kPolicyAcceptAll);
    m_hostingGlue->UpdatePlayerSessionCreationPolicy(refuse ? platform::PlayerSessionCreationPolicy::DENY_ALL
                                                            : platform::PlayerSessionCreationPolicy::ACCEPT_ALL);
}

void MultiplayerSession::OnNetworkMessageReceived(const std::string_view senderClientId,
                                                  const std::span<const std::uint8_t> data) {
    // This comes before the checks on the content, so even a message discarded below counts as a
    // sign of life from a known player.
    if (const PlayerInfo sender = GetPlayerInfo(senderClientId)) sender->SetLastHeardFromTime(Now());
    if (data.empty()) return Report(Fault::EmptyMessage, "Discarded a session message without a kind");

    BinaryReader reader(data);
    const auto kind = static_cast<Kind>(reader.ReadUInt8());
    // This span starts after the kind byte, whereas reader.position() counts from the start of
    // data. Handlers that go on with the reader are therefore given data, not rest.
    const std::span<const std::uint8_t> rest = data.subspan(1);
    const bool fromHost = IsHostSender(senderClientId);
    // Only the host speaks the host's messages; a client relayed by the host may not.
    if (!fromHost && (kind == Kind::GameSessionInfo || kind == Kind::ConnectionAccepted ||
                      kind == Kind::UpdatePlayerSessionInfo || kind == Kind::ConnectionRefused)) {
        return Report(Fault::NotFromHost, "Discarded a host's session message sent by a client");
    }
    // A byte that matches none of these kinds falls through the switch without effect.
    switch (kind) {
        case Kind::GameSessionInfo:
            if (!isHost()) HandleGameSessionInfo(rest);
            return;
        case Kind::ConnectionRequested:
            if (isHost()) HandleConnectionRequested(senderClientId, rest);
            return;
        case Kind::ConnectionAccepted: {
            auto record = std::make_shared<NetworkPlayerInfo>(rest);
            return OnPlayerConnected(record);
        }
        case Kind::RequestUpdatePlayerSessionInfo:
            if (isHost()) HandleRequestUpdate(senderClientId, reader, data);
            return;
        case Kind::UpdatePlayerSessionInfo:
            if (!isHost()) HandleUpdate(reader, data);
            return;
        case Kind::ConnectionRefused: {
            const std::string_view message = reader.ReadStringView();
            if (!reader.ok()) return Report(Fault::MalformedMessage, "Discarded a malformed session message");
            return m_onSessionConnected.Invoke(false, message);
        }
        case Kind::ClientDisconnected: {
            if (isHost()) return;
            const std::string id = reader.ReadString();
            if (!reader.ok()) return Report(Fault::MalformedMessage, "Discarded a malformed session message");
            return OnPlayerDisconnected(id);
        }
    }
}

void MultiplayerSession::HandleGameSessionInfo(const std::span<const std::uint8_t> rest) {
    if (!m_networkGameInfo.Deserialize(rest)) {
        Report(Fault::MalformedGameRecord, "Discarded a malformed game record");
    }
}

void MultiplayerSession::HandleConnectionRequested(const std::string_view sender,
                                                   const std::span<const std::uint8_t> rest) {
    // The first record stays; a repeated request neither replaces it nor asks for a new decision.
    if (GetPlayerInfo(sender)) return Report(Fault::DuplicatePlayer, "Ignored a second connection request of a player");
    auto record = std::make_shared<NetworkPlayerInfo>(rest);
    // The record speaks for the client that sent it, whatever id it names.
    record->SetId(sender);
    OnConnectionRequest(record);
}

void MultiplayerSession::HandleRequestUpdate(const std::string_view sender, BinaryReader& reader,
                                             const std::span<const std::uint8_t> payload) {
    // These reads have to mirror the order in which SendPlayerInfo writes: id, reliable, flags,
    // then the fields the flags select.
    const std::string_view id = reader.ReadStringView();
    const bool reliable = reader.ReadBool();
    const auto flags = static_cast<Flags>(reader.ReadUInt32());
    if (!reader.ok()) return Report(Fault::MalformedMessage, "Discarded a malformed session message");
    // A client may change only its own record.
    if (id != sender) return Report(Fault::ForgedUpdate, "Discarded a player update sent for another player");
    const PlayerInfo record = GetPlayerInfo(id);
    // The player may not be in the list, for instance when it has not been accepted; such an
    // update is dropped without a report.
    if (!record) return;

    if (!ReadUpdate(*record, flags, payload.subspan(reader.position()), true)) {
        Report(Fault::PartialRecord, "A player update ended early; the record was partly updated");
    }
    // Index and position belong to the host, and ReadUpdate has just put its values back, so these
    // two are not passed on as part of a client's change.
    const Flags forwarded = flags & ~(Flags::PlayerIndex | Flags::PlayerPosition);
    // What goes out is written from the host's record and not copied from the client's bytes, so
    // after a partial read the clients still receive what the host now holds.
    SendPlayerInfo(*record, reliable, forwarded, NetIds::kBroadcast);
}

void MultiplayerSession::HandleUpdate(BinaryReader& reader, const std::span<const std::uint8_t> payload) {
    const std::string id = reader.ReadString();
    // The value is not needed here; reading it moves the reader on to the flags.
    reader.ReadBool();
    const auto flags = static_cast<Flags>(reader.ReadUInt32());
    if (!reader.ok()) return Report(Fault::MalformedMessage, "Discarded a malformed session message");
    const std::span<const std::uint8_t> rest = payload.subspan(reader.position());

    PlayerInfo record = GetPlayerInfo(id);
    if (record) {
        if (!ReadUpdate(*record, flags, rest, false)) {
            Report(Fault::PartialRecord, "A player update ended early; the record was partly updated");
        }
        engine::Log::Info(std::string(SessionTexts::kPlayerInfoUpdate) + id);
    } else {
        // A new record can only be built from a full set of fields. A partial update for an
        // unknown player is dropped, and neither event is raised.
        if (!HasFlags(flags, kFullPlayerData)) {
            engine::Log::Info(std::string(SessionTexts::kCannotAddWithoutFullData) + id);
            return;
        }
        // The board and character given here are placeholders that the next line overwrites from
        // the message.
        record = std::make_shared<NetworkPlayerInfo>(id, std::string_view{}, BoardType{}, CharacterType{});
        record->DeserializeSafe(flags, rest);
        record->SetId(id);
        m_players.push_back(record);
        engine::Log::Info(std::string(SessionTexts::kAddedAndDelayedConnect) + id);
        // Listeners learn of the new player before the update event below reaches them.
        m_onPlayerConnectedEvent.Invoke(record);
    }
    m_onPlayerSessionInfoUpdatedEvent.Invoke(record);
}

bool MultiplayerSession::ReadUpdate(NetworkPlayerInfo& record, const Flags flags,
                                    const std::span<const std::uint8_t> bytes, const bool fromClient) {
    // Deserializing writes straight into the record, so the values the sender may not change are
    // saved first and put back afterwards. If a client holding index 2 sends index 0, the record
    // still says 2. On a failed read the other fields may already have changed.
    const std::string id = record.id();
    const std::uint8_t index = record.playerIndex();
    const std::uint8_t position = record.playerPosition();
    const bool read = record.DeserializeUnsafe(flags, bytes);
    record.SetId(id);
    if (fromClient) {
        record.SetPlayerIndex(index);
        record.SetPlayerPosition(position);
    }
    return read;
}

void MultiplayerSession::OnNetworkConnected(const std::string_view clientId) {
    const UNetwork* const network = m_network.Get();
    // Only a client's own connection starts the request: a host has nobody to ask, and other
    // clients send their own.
    if (network == nullptr || network->isHost() || clientId != network->localClientId()) return;
    SendConnectionRequest(m_localClientSessionId);
}

void MultiplayerSession::OnNetworkDisconnected(const std::string_view clientId) {
    engine::Log::Info(std::string(SessionTexts::kNetworkDisconnected) + std::string(clientId));
    SendClientDisconnected(clientId);
}

void MultiplayerSession::SendPlayerInfo(const NetworkPlayerInfo& record, const bool reliable, const Flags flags,
                                        const std::string_view receiver) {
    // The same layout serves both directions: from the host it is a statement, from a client a
    // request that the host checks and then broadcasts.
    BeginMessage(isHost() ? Kind::UpdatePlayerSessionInfo : Kind::RequestUpdatePlayerSessionInfo);
    BinaryWriter writer(m_message);
    writer.WriteString(record.id());
    writer.WriteBool(reliable);
    writer.WriteUInt32(static_cast<std::uint32_t>(flags));
    record.SerializeTo(flags, m_message);
    Send(reliable, receiver);
}

void MultiplayerSession::SendGameInfo(const bool reliable, const std::string_view receiver) {
    if (!isHost()) return;
    BeginMessage(Kind::GameSessionInfo);
    m_networkGameInfo.SerializeTo(m_message);
    Send(reliable, receiver);
}

void MultiplayerSession::SendConnectionAccepted(const PlayerInfo& record) {
    BeginMessage(Kind::ConnectionAccepted);
    // The message holds no flags, since the receiver builds its record from the whole remainder;
    // it therefore has to be complete.
    record->SerializeTo(Flags::All103, m_message);
    Send(true, NetIds::kBroadcast);
    // The host does not wait for its own broadcast: it adds the player here, through the method
    // clients reach on receiving the message.
    OnPlayerConnected(record);
}

void MultiplayerSession::SendConnectionRefused(const std::string_view id, const std::string_view message) {
    BeginMessage(Kind::ConnectionRefused);
    BinaryWriter(m_message).WriteString(message);
    // Only the refused client is told; there the text arrives as the failure message of its
    // session callback.
    Send(true, id);
}

void MultiplayerSession::SendClientDisconnected(const std::string_view clientId) {
    BeginMessage(Kind::ClientDisconnected);
    BinaryWriter(m_message).WriteString(clientId);
    Send(true, NetIds::kBroadcast);
    // The others are told first, then the record is dropped here as well.
    OnPlayerDisconnected(clientId);
}

void MultiplayerSession::OnPlayerConnected(const PlayerInfo& record) {
    if (GetPlayerInfo(record->id())) return Report(Fault::DuplicatePlayer, "Ignored a second record of a player");
    m_players.push_back(record);
    const UNetwork* const network = m_network.Get();
    // The new player is already counted, so the one who takes the last place closes the session to
    // further players.
    if (isHost() && playerCount() >= kMaxPlayers) SetRefuseIncomingConnections(true);
    if (network != nullptr && record->id() == network->localClientId()) {
        m_onSessionConnected.Invoke(true, SessionTexts::kNone);
    }
    m_onPlayerConnectedEvent.Invoke(record);
}

void MultiplayerSession::OnPlayerDisconnected(const std::string_view clientId) {
    const auto found = std::find_if(m_players.begin(), m_players.end(),
                                    [clientId](const PlayerInfo& record) { return record->id() == clientId; });
    // An id that is not in the list raises no event, so a repeated notice for the same player does
    // nothing.
    if (found == m_players.end()) return;
    // This copy keeps the record alive for the listeners after erase has removed the list's own
    // reference.
    const PlayerInfo record = *found;
    m_players.erase(found);
    m_onPlayerDisconnectedEvent.Invoke(record);
    // A freed place is offered again only up to the waiting state; once the game has moved past
    // it, the session stays closed.
    if (isHost() && playerCount() < kMaxPlayers && m_networkGameInfo.state() <= NetworkGameState::WaitingPlayers) {
        SetRefuseIncomingConnections(false);
    }
}

bool MultiplayerSession::isHost() const {
    const UNetwork* const network = m_network.Get();
    return network != nullptr && network->isHost();
}

// A host that also plays is local and does not count; without a network the answer is false.
bool MultiplayerSession::isDedicatedServer() const {
    const UNetwork* const network = m_network.Get();
    return network != nullptr && network->isHost() && !network->isHostLocal();
}

double MultiplayerSession::Now() const {
    const UNetwork* const network = m_network.Get();
    // Unscaled time keeps the last-heard times independent of the game's time scale.
    return network == nullptr ? 0.0 : network->gameObject().world().time().unscaledTime;
}

// With indices 0, 1 and 3 taken the result is 2. A full list also gives 0, so the caller has to
// know that a place is free.
std::uint8_t MultiplayerSession::LowestFreeIndex() const {
    for (std::uint8_t index = 0; index < kMaxPlayers; ++index) {
        const bool taken = std::any_of(m_players.begin(), m_players.end(),
                                       [index](const PlayerInfo& record) { return record->playerIndex() == index; });
        if (!taken) return index;
    }
    return 0;
}

void MultiplayerSession::WriteServerLog(const std::string_view message) const {
    if (m_hostingGlue != nullptr) m_hostingGlue->WriteLog(message);
}

void MultiplayerSession::Report(const Fault fault, const std::string_view text) {
    const auto bit = static_cast<std::size_t>(fault);
    // Each kind of fault is logged once per session, so a peer that repeats it cannot flood the
    // log.
    if (m_reported.test(bit)) return;
    m_reported.set(bit);
    engine::Log::Warning(text);
}

void MultiplayerSession::BeginMessage(const MultiplayerSessionMessage kind) {
    // The buffer is shared by all messages, so leftovers of the previous one have to go before the
    // kind byte, which the receiver reads first.
    m_message.clear();
    BinaryWriter(m_message).WriteUInt8(static_cast<std::uint8_t>(kind));
}

void MultiplayerSession::Send(const bool reliable, const std::string_view destination) {
    // Once the network is gone the message is dropped silently.
    if (UNetwork* const network = m_network.Get()) {
        network->Send(SessionTexts::kSharedMessageId, m_message, reliable, destination);
    }
}
