#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/string_hash.h"
#include "foundation/prefs/file_player_prefs.h"

// The store's table: keys in insertion order, each holding one typed value, indexed by a hash
// map so lookups do not walk the table.
class FilePlayerPrefs::FilePlayerPrefsModel {
public:
    using Value = std::variant<std::int64_t, double, bool, std::string>;
    using Entry = std::pair<std::string, Value>;

    // The entries in table order.
    const std::vector<Entry>& data() const { return m_entries; }

    const Value* Find(std::string_view key) const;
    // Replaces the value of an existing key in place, or appends the key.
    void Set(std::string_view key, Value value);
    // False when the key was not there.
    bool Remove(std::string_view key);
    void Clear();

    bool operator==(const FilePlayerPrefsModel& other) const { return m_entries == other.m_entries; }

private:
    std::vector<Entry> m_entries;
    engine::StringMap<std::size_t> m_index;
};
