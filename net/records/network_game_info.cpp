/*
 * Writes a match record as bytes, reads it back and announces state changes. The fields carry no
 * tags, so SerializeTo and Deserialize must keep one order: state, map name, start time stamp,
 * fleet id, collision.
 */
#include "net/records/network_game_info.h"

#include <optional>

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

void NetworkGameInfo::SetState(const NetworkGameState state) {
    m_state = state;
    // Compares with the last announced state, so on a new record SetState(Initializing) calls
    // nobody.
    if (m_state == m_lastState) return;
    m_OnNetworkGameStateChanged.Invoke(m_state);
    // A callback may have changed the state again; that value is the one announced last.
    m_lastState = m_state;
}

std::vector<std::uint8_t> NetworkGameInfo::Serialize() const {
    std::vector<std::uint8_t> bytes;
    SerializeTo(bytes);
    return bytes;
}

void NetworkGameInfo::SerializeTo(std::vector<std::uint8_t>& out) const {
    KxMultiplayer::BinaryWriter writer(out);
    writer.WriteUInt8(static_cast<std::uint8_t>(m_state));
    writer.WriteString(m_mapName);
    writer.WriteFloat(m_serverGameStartTimestamp);
    writer.WriteString(m_fleetId);
    writer.WriteBool(m_playerCollisionEnabled);
}

bool NetworkGameInfo::Deserialize(const std::span<const std::uint8_t> bytes) {
    KxMultiplayer::BinaryReader reader(bytes);
    const std::optional<NetworkGameState> state = NetworkGameStateFromByte(reader.ReadUInt8());
    const std::string_view mapName = reader.ReadStringView();
    const float timestamp = reader.ReadFloat();
    const std::string_view fleetId = reader.ReadStringView();
    const bool collision = reader.ReadBool();
    // One check after all five reads covers a short record as well as a state byte above 6; no
    // member has been written by then.
    if (!reader.ok() || !state) return false;

    SetState(*state);
    m_mapName = mapName;
    m_serverGameStartTimestamp = timestamp;
    m_fleetId = fleetId;
    m_playerCollisionEnabled = collision;
    return true;
}
