/*
 * Keeps named byte values in a vector, for their order, and a map from key to vector place, for
 * lookup. The Write overloads turn a value into bytes and pass through Store, which enforces the
 * size limits and keeps vector and map in step; the typed reads go through Read and Find and
 * decode on demand. No type is recorded with a value, so reader and writer must agree on it.
 * Serialize walks the vector, and Deserialize parses a whole packet before it touches the held
 * entries.
 */
#include "race/support/packet_binary_serializer.h"

#include "engine/core/log.h"
#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"

namespace {

constexpr std::string_view kValueTooLong = "PacketBinarySerializer: value over 65535 bytes refused for key ";
constexpr std::string_view kTooManyEntries = "PacketBinarySerializer: packet full (65535 entries), key refused: ";

template <class T>
std::vector<std::uint8_t> Encode(const T value) {
    std::vector<std::uint8_t> bytes;
    engine::ByteWriter(bytes).Put(value);
    return bytes;
}

// The value when the bytes hold exactly one T.
template <class T>
std::optional<T> Decode(const std::span<const std::uint8_t> bytes) {
    // Bytes left over fail just like missing ones: an int32 needs exactly four, so three or five
    // give none.
    engine::ByteReader reader(bytes);
    const std::optional<T> value = reader.Get<T>();
    if (!value || reader.remaining() != 0) return std::nullopt;
    return value;
}

}  // namespace

bool PacketBinarySerializer::Write(const std::string_view key, const bool value) {
    return Store(key, {static_cast<std::uint8_t>(value ? 1 : 0)});
}

bool PacketBinarySerializer::Write(const std::string_view key, const std::int32_t value) { return Store(key, Encode(value)); }

bool PacketBinarySerializer::Write(const std::string_view key, const float value) { return Store(key, Encode(value)); }

bool PacketBinarySerializer::Write(const std::string_view key, const std::string_view value) {
    std::vector<std::uint8_t> bytes;
    // The length prefix counts towards the value limit. A text of 65,532 bytes takes three prefix
    // bytes and just fits; one byte more is refused.
    engine::ByteWriter(bytes).String(value);
    return Store(key, std::move(bytes));
}

bool PacketBinarySerializer::Write(const std::string_view key, const std::span<const std::uint8_t> bytes) {
    return Store(key, {bytes.begin(), bytes.end()});
}

bool PacketBinarySerializer::Store(const std::string_view key, std::vector<std::uint8_t> bytes) {
    // Checked before the lookup, so a refused value leaves the key's earlier value in place.
    if (bytes.size() > kMaxValueBytes) {
        engine::Log::Error(std::string(kValueTooLong) + std::string(key));
        return false;
    }
    if (const auto held = m_index.find(key); held != m_index.end()) {
        // Overwriting keeps the entry's place in the order and adds none, so it works even when
        // the packet is full.
        m_messages[held->second].second = std::move(bytes);
        return true;
    }
    if (m_messages.size() >= kMaxEntries) {
        engine::Log::Error(std::string(kTooManyEntries) + std::string(key));
        return false;
    }
    // The size before the append is the new entry's place: 0 for the first. Swapping this line
    // with the next would put each index one too far.
    m_index.emplace(std::string(key), m_messages.size());
    m_messages.emplace_back(std::string(key), std::move(bytes));
    return true;
}

const PacketBinarySerializer::Entry* PacketBinarySerializer::Find(const std::string_view key) const {
    const auto held = m_index.find(key);
    // The pointer leads into the vector, as does the span that Read returns. Use it before the
    // next write, Delete, Clear or Deserialize, which may move or remove the entry.
    return held == m_index.end() ? nullptr : &m_messages[held->second];
}

std::optional<std::span<const std::uint8_t>> PacketBinarySerializer::Read(const std::string_view key) const {
    const Entry* const entry = Find(key);
    if (!entry) return std::nullopt;
    return std::span<const std::uint8_t>(entry->second);
}

std::int32_t PacketBinarySerializer::ReadInt32(const std::string_view key, const std::int32_t defaultValue) const {
    const auto bytes = Read(key);
    return bytes ? Decode<std::int32_t>(*bytes).value_or(defaultValue) : defaultValue;
}

float PacketBinarySerializer::ReadFloat(const std::string_view key, const float defaultValue) const {
    const auto bytes = Read(key);
    return bytes ? Decode<float>(*bytes).value_or(defaultValue) : defaultValue;
}

bool PacketBinarySerializer::ReadBool(const std::string_view key, const bool defaultValue) const {
    const auto bytes = Read(key);
    if (!bytes || bytes->size() != 1) return defaultValue;
    // Any non-zero byte reads as true, though Write stores only 0 or 1.
    return bytes->front() != 0;
}

std::string PacketBinarySerializer::ReadString(const std::string_view key, const std::string_view defaultValue) const {
    const auto bytes = Read(key);
    if (!bytes) return std::string(defaultValue);
    engine::ByteReader reader(*bytes);
    std::optional<std::string> text = reader.String();
    if (!text || reader.remaining() != 0) return std::string(defaultValue);
    return std::move(*text);
}

bool PacketBinarySerializer::Delete(const std::string_view key) {
    const auto held = m_index.find(key);
    if (held == m_index.end()) return false;
    // Copied out first, because erasing the map entry ends the iterator.
    const std::size_t place = held->second;
    m_index.erase(held);
    m_messages.erase(m_messages.begin() + static_cast<std::ptrdiff_t>(place));
    // Entries behind the gap move up by one. With a, b, c at 0, 1, 2, deleting b leaves c at 1,
    // and its index must follow.
    for (auto& [name, index] : m_index) {
        if (index > place) --index;
    }
    return true;
}

void PacketBinarySerializer::Clear() {
    m_messages.clear();
    m_index.clear();
}

std::vector<std::uint8_t> PacketBinarySerializer::Serialize() const {
    std::vector<std::uint8_t> packet;
    engine::ByteWriter writer(packet);
    // Neither this cast nor the one on the value size can wrap, because Store holds both to
    // 65,535. A lone entry "a" = true takes 7 bytes: 2 for the count, 2 for the key, 2 for the
    // length and 1 for the value.
    writer.Put(static_cast<std::uint16_t>(m_messages.size()));
    for (const auto& [key, value] : m_messages) {
        writer.String(key);
        writer.Put(static_cast<std::uint16_t>(value.size()));
        writer.Bytes(value);
    }
    return packet;
}

bool PacketBinarySerializer::Deserialize(const std::span<const std::uint8_t> packet) {
    engine::ByteReader reader(packet);
    const std::optional<std::uint16_t> count = reader.Get<std::uint16_t>();
    if (!count) return false;
    std::vector<Entry> entries;
    for (std::uint16_t i = 0; i < *count; ++i) {
        std::optional<std::string> key = reader.String();
        // A failed read turns the later ones into none, so the single test of value covers key,
        // length and bytes.
        const std::optional<std::uint16_t> length = key ? reader.Get<std::uint16_t>() : std::nullopt;
        const auto value = length ? reader.Bytes(*length) : std::nullopt;
        if (!value) return false;
        entries.emplace_back(std::move(*key), std::vector<std::uint8_t>(value->begin(), value->end()));
    }
    // Entries are stored into a copy that replaces this packet only at the end, so a refusal
    // halfway changes nothing here. Keys already held stay unless the packet brings the same key.
    PacketBinarySerializer merged = *this;
    for (Entry& entry : entries) {
        if (!merged.Store(entry.first, std::move(entry.second))) return false;
    }
    *this = std::move(merged);
    return true;
}
