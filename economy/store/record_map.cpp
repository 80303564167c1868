/*
 * Keeps records in insertion order in one vector and finds them through a hashed table of their
 * positions. Set and Reserve grow the table before it gets crowded, and Rehash rebuilds it from
 * the records.
 */
#include "economy/store/record_map.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace KxLib::Store {

namespace {

constexpr std::size_t kMinSlots = 16;

// 8 records give 16 slots; 9 need 18, rounded up to 32.
std::size_t SlotsFor(const std::size_t records) { return std::bit_ceil(std::max(kMinSlots, 2 * records)); }

}  // namespace

void RecordMap::Set(std::string id, EntryMap map) {
    // Growing comes first because FindSlot needs a table that is not empty and has a free slot to
    // end its search.
    if (m_slots.size() < SlotsFor(m_records.size() + 1)) Rehash(SlotsFor(m_records.size() + 1));
    const std::size_t slot = FindSlot(id);
    if (m_slots[slot] != 0) {
        m_records[m_slots[slot] - 1].second = std::move(map);
        return;
    }
    m_records.emplace_back(std::move(id), std::move(map));
    m_slots[slot] = m_records.size();
}

const EntryMap* RecordMap::Find(const std::string_view id) const {
    if (m_slots.empty()) return nullptr;
    const std::size_t position = m_slots[FindSlot(id)];
    return position != 0 ? &m_records[position - 1].second : nullptr;
}

void RecordMap::Clear() {
    m_records.clear();
    m_slots.clear();
}

void RecordMap::Reserve(const std::size_t count) {
    m_records.reserve(count);
    if (m_slots.size() < SlotsFor(count)) Rehash(SlotsFor(count));
}

std::size_t RecordMap::FindSlot(const std::string_view id) const {
    const std::size_t mask = m_slots.size() - 1;
    // The mask replaces a modulo and relies on the power-of-two size: with 16 slots, hash 37
    // starts at 37 & 15 = 5, and slot 15 wraps to 0.
    std::size_t slot = std::hash<std::string_view>{}(id) & mask;
    while (m_slots[slot] != 0 && m_records[m_slots[slot] - 1].first != id) slot = (slot + 1) & mask;
    return slot;
}

void RecordMap::Rehash(const std::size_t slotCount) {
    m_slots.assign(slotCount, 0);
    for (std::size_t position = 0; position < m_records.size(); ++position) {
        m_slots[FindSlot(m_records[position].first)] = position + 1;
    }
}

}  // namespace KxLib::Store
