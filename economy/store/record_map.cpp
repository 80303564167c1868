#include "economy/store/record_map.h"

namespace KxLib::Store {

void RecordMap::Set(std::string id, EntryMap map) {
    if (const auto found = m_index.find(id); found != m_index.end()) {
        m_records[found->second].second = std::move(map);
        return;
    }
    m_index.emplace(id, m_records.size());
    m_records.emplace_back(std::move(id), std::move(map));
}

const EntryMap* RecordMap::Find(const std::string_view id) const {
    const auto found = m_index.find(id);
    return found != m_index.end() ? &m_records[found->second].second : nullptr;
}

void RecordMap::Clear() {
    m_records.clear();
    m_index.clear();
}

}  // namespace KxLib::Store
