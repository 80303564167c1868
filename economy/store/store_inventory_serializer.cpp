/*
 * Packs the product and currency records into one byte array and merges such an array back into
 * the maps. Writing first adds up the exact size, then writes products followed by currencies;
 * reading runs one RecordReader over both groups, so the position and the first error carry over
 * from one to the other. Nothing in the bytes marks where a group begins, so the order of the
 * groups and the layout in RecordsSize, WriteRecords and ReadRecords must change together.
 */
#include "economy/store/store_inventory_serializer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/store/utf8_text.h"
#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"

namespace KxLib::Store {

namespace {

constexpr std::size_t kInt32Size = 4;

// The length prefix takes one byte per 7 bits of the length and at least one. A text of 127 bytes
// needs 1 + 127 = 128, one of 200 bytes needs 2 + 200 = 202, and an empty one needs 1.
std::size_t StringSize(const std::string_view text) {
    std::size_t groups = 1;
    for (std::size_t rest = text.size() >> 7; rest != 0; rest >>= 7) ++groups;
    return groups + text.size();
}

// One record "a" with Stock = "5" comes to 4 for the record count, 2 + 4 for the id and entry
// count, and 6 + 2 for the pair: 18 bytes.
std::size_t RecordsSize(const RecordMap& records) {
    std::size_t size = kInt32Size;
    for (const auto& [id, map] : records) {
        size += StringSize(id) + kInt32Size;
        for (const auto& [key, value] : map) size += StringSize(key) + StringSize(value);
    }
    return size;
}

void WriteRecords(engine::ByteWriter& writer, const RecordMap& records) {
    writer.Put(static_cast<std::int32_t>(records.size()));
    for (const auto& [id, map] : records) {
        writer.String(id);
        writer.Put(static_cast<std::int32_t>(map.size()));
        for (const auto& [key, value] : map) {
            writer.String(key);
            writer.String(value);
        }
    }
}

// Reads the snapshot's records from checked bytes, noting why it stopped. A count reserves no
// more than the bytes can hold; a record they do not hold fails when they run out.
class RecordReader {
public:
    explicit RecordReader(const std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // Each record is stored once complete.
    bool ReadRecords(RecordMap& records) {
        const std::optional<std::int32_t> recordCount = m_bytes.Get<std::int32_t>();
        if (!recordCount) return Fail(kCutShort);
        // A negative count must not reach the cast, where it would turn into a huge unsigned
        // number. The loop below simply does not run for it.
        if (*recordCount > 0) {
            const auto count = static_cast<std::size_t>(*recordCount);
            // With 13 bytes left and at least 5 per record, room for no more than 2 further
            // records is reserved, even if the count claims a million.
            records.Reserve(records.size() + std::min(count, m_bytes.remaining() / kMinRecordSize));
        }
        for (std::int32_t record = 0; record < *recordCount; ++record) {
            std::optional<std::string> id = ReadText();
            const std::optional<std::int32_t> entryCount = m_bytes.Get<std::int32_t>();
            // If ReadText has already noted a negative length, that reason is kept, because Fail
            // does not overwrite an earlier one.
            if (!id || !entryCount) return Fail(kCutShort);
            m_pairs.clear();
            for (std::int32_t entry = 0; entry < *entryCount; ++entry) {
                std::optional<std::string> key = ReadText();
                std::optional<std::string> value = ReadText();
                if (!key || !value) return Fail(kCutShort);
                m_pairs.emplace_back(std::move(*key), std::move(*value));
            }
            // Reached only after all entries were read, so input that breaks off midway leaves the
            // earlier map of this id as it was.
            records.Set(std::move(*id), EntryMap::FromPairs(m_pairs));
        }
        return true;
    }

    const std::string& error() const { return m_error; }

private:
    static constexpr std::string_view kCutShort = "bytes end inside a record or a string length is malformed";
    static constexpr std::string_view kNegativeLength = "a string length is negative";
    // An id of one length byte and an entry count.
    static constexpr std::size_t kMinRecordSize = 1 + kInt32Size;

    // Lengths are signed 32-bit values; one with the top bit set is refused before anything
    // is read for it.
    std::optional<std::string> ReadText() {
        const std::optional<std::uint32_t> length = m_bytes.VarUInt();
        // No reason is noted here or for missing bytes below; the caller's Fail supplies it.
        if (!length) return std::nullopt;
        if (*length > 0x7FFFFFFFU) {
            Fail(kNegativeLength);
            return std::nullopt;
        }
        const std::optional<std::span<const std::uint8_t>> bytes = m_bytes.Bytes(*length);
        if (!bytes) return std::nullopt;
        // Ill-formed bytes are replaced, not refused, so a text can grow: a lone 0xFF becomes the
        // three bytes of U+FFFD. Writing the records again may then give different bytes.
        return Utf8Text::Decode(*bytes);
    }

    // The first reason stays.
    bool Fail(const std::string_view reason) {
        if (m_error.empty()) m_error = reason;
        return false;
    }

    engine::ByteReader m_bytes;
    std::vector<EntryMap::Entry> m_pairs;  // one record's pairs, reused
    std::string m_error;
};

}  // namespace

void StoreInventorySerializer::SetProduct(std::string id, EntryMap map) { m_products.Set(std::move(id), std::move(map)); }

const EntryMap* StoreInventorySerializer::GetProduct(const std::string_view id) const { return m_products.Find(id); }

void StoreInventorySerializer::SetCurrency(std::string id, EntryMap map) {
    m_currencies.Set(std::move(id), std::move(map));
}

const EntryMap* StoreInventorySerializer::GetCurrency(const std::string_view id) const {
    return m_currencies.Find(id);
}

std::vector<std::uint8_t> StoreInventorySerializer::SerializeToByteArray() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(RecordsSize(m_products) + RecordsSize(m_currencies));
    engine::ByteWriter writer(bytes);
    WriteRecords(writer, m_products);
    WriteRecords(writer, m_currencies);
    return bytes;
}

ReadResult StoreInventorySerializer::DeserializeFromByteArray(const std::span<const std::uint8_t> bytes) {
    return DeserializeFromByteArray(bytes, 0, bytes.size());
}

ReadResult StoreInventorySerializer::DeserializeFromByteArray(const std::span<const std::uint8_t> bytes,
                                                              const std::size_t index, const std::size_t count) {
    // The order matters: the first test keeps the subtraction from wrapping below zero, and
    // subtracting avoids an index + count that could overflow. With 10 bytes, index 8 and count 3,
    // 3 > 2 is refused.
    if (index > bytes.size() || count > bytes.size() - index) {
        return ReadResult::FormatError("snapshot window lies beyond the bytes");
    }
    RecordReader reader(bytes.subspan(index, count));
    // Currencies start where products ended, so they are not tried once the products fail.
    if (!reader.ReadRecords(m_products) || !reader.ReadRecords(m_currencies)) {
        return ReadResult::FormatError("snapshot unreadable: " + reader.error());
    }
    return ReadResult::Done(true);
}

// Reading merges, so call this first when the maps should hold exactly what a snapshot contains.
void StoreInventorySerializer::Clear() {
    m_products.Clear();
    m_currencies.Clear();
}

}  // namespace KxLib::Store
