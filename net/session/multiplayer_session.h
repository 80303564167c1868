#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "net/entity/i_network_entity.h"
#include "net/records/callback_list.h"
#include "net/records/network_game_info.h"
#include "net/records/network_player_data_flags.h"
#include "net/records/network_player_info.h"
#include "net/session/multiplayer_session_message.h"

class IHostingGlue;
class UNetwork;

namespace KxMultiplayer {
class BinaryReader;
}

// The state of one match on one peer: the player records (bots included), the game record and
// the session messages that turn a transport connection into a player of the match. A network
// entity of the transport it was made with; on a local host it also creates the local player
// and the bots. Main thread only.
class MultiplayerSession final : public KxMultiplayer::INetworkEntity {
public:
    using PlayerInfo = std::shared_ptr<NetworkPlayerInfo>;
    using SessionConnected = std::function<void(bool success, std::string_view message)>;

    // The flags a player update must hold to add an unknown player: id, name, board,
    // character, pickups and client session id.
    static constexpr NetworkPlayerDataFlags kFullPlayerData =
        NetworkPlayerDataFlags::ID | NetworkPlayerDataFlags::PlayerName | NetworkPlayerDataFlags::BoardType |
        NetworkPlayerDataFlags::CharacterType | NetworkPlayerDataFlags::EquippedPickups |
        NetworkPlayerDataFlags::ClientSessionId;
    static constexpr int kMaxPlayers = 3;

    // Joins the transport's listeners. A host session reports success at once.
    MultiplayerSession(UNetwork& network, SessionConnected onSessionConnected, std::string_view clientSessionId);
    ~MultiplayerSession() override;
    MultiplayerSession(const MultiplayerSession&) = delete;
    MultiplayerSession& operator=(const MultiplayerSession&) = delete;

    // INetworkEntity.
    std::string_view sharedMessageId() const override;
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    void OnNetworkConnected(std::string_view clientId) override;
    void OnNetworkDisconnected(std::string_view clientId) override;

    // Null once the transport is destroyed.
    UNetwork* network() const { return m_network.Get(); }
    int playerCount() const { return static_cast<int>(m_players.size()); }
    // The records in the order they joined.
    std::vector<PlayerInfo> playerList() const { return m_players; }
    // The same records without a copy, for per-frame readers.
    const std::vector<PlayerInfo>& players() const { return m_players; }
    PlayerInfo GetPlayerInfo(std::string_view id) const;
    // The record of the transport's local client, cached once found; none on a dedicated server.
    PlayerInfo localPlayerInfo();
    NetworkGameInfo& networkGameInfo() { return m_networkGameInfo; }
    const std::string& localClientSessionId() const { return m_localClientSessionId; }

    bool refuseIncomingConnections() const { return m_refuseIncomingConnections; }
    // On a dedicated server this also changes the hosting service's player-session creation
    // policy and writes it to the server log.
    void SetRefuseIncomingConnections(bool refuse);
    // The hosting service around a dedicated server; without one every connection request is
    // refused and nothing is written to a server log.
    void SetHostingGlue(IHostingGlue* glue) { m_hostingGlue = glue; }

    // Kind 4 from a host, 3 from a client.
    void SendPlayerInfo(const NetworkPlayerInfo& record, bool reliable, NetworkPlayerDataFlags flags,
                        std::string_view receiver);
    // Host only.
    void SendGameInfo(bool reliable, std::string_view receiver);
    void SendConnectionRequest(std::string_view clientSessionId);
    void SendConnectionAccepted(const PlayerInfo& record);
    void SendConnectionRefused(std::string_view id, std::string_view message);
    void SendClientDisconnected(std::string_view clientId);
    void OnConnectionRequest(const PlayerInfo& record);
    void OnPlayerConnected(const PlayerInfo& record);
    void OnPlayerDisconnected(std::string_view clientId);

    // The local player and a bot of a local host.
    void CreatePlayerLocal();
    void CreateIA();

    // True when every record's status equals `status` (exact) or is at least `status`; true for
    // an empty table.
    bool CheckAllPlayerStatus(NetworkPlayerStatus status, bool exactStatus) const;
    // Waits for the caller's component to start. Each tests once before its first pause and
    // then every `pollingDelay` seconds of game time; each ends when the session is gone.
    // After `timeOut` seconds every player that fails the test is refused on every poll; the
    // wait itself ends only when the test holds.
    engine::Routine WaitForAllPlayerStatus(NetworkPlayerStatus status, double timeOut, bool exactStatus,
                                           double pollingDelay);
    engine::Routine WaitForPlayerStatus(std::string id, NetworkPlayerStatus status, bool exactStatus,
                                        double pollingDelay);
    engine::Routine WaitForGameState(NetworkGameState state, bool exactStatus, double pollingDelay);

    CallbackList<bool, std::string_view>& OnSessionConnected() { return m_onSessionConnected; }
    CallbackList<const PlayerInfo&>& OnPlayerConnectedEvent() { return m_onPlayerConnectedEvent; }
    CallbackList<const PlayerInfo&>& OnPlayerDisconnectedEvent() { return m_onPlayerDisconnectedEvent; }
    CallbackList<const PlayerInfo&>& OnPlayerSessionInfoUpdatedEvent() { return m_onPlayerSessionInfoUpdatedEvent; }

private:
    // Bad input reported once per kind per session.
    enum class Fault {
        EmptyMessage,
        MalformedMessage,
        ForgedUpdate,
        NotFromHost,
        DuplicatePlayer,
        PartialRecord,
        MalformedGameRecord,
        Count,
    };

    bool isHost() const;
    bool isDedicatedServer() const;
    double Now() const;
    std::uint8_t LowestFreeIndex() const;
    void WriteServerLog(std::string_view message) const;
    void Report(Fault fault, std::string_view text);

    void HandleGameSessionInfo(std::span<const std::uint8_t> rest);
    void HandleConnectionRequested(std::string_view sender, std::span<const std::uint8_t> rest);
    void HandleRequestUpdate(std::string_view sender, KxMultiplayer::BinaryReader& reader,
                             std::span<const std::uint8_t> payload);
    void HandleUpdate(KxMultiplayer::BinaryReader& reader, std::span<const std::uint8_t> payload);
    // Reads an update into a known record with the flags it was written with. The id is the
    // record's key and stays; an update from a client also keeps the fields the host assigns.
    bool ReadUpdate(NetworkPlayerInfo& record, NetworkPlayerDataFlags flags, std::span<const std::uint8_t> bytes,
                    bool fromClient);
    void Send(bool reliable, std::string_view destination);
    void BeginMessage(MultiplayerSessionMessage kind);

    engine::Ref<UNetwork> m_network;
    std::vector<PlayerInfo> m_players;
    PlayerInfo m_localPlayerInfo;
    NetworkGameInfo m_networkGameInfo;
    std::string m_localClientSessionId;
    CallbackList<bool, std::string_view> m_onSessionConnected;
    CallbackList<const PlayerInfo&> m_onPlayerConnectedEvent;
    CallbackList<const PlayerInfo&> m_onPlayerDisconnectedEvent;
    CallbackList<const PlayerInfo&> m_onPlayerSessionInfoUpdatedEvent;
    bool m_refuseIncomingConnections = false;
    IHostingGlue* m_hostingGlue = nullptr;
    // Waits hold a weak copy and end once it expires.
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
    std::vector<std::uint8_t> m_message;
    std::bitset<static_cast<std::size_t>(Fault::Count)> m_reported;
};
