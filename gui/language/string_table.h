#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Language {

// One language's texts by string id, read from its XML table (keyed "string" elements).
//
// Lookups are the hot path of every label, so the ids sit in a small open-addressing table of
// their own: a power-of-two array of slots holding a hash tag and the entry's place, probed
// linearly and never more than half full.
class StringTable {
public:
    struct ReadResult {
        // The parser's message for a malformed document (nothing is then added).
        std::optional<std::string> error;
        // Ids met again after their first element, in document order; their first text is kept.
        std::vector<std::string> duplicates;
    };
    struct Lookup {
        // The text of the id's first element; nullopt when none or when the document is malformed.
        std::optional<std::string> text;
        std::optional<std::string> error;
    };

    // Adds the document's entries in document order.
    ReadResult Read(std::string_view xml);
    // Looks one id up in a document without keeping a table.
    static Lookup Find(std::string_view xml, std::string_view id);

    // Null when the id is not in the table.
    const std::string* Find(std::string_view id) const {
        if (m_slots.empty()) return nullptr;
        const std::uint64_t hash = Hash(id);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t slot = m_slots[at];
            if (slot == kEmpty) return nullptr;
            if (Tag(slot) != Tag(hash)) continue;
            const Entry& entry = m_entries[Place(slot)];
            if (entry.id == id) return &entry.text;
        }
    }
    // False (and nothing changes) when the id is already there.
    bool Add(std::string_view id, std::string text);
    std::size_t size() const { return m_entries.size(); }
    // Keeps the allocated room for the next table.
    void Clear();

private:
    struct Entry {
        std::string id;
        std::string text;
    };

    static constexpr std::uint64_t kEmpty = 0;

    // Eight bytes at a time, then a final mix; the high half is the slot's tag.
    static std::uint64_t Hash(std::string_view text) {
        std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, 8);
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
            hash ^= hash >> 32;
        }
        std::uint64_t tail = 0;
        if (at < text.size()) std::memcpy(&tail, text.data() + at, text.size() - at);
        hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
        return hash ^ (hash >> 29);
    }
    static std::uint64_t Tag(std::uint64_t value) { return value >> 32; }
    // Slots hold the entry's place plus one, so that zero stays free for empty slots.
    static std::size_t Place(std::uint64_t slot) { return static_cast<std::size_t>(slot & 0xFFFFFFFFu) - 1; }
    void Insert(std::uint64_t hash, std::size_t place);
    void Grow();

    std::vector<Entry> m_entries;  // in document order
    std::vector<std::uint64_t> m_slots;
};

}  // namespace Language
