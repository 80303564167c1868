#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "foundation/serialization/dictionary_value.h"

namespace ZK::Store {
class TovoInventory;
}

// A cloud save read whole and checked before anything local changes, so a save that does not
// read never costs the local progress.
class CloudRestore {
public:
    struct Entry {
        std::string key;
        // Index into CloudSaveTable::Rows().
        std::size_t row = 0;
        DictionaryValue value;
    };

    // The blob as the cloud save's dictionary: an error text when it is no MS-NRBF dictionary
    // from text to value, a present key's value is not of its listed kind, or "store" is not a
    // complete inventory snapshot. Keys outside the table are ignored; of a repeated key the
    // first counts.
    static std::variant<CloudRestore, std::string> Decode(std::span<const std::uint8_t> bytes);

    // Clears the whole file-backed store, applies the snapshot and the selections to the
    // inventory, lets it save itself, writes the entries back by kind and saves the store.
    void Apply(ZK::Store::TovoInventory& inventory) const;

    const std::optional<std::vector<std::uint8_t>>& store() const { return m_store; }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::optional<std::vector<std::uint8_t>> m_store;
    std::optional<std::int32_t> m_characterSelected;
    std::optional<std::int32_t> m_boardSelected;
    // The table's entries present, in table order.
    std::vector<Entry> m_entries;
};
