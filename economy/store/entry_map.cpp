/*
 * Keeps text pairs in a vector so that their order survives, with no key stored twice. Set
 * searches linearly and then overwrites or appends. The list constructor and small FromPairs
 * inputs go through it, while larger inputs use a hashed index with the same outcome.
 */
#include "economy/store/entry_map.h"

#include <algorithm>
#include <unordered_map>

namespace KxLib::Store {

EntryMap::EntryMap(const std::initializer_list<Entry> entries) {
    m_entries.reserve(entries.size());
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

EntryMap EntryMap::FromPairs(const std::span<Entry> pairs) {
    constexpr std::size_t kLinearLimit = 16;
    EntryMap map;
    // Room for all pairs is enough, since merging only lowers the count. Short keys may live
    // inside the string objects, so a reallocation would leave the index's views dangling.
    map.m_entries.reserve(pairs.size());
    if (pairs.size() <= kLinearLimit) {
        for (Entry& pair : pairs) map.Set(std::move(pair.first), std::move(pair.second));
        return map;
    }
    // The index views the stored keys, which stay in place: the entries never reallocate.
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(pairs.size());
    for (Entry& pair : pairs) {
        if (const auto place = places.find(pair.first); place != places.end()) {
            // For a=1, b=2, a=3 the result is a=3, b=2.
            map.m_entries[place->second].second = std::move(pair.second);
            continue;
        }
        map.m_entries.push_back(std::move(pair));
        // The view is taken from the stored key because pair has been moved from.
        places.emplace(map.m_entries.back().first, map.m_entries.size() - 1);
    }
    return map;
}

void EntryMap::Set(std::string key, std::string value) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&key](const Entry& entry) { return entry.first == key; });
    if (found != m_entries.end()) {
        found->second = std::move(value);
        return;
    }
    m_entries.emplace_back(std::move(key), std::move(value));
}

const std::string* EntryMap::Find(const std::string_view key) const {
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& entry) { return entry.first == key; });
    // The pointer leads into the vector, so adding a key later can invalidate it.
    return found != m_entries.end() ? &found->second : nullptr;
}

}  // namespace KxLib::Store
