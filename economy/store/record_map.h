#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/store/entry_map.h"

namespace KxLib::Store {

// Entry maps by item id, in the order ids were first inserted. A snapshot holds hundreds of
// records, so ids are found through a hashed index of record positions.
class RecordMap {
public:
    using Record = std::pair<std::string, EntryMap>;

    // A new id goes to the end; an existing id keeps its place and takes the new map.
    void Set(std::string id, EntryMap map);
    // Null when the id is absent.
    const EntryMap* Find(std::string_view id) const;
    void Clear();
    // Room for `count` records in all.
    void Reserve(std::size_t count);

    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

    // Equal records in the same order.
    bool operator==(const RecordMap& other) const { return m_records == other.m_records; }

private:
    // The slot holding the id, or the empty slot where it goes.
    std::size_t FindSlot(std::string_view id) const;
    void Rehash(std::size_t slotCount);

    std::vector<Record> m_records;
    // Open addressing with linear probing: record position + 1, 0 for an empty slot. The
    // slot count is a power of two and at least twice the record count, so probes stay short.
    std::vector<std::size_t> m_slots;
};

}  // namespace KxLib::Store
