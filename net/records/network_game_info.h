#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/callback_list.h"
#include "net/records/network_game_state.h"

// The record of one match: its state, the race map, the hosting fleet, the server's start time
// stamp and whether runners collide. Setting the state (directly or by reading a record) calls
// the change callbacks only when it differs from the last state they were called for.
class NetworkGameInfo {
public:
    NetworkGameState state() const { return m_state; }
    void SetState(NetworkGameState state);
    CallbackList<NetworkGameState>& OnNetworkGameStateChanged() { return m_OnNetworkGameStateChanged; }

    const std::string& mapName() const { return m_mapName; }
    void SetMapName(std::string_view name) { m_mapName = name; }
    const std::string& fleetId() const { return m_fleetId; }
    void SetFleetId(std::string_view fleetId) { m_fleetId = fleetId; }
    float serverGameStartTimestamp() const { return m_serverGameStartTimestamp; }
    void SetServerGameStartTimestamp(float timestamp) { m_serverGameStartTimestamp = timestamp; }
    bool playerCollisionEnabled() const { return m_playerCollisionEnabled; }
    void SetPlayerCollisionEnabled(bool enabled) { m_playerCollisionEnabled = enabled; }

    std::vector<std::uint8_t> Serialize() const;
    void SerializeTo(std::vector<std::uint8_t>& out) const;
    // Applies the state first (its callbacks run before the other fields change), then the
    // other fields. Bytes that do not hold a whole record change nothing and give false.
    bool Deserialize(std::span<const std::uint8_t> bytes);

private:
    NetworkGameState m_lastState = NetworkGameState::Initializing;
    NetworkGameState m_state = NetworkGameState::Initializing;
    CallbackList<NetworkGameState> m_OnNetworkGameStateChanged;
    std::string m_mapName;
    std::string m_fleetId;
    float m_serverGameStartTimestamp = 0.0f;
    bool m_playerCollisionEnabled = false;
};
