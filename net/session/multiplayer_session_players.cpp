// The session's players: connection requests and their answers, and the local host's own
// players.
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/globals.h"
#include "net/codec/binary_writer.h"
#include "net/session/bot_nicknames.h"
#include "net/session/bot_profile.h"
#include "net/session/i_hosting_glue.h"
#include "net/session/i_local_player_data.h"
#include "net/session/multiplayer_session.h"
#include "net/session/session_texts.h"
#include "net/transport/unetwork.h"

namespace {

using Flags = NetworkPlayerDataFlags;

// Joins the character's type name and a fixed suffix, which gives each character its own saved
// customization entry.
std::string CustomizationKey(const CharacterType character) {
    return std::string(CharacterTypeName(character)) + std::string(SessionTexts::kCustomizationKeySuffix);
}

// The local player's reader the game installed; none (logged) when there is none.
const ILocalPlayerData* InstalledLocalPlayerData(const std::string_view caller) {
    // A null result is logged under the caller's name, and both callers then return without
    // sending anything.
    const ILocalPlayerData* const local = engine::Services().Find<ILocalPlayerData>();
    if (local == nullptr) engine::Log::Error(std::string(caller) + ": no local player data is installed");
    return local;
}

}  // namespace

void MultiplayerSession::SendConnectionRequest(const std::string_view clientSessionId) {
    UNetwork* const network = m_network.Get();
    const ILocalPlayerData* const installed = InstalledLocalPlayerData("SendConnectionRequest");
    // Both lookups run before this test, so absent player data is logged even when the transport
    // is already gone.
    if (network == nullptr || installed == nullptr) return;
    const ILocalPlayerData& local = *installed;
    const CharacterType character = local.selectedCharacter();
    // The preference saved for the selected character, with that character's template passed as
    // the default.
    const std::string customization =
        FilePlayerPrefs::GetString(CustomizationKey(character), local.customizationTemplate(character));
    // The record is keyed by the transport's local client id, the same id the request is addressed
    // to below.
    NetworkPlayerInfo record(network->localClientId(), Configuration::nicknameUser(), local.selectedBoard(),
                             character, local.equippedPickups(), customization);
    record.SetClientSessionId(clientSessionId);
    record.SetCountry(local.country(SessionTexts::kDefaultCountry));
    record.SetGameVersion(Globals::MULTIPLAYER_LOCAL_VERSION);

    // The kind byte has to lead the message, so this comes before the record is serialized into
    // the shared m_message buffer that Send transmits.
    BeginMessage(MultiplayerSessionMessage::ConnectionRequested);
    record.SerializeTo(Flags::All103, m_message);
    // Addressed to itself: the host handles it, and the copy it relays back is ignored here.
    Send(true, network->localClientId());
}

// Decides on one request and answers it either way. The conditional stops early: while connections
// are refused, or with no hosting service, AcceptPlayerSession is not called, so no player session
// is accepted there for a player who is then turned away.
void MultiplayerSession::OnConnectionRequest(const PlayerInfo& record) {
    const platform::HostingOutcome outcome =
        m_refuseIncomingConnections || m_hostingGlue == nullptr
            ? platform::HostingOutcome::Error({})
            : m_hostingGlue->AcceptPlayerSession(record->clientSessionId());
    if (!outcome.success) {
        // Those early refusals carry an empty error, which is replaced by kNotSet in both the
        // answer and the log. The view may point into outcome, which lives until the return.
        const std::string_view error = outcome.error.empty() ? SessionTexts::kNotSet : std::string_view(outcome.error);
        SendConnectionRefused(record->id(), error);
        WriteServerLog(
            engine::FormatText(SessionTexts::kPlayerRefused, {record->playerName(), record->clientSessionId(), error}));
        return;
    }
    // Assigned only after acceptance, so a refused request gets no index, and before
    // SendConnectionAccepted, so the record handed over already carries it.
    record->SetPlayerIndex(LowestFreeIndex());
    WriteServerLog(engine::FormatText(SessionTexts::kPlayerAccepted, {record->playerName(), record->clientSessionId()}));
    SendConnectionAccepted(record);
}

// Builds the record directly and passes it to SendConnectionAccepted. It does not go through
// OnConnectionRequest, so neither the refusal flag nor the hosting service has a say.
void MultiplayerSession::CreatePlayerLocal() {
    const ILocalPlayerData* const installed = InstalledLocalPlayerData("CreatePlayerLocal");
    if (installed == nullptr) return;
    const ILocalPlayerData& local = *installed;
    const CharacterType character = local.selectedCharacter();
    auto record = std::make_shared<NetworkPlayerInfo>(SessionTexts::kPlayerLocal, Configuration::nicknameUser(),
                                                      local.selectedBoard(), character, local.equippedPickups(),
                                                      local.currentCustomization(character));
    // The same constant serves as both the player id and the client session id, since no transport
    // client stands behind this record.
    record->SetClientSessionId(SessionTexts::kPlayerLocal);
    record->SetStatus(NetworkPlayerStatus::Initialized);
    record->SetGameVersion(Globals::MULTIPLAYER_LOCAL_VERSION);
    record->SetCountry(local.country(SessionTexts::kDefaultCountry));
    record->SetPlayerIndex(LowestFreeIndex());
    SendConnectionAccepted(record);
}

// Adds one bot per call, taking the same direct route as CreatePlayerLocal with a drawn profile in
// place of the installed player data.
void MultiplayerSession::CreateIA() {
    const UNetwork* const network = m_network.Get();
    // A missing transport or table is not an error here: the nickname list is then empty and the
    // bot is still created.
    const BotNicknames* const table =
        network == nullptr ? nullptr
                           : network->gameObject().world().resources().Load<BotNicknames>(BotNicknames::kResourcePath);
    const std::span<const std::string> nicknames =
        table == nullptr ? std::span<const std::string>{} : std::span<const std::string>(table->nicknames());

    // The id is the key by which records are found, so it is drawn again until no present player
    // has it. Only the id changes; the rest of the profile stays. The name is chosen after the
    // loop because it may be a view of that id.
    BotProfile profile = BotProfile::Draw(nicknames);
    while (GetPlayerInfo(profile.id)) profile.id = BotProfile::DrawId();
    // Without the table the bot is shown under its id.
    const std::string_view name = profile.nickname.empty() ? std::string_view(profile.id) : profile.nickname;

    auto record = std::make_shared<NetworkPlayerInfo>(profile.id, name, profile.board, profile.character,
                                                      profile.pickups, profile.customization);
    // Every bot gets this same client session id, so bots can be told apart by their player id but
    // not by this field.
    record->SetClientSessionId(SessionTexts::kBot);
    record->SetCountry(profile.country);
    record->SetStatus(NetworkPlayerStatus::Initialized);
    record->SetGameVersion(Globals::MULTIPLAYER_LOCAL_VERSION);
    record->SetIsBot(true);
    // As with the other players, the index is set last, just before the record is handed over, so
    // it reflects the players present at that moment.
    record->SetPlayerIndex(LowestFreeIndex());
    SendConnectionAccepted(record);
}
