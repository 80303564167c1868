#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "economy/store/entry_map.h"

namespace KxLib::Store {

// Entry maps by item id, in the order ids were first inserted, with a hashed index: a
// snapshot holds hundreds of records.
class RecordMap {
public:
    using Record = std::pair<std::string, EntryMap>;

    // A new id goes to the end; an existing id keeps its place and takes the new map.
    void Set(std::string id, EntryMap map);
    // Null when the id is absent.
    const EntryMap* Find(std::string_view id) const;
    void Clear();

    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

    // Equal records in the same order.
    bool operator==(const RecordMap& other) const { return m_records == other.m_records; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    std::vector<Record> m_records;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> m_index;
};

}  // namespace KxLib::Store
