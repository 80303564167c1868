/*
 * Writes the flagged fields of a player record to bytes and reads them back, either strictly or
 * with defaults for what fails. The bytes hold neither the flags nor field tags, so both sides
 * must use the same flags, and SerializeTo and Read must list the fields in the same order.
 * Reading runs through one FieldReader, which pairs a field with a read function and a fallback
 * and remembers whether one failed. The public Deserialize forms and the constructor from bytes
 * all end in Read.
 */
#include "net/records/network_player_info.h"

#include <algorithm>
#include <optional>

#include "engine/core/world.h"
#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace {

using Flags = NetworkPlayerDataFlags;
using KxMultiplayer::BinaryReader;
using KxMultiplayer::BinaryWriter;

// The id and player name a safe read gives when theirs fail; the other text fields fall back to
// empty.
constexpr std::string_view kNotSet = "not_set";
// Marks a version that failed to read; the member's own initial value is 0.
constexpr std::int32_t kUnknownVersion = -1;
constexpr NetworkPlayerInfo::Pickups kEmptyPickups{};
constexpr NetworkPlayerInfo::Pickups kDefaultPickups{MultiplayerConsumableType::Mine, MultiplayerConsumableType::Mine,
                                                     MultiplayerConsumableType::Mine};

// Without a current world there is no clock, so a record made then counts as last heard at 0.
double CurrentUnscaledTime() {
    const engine::World* const world = engine::World::CurrentOrNull();
    return world == nullptr ? 0.0 : world->time().unscaledTime;
}

// The value argument is evaluated before the body runs, so ok() here already reflects the read
// that produced it.
template <class T>
std::optional<T> Checked(const BinaryReader& reader, T value) {
    return reader.ok() ? std::optional<T>(value) : std::nullopt;
}

std::optional<std::string_view> ReadText(BinaryReader& reader) { return Checked(reader, reader.ReadStringView()); }
std::optional<std::uint8_t> ReadByte(BinaryReader& reader) { return Checked(reader, reader.ReadUInt8()); }
std::optional<double> ReadTime(BinaryReader& reader) { return Checked(reader, reader.ReadDouble()); }
std::optional<float> ReadTimestamp(BinaryReader& reader) { return Checked(reader, reader.ReadFloat()); }
std::optional<std::int32_t> ReadVersion(BinaryReader& reader) { return Checked(reader, reader.ReadInt32()); }
std::optional<bool> ReadFlag(BinaryReader& reader) { return Checked(reader, reader.ReadBool()); }

// A byte above 12 fails just as missing data does, but it has been consumed, so in a safe read the
// next field still starts at the right place.
std::optional<NetworkPlayerStatus> ReadStatus(BinaryReader& reader) {
    const std::optional<std::uint8_t> value = ReadByte(reader);
    return value ? NetworkPlayerStatusFromByte(*value) : std::nullopt;
}

// Any byte from 0 to 255 is accepted. The writer keeps only the low 8 bits, so board 300 comes
// back as 44.
std::optional<BoardType> ReadBoard(BinaryReader& reader) {
    const std::optional<std::uint8_t> value = ReadByte(reader);
    return value ? std::optional(static_cast<BoardType>(*value)) : std::nullopt;
}

std::optional<CharacterType> ReadCharacter(BinaryReader& reader) {
    const std::optional<std::uint8_t> value = ReadByte(reader);
    return value ? std::optional(static_cast<CharacterType>(*value)) : std::nullopt;
}

// Reads the flagged fields of one record in bit order. A field that fails stops a plain read;
// a safe read gives it its default and goes on (once the data has ended, every later field
// fails as well).
class FieldReader {
public:
    FieldReader(const Flags flags, const std::span<const std::uint8_t> bytes, const bool safe)
        : m_flags(flags), m_reader(bytes), m_safe(safe) {}

    template <class Target, class ReadValue, class Fallback>
    bool Field(const Flags bit, Target& target, ReadValue read, const Fallback& fallback) {
        // An unflagged field has no bytes in the record: it keeps its value and counts as a
        // success so that the chain goes on.
        if (!HasFlags(m_flags, bit)) return true;
        const auto value = read(m_reader);
        // Tests the optional, not its content: a value read as false or 0 still counts as read.
        if (value) {
            target = *value;
            return true;
        }
        return Failed(target, fallback);
    }

    // The slots are replaced by a new array before their three bytes are read; a safe read
    // that fails on any slot leaves the default in all three.
    bool Pickups(NetworkPlayerInfo::Pickups& target) {
        if (!HasFlags(m_flags, Flags::EquippedPickups)) return true;
        target = kEmptyPickups;
        // Asks for no more than is left, so a plain read can still fill the leading slots from a
        // cut-off record. After an earlier failure the count is 0.
        const std::size_t available = std::min(m_reader.ok() ? m_reader.remaining() : 0, target.size());
        // Takes the slots' bytes before checking them, so an unknown pickup in the first slot does
        // not shift the next field of a safe read.
        const std::span<const std::uint8_t> bytes = m_reader.ReadBytes(available);
        // Marks the data as ended when a slot is missing.
        if (available < target.size()) m_reader.ReadBytes(target.size() - available);
        for (std::size_t slot = 0; slot < target.size(); ++slot) {
            const std::optional<MultiplayerConsumableType> value =
                slot < bytes.size() ? MultiplayerConsumableTypeFromByte(bytes[slot]) : std::nullopt;
            // With two valid bytes left, slots 0 and 1 are set and slot 2 fails: a safe read then
            // turns all three to Mine, a plain read leaves the third empty.
            if (!value) return Failed(target, kDefaultPickups);
            target[slot] = *value;
        }
        return true;
    }

    bool complete() const { return m_complete; }

private:
    // True means that reading may go on, not that the field was good; m_complete keeps the failure
    // for the final result.
    template <class Target, class Fallback>
    bool Failed(Target& target, const Fallback& fallback) {
        m_complete = false;
        if (!m_safe) return false;
        target = fallback;
        return true;
    }

    Flags m_flags;
    BinaryReader m_reader;
    bool m_safe;
    bool m_complete = true;
};

}  // namespace

// The other constructors below delegate here, so they take the current time as well; members not
// listed start with the values given in the class.
NetworkPlayerInfo::NetworkPlayerInfo(const std::string_view id, const std::string_view playerName,
                                     const BoardType boardType, const CharacterType characterType)
    : m_id(id),
      m_playerName(playerName),
      m_lastHeardFromTime(CurrentUnscaledTime()),
      m_boardType(boardType),
      m_characterType(characterType) {}

NetworkPlayerInfo::NetworkPlayerInfo(const std::string_view id, const std::string_view playerName,
                                     const BoardType boardType, const CharacterType characterType,
                                     const std::span<const MultiplayerConsumableType> pickups,
                                     const std::string_view customization)
    : NetworkPlayerInfo(id, playerName, boardType, characterType) {
    m_playerCustomizationSettings = customization;
    // The bound keeps the copy inside the three slots: five pickups copy three, two leave the last
    // slot empty.
    const std::size_t count = std::min(pickups.size(), kPickupSlots);
    std::copy_n(pickups.begin(), count, m_equippedPickups.begin());
}

NetworkPlayerInfo::NetworkPlayerInfo(const std::string_view id, const std::string_view playerName,
                                     const BoardType boardType, const CharacterType characterType,
                                     const MultiplayerConsumableType pickup, const std::string_view customization)
    : NetworkPlayerInfo(id, playerName, boardType, characterType) {
    m_playerCustomizationSettings = customization;
    m_equippedPickups.fill(pickup);
}

// Fields that fail hold their fallbacks afterwards, not the delegated constructor's values: empty
// bytes give the id "not_set", index 0 rather than 99, three mines and version -1.
NetworkPlayerInfo::NetworkPlayerInfo(const std::span<const std::uint8_t> bytes)
    : NetworkPlayerInfo({}, {}, BoardType{}, CharacterType{}) {
    DeserializeSafe(Flags::All103, bytes);
}

std::vector<std::uint8_t> NetworkPlayerInfo::Serialize(const Flags flags) const {
    std::vector<std::uint8_t> bytes;
    SerializeTo(flags, bytes);
    return bytes;
}

void NetworkPlayerInfo::SerializeTo(const Flags flags, std::vector<std::uint8_t>& out) const {
    BinaryWriter writer(out);
    if (HasFlags(flags, Flags::ID)) writer.WriteString(m_id);
    if (HasFlags(flags, Flags::PlayerName)) writer.WriteString(m_playerName);
    if (HasFlags(flags, Flags::PlayerIndex)) writer.WriteUInt8(m_playerIndex);
    if (HasFlags(flags, Flags::LastHeardFromTime)) writer.WriteDouble(m_lastHeardFromTime);
    if (HasFlags(flags, Flags::LastHeardFromDeltaTime)) writer.WriteDouble(m_lastHeardFromDeltaTime);
    if (HasFlags(flags, Flags::Status)) writer.WriteUInt8(static_cast<std::uint8_t>(m_status));
    if (HasFlags(flags, Flags::BoardType)) writer.WriteUInt8(static_cast<std::uint8_t>(m_boardType));
    if (HasFlags(flags, Flags::CharacterType)) writer.WriteUInt8(static_cast<std::uint8_t>(m_characterType));
    if (HasFlags(flags, Flags::EquippedPickups)) {
        // One byte per slot with no count before them; the reading side relies on the fixed number
        // of three.
        for (const MultiplayerConsumableType pickup : m_equippedPickups) {
            writer.WriteUInt8(static_cast<std::uint8_t>(pickup));
        }
    }
    if (HasFlags(flags, Flags::PlayerCustomization)) writer.WriteString(m_playerCustomizationSettings);
    if (HasFlags(flags, Flags::PlayerPosition)) writer.WriteUInt8(m_playerPosition);
    if (HasFlags(flags, Flags::GameStartTimeStamp)) writer.WriteFloat(m_gameStartTimestamp);
    if (HasFlags(flags, Flags::ClientSessionId)) writer.WriteString(m_clientSessionId);
    if (HasFlags(flags, Flags::Country)) writer.WriteString(m_country);
    if (HasFlags(flags, Flags::GameVersion)) writer.WriteInt32(m_gameVersion);
    if (HasFlags(flags, Flags::IsBot)) writer.WriteBool(m_isBot);
}

bool NetworkPlayerInfo::Deserialize(const Flags flags, const std::span<const std::uint8_t> bytes, const bool safe) {
    return safe ? DeserializeSafe(flags, bytes) : DeserializeUnsafe(flags, bytes);
}

bool NetworkPlayerInfo::Deserialize(const std::span<const std::uint8_t> bytes, const bool safe) {
    return Deserialize(Flags::All103, bytes, safe);
}

bool NetworkPlayerInfo::DeserializeSafe(const Flags flags, const std::span<const std::uint8_t> bytes) {
    return Read(flags, bytes, true);
}

bool NetworkPlayerInfo::DeserializeUnsafe(const Flags flags, const std::span<const std::uint8_t> bytes) {
    return Read(flags, bytes, false);
}

bool NetworkPlayerInfo::Read(const Flags flags, const std::span<const std::uint8_t> bytes, const bool safe) {
    FieldReader fields(flags, bytes, safe);
    // The && chain reads from left to right and stops at the first false. In a safe read no step
    // gives false, so the chain runs to its end.
    const bool read = fields.Field(Flags::ID, m_id, ReadText, kNotSet) &&
                      fields.Field(Flags::PlayerName, m_playerName, ReadText, kNotSet) &&
                      fields.Field(Flags::PlayerIndex, m_playerIndex, ReadByte, std::uint8_t{0}) &&
                      fields.Field(Flags::LastHeardFromTime, m_lastHeardFromTime, ReadTime, 0.0) &&
                      fields.Field(Flags::LastHeardFromDeltaTime, m_lastHeardFromDeltaTime, ReadTime, 0.0) &&
                      fields.Field(Flags::Status, m_status, ReadStatus, NetworkPlayerStatus::Connecting) &&
                      fields.Field(Flags::BoardType, m_boardType, ReadBoard, BoardType{}) &&
                      fields.Field(Flags::CharacterType, m_characterType, ReadCharacter, CharacterType{}) &&
                      fields.Pickups(m_equippedPickups) &&
                      fields.Field(Flags::PlayerCustomization, m_playerCustomizationSettings, ReadText,
                                   std::string_view{}) &&
                      fields.Field(Flags::PlayerPosition, m_playerPosition, ReadByte, std::uint8_t{0}) &&
                      fields.Field(Flags::GameStartTimeStamp, m_gameStartTimestamp, ReadTimestamp, 0.0f) &&
                      fields.Field(Flags::ClientSessionId, m_clientSessionId, ReadText, std::string_view{}) &&
                      fields.Field(Flags::Country, m_country, ReadText, std::string_view{}) &&
                      fields.Field(Flags::GameVersion, m_gameVersion, ReadVersion, kUnknownVersion) &&
                      fields.Field(Flags::IsBot, m_isBot, ReadFlag, false);
    // A safe read gets here with read true even after fallbacks, so complete() is what reports
    // them. Bytes left over after the last flagged field do not affect the result.
    return read && fields.complete();
}

bool NetworkPlayerInfo::Equals(const NetworkPlayerInfo* const left, const NetworkPlayerInfo* const right) {
    // Two nulls compare equal; a single null gives false and is never dereferenced.
    if (left == nullptr || right == nullptr) return left == right;
    return left->Equals(*right);
}

void NetworkPlayerInfo::SetLastHeardFromTime(const double time) {
    // Must come before the next line, which overwrites the earlier time: 10.0 followed by 12.5
    // gives a delta of 2.5.
    m_lastHeardFromDeltaTime = time - m_lastHeardFromTime;
    m_lastHeardFromTime = time;
}
