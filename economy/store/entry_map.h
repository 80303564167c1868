#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KxLib::Store {

// The persistent state of one store item: text entries by text key, kept in insertion order.
// Items hold a handful of entries, so lookups are linear.
class EntryMap {
public:
    using Entry = std::pair<std::string, std::string>;

    EntryMap() = default;
    EntryMap(std::initializer_list<Entry> entries);
    // The pairs in order, moved out of the span; a repeated key keeps its first place and takes
    // its last value. Many pairs (only a crafted input has them) are merged through a hashed
    // index, not linearly.
    static EntryMap FromPairs(std::span<Entry> pairs);

    // A new key goes to the end; an existing key keeps its place and takes the new value.
    void Set(std::string key, std::string value);
    // Null when the key is absent.
    const std::string* Find(std::string_view key) const;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void Reserve(std::size_t count) { m_entries.reserve(count); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // Equal entries in the same order.
    bool operator==(const EntryMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

}  // namespace KxLib::Store
