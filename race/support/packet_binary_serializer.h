#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A keyed packet: named byte values, written and read as one buffer.
//
// Wire form (little-endian): u16 entry count, then per entry the key (7-bit-group byte length,
// UTF-8 bytes), a u16 value length and the value bytes, in insertion order. Typed values are
// stored as bool 1 byte (0 or 1), int 4 bytes, float 4 bytes (IEEE single), string a 7-bit-group
// length and UTF-8 bytes.
//
// The u16 fields bound a packet: a value over 65,535 bytes, or a new key once 65,535 entries are
// held, is refused (logged, false) instead of wrapping on the wire. Deserialize keeps nothing
// from a packet it cannot read whole.
class PacketBinarySerializer {
public:
    static constexpr std::size_t kMaxEntries = 0xFFFF;
    static constexpr std::size_t kMaxValueBytes = 0xFFFF;

    using Entry = std::pair<std::string, std::vector<std::uint8_t>>;

    // Store the encoded value under key, replacing any previous value; false when refused.
    bool Write(std::string_view key, bool value);
    bool Write(std::string_view key, std::int32_t value);
    bool Write(std::string_view key, float value);
    bool Write(std::string_view key, std::string_view value);
    bool Write(std::string_view key, const char* value) { return Write(key, std::string_view(value)); }
    bool Write(std::string_view key, std::span<const std::uint8_t> bytes);

    // The stored bytes, or none when the key is absent.
    std::optional<std::span<const std::uint8_t>> Read(std::string_view key) const;
    bool Exists(std::string_view key) const { return Find(key) != nullptr; }
    // The decoded value, or the default when the key is absent or its bytes do not hold one.
    std::int32_t ReadInt32(std::string_view key, std::int32_t defaultValue) const;
    std::string ReadString(std::string_view key, std::string_view defaultValue) const;
    float ReadFloat(std::string_view key, float defaultValue) const;
    bool ReadBool(std::string_view key, bool defaultValue) const;

    // True when the key was there.
    bool Delete(std::string_view key);
    void Clear();

    const std::vector<Entry>& messages() const { return m_messages; }

    std::vector<std::uint8_t> Serialize() const;
    // Reads one packet and stores every entry (a key read twice keeps its last value). On a
    // truncated or malformed packet nothing is stored and the result is false. Bytes after the
    // packet's last entry are not read.
    bool Deserialize(std::span<const std::uint8_t> packet);

private:
    const Entry* Find(std::string_view key) const;
    bool Store(std::string_view key, std::vector<std::uint8_t> bytes);

    // The entries in insertion order, and each key's place among them.
    std::vector<Entry> m_messages;
    std::map<std::string, std::size_t, std::less<>> m_index;
};
