#include "economy/store/store_inventory_serializer.h"

#include <optional>
#include <utility>

#include "economy/store/byte_reader.h"
#include "economy/store/byte_writer.h"

namespace KxLib::Store {

namespace {

constexpr std::size_t kInt32Size = 4;

std::size_t RecordsSize(const RecordMap& records) {
    std::size_t size = kInt32Size;
    for (const auto& [id, map] : records) {
        size += ByteWriter::StringSize(id) + kInt32Size;
        for (const auto& [key, value] : map) size += ByteWriter::StringSize(key) + ByteWriter::StringSize(value);
    }
    return size;
}

void WriteRecords(ByteWriter& writer, const RecordMap& records) {
    writer.WriteInt32(static_cast<std::int32_t>(records.size()));
    for (const auto& [id, map] : records) {
        writer.WriteString(id);
        writer.WriteInt32(static_cast<std::int32_t>(map.size()));
        for (const auto& [key, value] : map) {
            writer.WriteString(key);
            writer.WriteString(value);
        }
    }
}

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
    ByteWriter writer(SnapshotSize());
    WriteRecords(writer, m_products);
    WriteRecords(writer, m_currencies);
    return writer.TakeBytes();
}

ReadResult StoreInventorySerializer::DeserializeFromByteArray(const std::span<const std::uint8_t> bytes) {
    return DeserializeFromByteArray(bytes, 0, bytes.size());
}

ReadResult StoreInventorySerializer::DeserializeFromByteArray(const std::span<const std::uint8_t> bytes,
                                                              const std::size_t index, const std::size_t count) {
    if (index > bytes.size() || count > bytes.size() - index) {
        return ReadResult::FormatError("snapshot window lies beyond the bytes");
    }
    ByteReader reader(bytes.subspan(index, count));
    if (!ReadRecords(reader, m_products) || !ReadRecords(reader, m_currencies)) {
        return ReadResult::FormatError("snapshot unreadable: " + reader.error());
    }
    return ReadResult::Done(true);
}

void StoreInventorySerializer::Clear() {
    m_products.Clear();
    m_currencies.Clear();
}

std::size_t StoreInventorySerializer::SnapshotSize() const { return RecordsSize(m_products) + RecordsSize(m_currencies); }

// Each record is stored once complete. Counts are not trusted for reserving: a record that
// the bytes do not hold fails when they run out.
bool StoreInventorySerializer::ReadRecords(ByteReader& reader, RecordMap& records) {
    const std::optional<std::int32_t> recordCount = reader.ReadInt32();
    if (!recordCount) return false;
    for (std::int32_t record = 0; record < *recordCount; ++record) {
        std::optional<std::string> id = reader.ReadString();
        const std::optional<std::int32_t> entryCount = reader.ReadInt32();
        if (!id || !entryCount) return false;
        std::vector<EntryMap::Entry> pairs;
        for (std::int32_t entry = 0; entry < *entryCount; ++entry) {
            std::optional<std::string> key = reader.ReadString();
            std::optional<std::string> value = reader.ReadString();
            if (!key || !value) return false;
            pairs.emplace_back(std::move(*key), std::move(*value));
        }
        records.Set(std::move(*id), EntryMap::FromPairs(std::move(pairs)));
    }
    return true;
}

}  // namespace KxLib::Store
