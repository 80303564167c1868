#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/multiplayer_consumable_type.h"
#include "net/records/network_player_data_flags.h"
#include "net/records/network_player_status.h"

// One player of a match, bots included. On the wire a record is a selection of its fields,
// chosen by a flag set that the carrying message states, written in increasing bit order.
class NetworkPlayerInfo {
public:
    static constexpr std::size_t kPickupSlots = 3;
    static constexpr std::uint8_t kUnassignedIndex = 99;
    using Pickups = std::array<MultiplayerConsumableType, kPickupSlots>;

    // Index 99, status Connecting, last heard now (unscaled game time of the current world),
    // empty pickup slots, version 0; callers fill in the rest.
    NetworkPlayerInfo(std::string_view id, std::string_view playerName, BoardType boardType,
                      CharacterType characterType);
    // The first three pickups fill the slots (fewer when there are fewer).
    NetworkPlayerInfo(std::string_view id, std::string_view playerName, BoardType boardType,
                      CharacterType characterType, std::span<const MultiplayerConsumableType> pickups,
                      std::string_view customization);
    // The same pickup in all three slots.
    NetworkPlayerInfo(std::string_view id, std::string_view playerName, BoardType boardType,
                      CharacterType characterType, MultiplayerConsumableType pickup, std::string_view customization);
    // Every field read with the safe reader.
    explicit NetworkPlayerInfo(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> Serialize(NetworkPlayerDataFlags flags) const;
    // Appends the flagged fields to `out`.
    void SerializeTo(NetworkPlayerDataFlags flags, std::vector<std::uint8_t>& out) const;

    // The safe reader when `safe`, else the plain one; the result is theirs.
    bool Deserialize(NetworkPlayerDataFlags flags, std::span<const std::uint8_t> bytes, bool safe);
    bool Deserialize(std::span<const std::uint8_t> bytes, bool safe);
    // Reads every flagged field; one that fails (data ended or malformed) takes its default and
    // reading goes on. False when any field took its default.
    bool DeserializeSafe(NetworkPlayerDataFlags flags, std::span<const std::uint8_t> bytes);
    // Reads the flagged fields until one fails; false then, and the fields read so far keep
    // their new values.
    bool DeserializeUnsafe(NetworkPlayerDataFlags flags, std::span<const std::uint8_t> bytes);

    // Records are the same player when their ids are equal; two absent records are equal too.
    bool Equals(const NetworkPlayerInfo& other) const { return m_id == other.m_id; }
    static bool Equals(const NetworkPlayerInfo* left, const NetworkPlayerInfo* right);

    const std::string& id() const { return m_id; }
    void SetId(std::string_view id) { m_id = id; }
    const std::string& playerName() const { return m_playerName; }
    void SetPlayerName(std::string_view name) { m_playerName = name; }
    std::uint8_t playerIndex() const { return m_playerIndex; }
    void SetPlayerIndex(std::uint8_t index) { m_playerIndex = index; }
    NetworkPlayerStatus status() const { return m_status; }
    void SetStatus(NetworkPlayerStatus status) { m_status = status; }
    double lastHeardFromTime() const { return m_lastHeardFromTime; }
    // Also sets the delta to the new time minus the previous one.
    void SetLastHeardFromTime(double time);
    double lastHeardFromDeltaTime() const { return m_lastHeardFromDeltaTime; }
    void SetLastHeardFromDeltaTime(double delta) { m_lastHeardFromDeltaTime = delta; }
    BoardType boardType() const { return m_boardType; }
    void SetBoardType(BoardType board) { m_boardType = board; }
    CharacterType characterType() const { return m_characterType; }
    void SetCharacterType(CharacterType character) { m_characterType = character; }
    const Pickups& equippedPickups() const { return m_equippedPickups; }
    void SetEquippedPickups(const Pickups& pickups) { m_equippedPickups = pickups; }
    const std::string& playerCustomizationSettings() const { return m_playerCustomizationSettings; }
    void SetPlayerCustomizationSettings(std::string_view settings) { m_playerCustomizationSettings = settings; }
    std::uint8_t playerPosition() const { return m_playerPosition; }
    void SetPlayerPosition(std::uint8_t position) { m_playerPosition = position; }
    float gameStartTimestamp() const { return m_gameStartTimestamp; }
    void SetGameStartTimestamp(float timestamp) { m_gameStartTimestamp = timestamp; }
    const std::string& clientSessionId() const { return m_clientSessionId; }
    void SetClientSessionId(std::string_view id) { m_clientSessionId = id; }
    const std::string& country() const { return m_country; }
    void SetCountry(std::string_view country) { m_country = country; }
    std::int32_t gameVersion() const { return m_gameVersion; }
    void SetGameVersion(std::int32_t version) { m_gameVersion = version; }
    bool isBot() const { return m_isBot; }
    void SetIsBot(bool isBot) { m_isBot = isBot; }

private:
    bool Read(NetworkPlayerDataFlags flags, std::span<const std::uint8_t> bytes, bool safe);

    std::string m_id;
    std::string m_playerName;
    std::uint8_t m_playerIndex = kUnassignedIndex;
    NetworkPlayerStatus m_status = NetworkPlayerStatus::Connecting;
    double m_lastHeardFromTime = 0.0;
    double m_lastHeardFromDeltaTime = 0.0;
    BoardType m_boardType{};
    CharacterType m_characterType{};
    Pickups m_equippedPickups{};
    std::string m_playerCustomizationSettings;
    std::uint8_t m_playerPosition = 0;
    float m_gameStartTimestamp = 0.0f;
    std::string m_clientSessionId;
    std::string m_country;
    std::int32_t m_gameVersion = 0;
    bool m_isBot = false;
};
