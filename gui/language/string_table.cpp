/*
 * Fills the id table from XML and maintains its slot array. Read passes each parsed element to
 * Add, which stores the entry and indexes it through Insert; the static Find scans a document
 * without building a table.
 */
#include "gui/language/string_table.h"

#include <algorithm>

#include "gui/language/xml_string_elements.h"

namespace Language {

StringTable::ReadResult StringTable::Read(std::string_view xml) {
    ReadResult result;
    pugi::xml_document document;
    result.error = XmlStringElements::Parse(xml, document);
    if (result.error) return result;
    XmlStringElements::ForEach(document, [this, &result](std::string_view id, std::string text) {
        if (!Add(id, std::move(text))) result.duplicates.emplace_back(id);
        return true;
    });
    return result;
}

bool StringTable::Add(std::string_view id, std::string text) {
    if (Find(id)) return false;
    // Counts the entry about to be added: with 16 slots the ninth gives 18 > 16 and doubles them.
    // Growing must come before push_back, since Grow indexes every stored entry and the new one
    // would end up in two slots.
    if ((m_entries.size() + 1) * 2 > m_slots.size()) Grow();
    m_entries.push_back({std::string(id), std::move(text)});
    Insert(Hash(id), m_entries.size() - 1);
    return true;
}

void StringTable::Clear() {
    m_entries.clear();
    std::fill(m_slots.begin(), m_slots.end(), kEmpty);
}

void StringTable::Insert(std::uint64_t hash, std::size_t place) {
    // Needs a free slot, or the probe below would not end; the growth check in Add leaves one.
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    while (m_slots[at] != kEmpty) at = (at + 1) & mask;
    m_slots[at] = (Tag(hash) << 32) | static_cast<std::uint64_t>(place + 1);
}

void StringTable::Grow() {
    // Doubling from 16 keeps the count a power of two, which the mask relies on.
    m_slots.assign(m_slots.empty() ? 16 : m_slots.size() * 2, kEmpty);
    for (std::size_t place = 0; place < m_entries.size(); ++place) Insert(Hash(m_entries[place].id), place);
}

StringTable::Lookup StringTable::Find(std::string_view xml, std::string_view id) {
    Lookup lookup;
    pugi::xml_document document;
    lookup.error = XmlStringElements::Parse(xml, document);
    if (lookup.error) return lookup;
    XmlStringElements::ForEach(document, [&lookup, id](std::string_view key, std::string text) {
        if (key != id) return true;
        lookup.text = std::move(text);
        return false;
    });
    return lookup;
}

}  // namespace Language
