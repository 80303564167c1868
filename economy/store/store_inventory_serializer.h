#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/entry_map.h"
#include "economy/store/read_result.h"
#include "economy/store/record_map.h"

namespace KxLib::Store {

// Turns the entry maps of any number of products and currencies into one byte array and
// back. Layout, all integers 32-bit signed little-endian, strings as their UTF-8 byte length in
// 7-bit groups followed by the bytes: product count, then per product its id, entry count and
// key/value pairs; then the same for currencies. No header; records in insertion order.
class StoreInventorySerializer {
public:
    // Replaces an earlier map of the id in its place, or appends.
    void SetProduct(std::string id, EntryMap map);
    const EntryMap* GetProduct(std::string_view id) const;
    void SetCurrency(std::string id, EntryMap map);
    const EntryMap* GetCurrency(std::string_view id) const;

    const RecordMap& products() const { return m_products; }
    const RecordMap& currencies() const { return m_currencies; }

    std::vector<std::uint8_t> SerializeToByteArray() const;

    // Merges the records of a snapshot into the maps: a record replaces the map of its id,
    // other ids stay. A count of 0 or less reads no records; bytes after the last currency
    // record are ignored. Bytes ending inside a record or a malformed string length stop
    // reading with a format error; the records completed before stay.
    ReadResult DeserializeFromByteArray(std::span<const std::uint8_t> bytes);
    // The same on the `count` bytes from `index`; a window beyond the array reads nothing.
    ReadResult DeserializeFromByteArray(std::span<const std::uint8_t> bytes, std::size_t index, std::size_t count);

    void Clear();

private:
    RecordMap m_products;
    RecordMap m_currencies;
};

}  // namespace KxLib::Store
