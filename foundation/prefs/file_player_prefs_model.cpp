/*
 * Keeps a vector of entries and a hash map from key to vector position in step: a change to one
 * must be matched in the other, or Find would return the wrong entry.
 */
#include "foundation/prefs/file_player_prefs_model.h"

using Model = FilePlayerPrefs::FilePlayerPrefsModel;

const Model::Value* Model::Find(std::string_view key) const {
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_entries[found->second].second;
}

void Model::Set(std::string_view key, Value value) {
    const auto found = m_index.find(key);
    if (found != m_index.end()) {
        m_entries[found->second].second = std::move(value);
        return;
    }
    // The size before the append is the new entry's position, so the index is filled first.
    m_index.emplace(std::string(key), m_entries.size());
    m_entries.emplace_back(std::string(key), std::move(value));
}

bool Model::Remove(std::string_view key) {
    const auto found = m_index.find(key);
    if (found == m_index.end()) return false;
    const std::size_t position = found->second;
    m_index.erase(found);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Later entries have moved down by one: removing position 1 of 4 puts the old 2 and 3 at 1 and
    // 2.
    for (std::size_t i = position; i < m_entries.size(); ++i) m_index.find(m_entries[i].first)->second = i;
    return true;
}

void Model::Clear() {
    m_entries.clear();
    m_index.clear();
}
