#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/entry_map.h"
#include "economy/store/store_texts.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace KxLib::Store {

// Keeps the entry maps of store items in the file-backed preference store, one text value per
// entry, under prefix + separator + id + separator + entry key ("prdremoveadsStock" with the
// defaults). The preference store owns what is written; this component holds only the key
// settings.
class StoragePlayerPrefs : public engine::Component {
    ENGINE_COMPONENT_NAMED(StoragePlayerPrefs, "KxLib.Store.StoragePlayerPrefs")
public:
    static void Describe(engine::TypeBuilder<StoragePlayerPrefs>& type);

    // Writes every entry with a non-empty key and value to the preference store; they reach the
    // file at its next save, so one inventory save writes the file once.
    void SetCurrency(std::string_view id, const EntryMap& map) const;
    void SetProduct(std::string_view id, const EntryMap& map) const;
    // The template's entries that the store has: each with its stored text, or with the
    // template's value when the stored text is empty or not text. Nullopt when none is stored.
    std::optional<EntryMap> GetCurrency(std::string_view id, const EntryMap& entryTemplate) const;
    std::optional<EntryMap> GetProduct(std::string_view id, const EntryMap& entryTemplate) const;

    // The preference store loads itself: nothing to read.
    bool Read() const;
    // Saves the preference store; false when the file was not written.
    bool Save() const;

    // prefix + separator + id
    std::string BuildProductKey(std::string_view id) const;
    // prefix + separator + id + separator + entry key
    std::string BuildProductKey(std::string_view id, std::string_view entryKey) const;
    // The full keys of the map's entries with a non-empty key, in map order.
    std::vector<std::string> BuildProductKey(std::string_view id, const EntryMap& map) const;
    std::string BuildCurrencyKey(std::string_view id) const;
    std::string BuildCurrencyKey(std::string_view id, std::string_view entryKey) const;
    std::vector<std::string> BuildCurrencyKey(std::string_view id, const EntryMap& map) const;

private:
    std::string BuildKey(std::string_view prefix, std::string_view id) const;
    std::string BuildKey(std::string_view prefix, std::string_view id, std::string_view entryKey) const;
    std::vector<std::string> BuildKeys(std::string_view prefix, std::string_view id, const EntryMap& map) const;
    void Write(std::string_view prefix, std::string_view id, const EntryMap& map) const;
    std::optional<EntryMap> Get(std::string_view prefix, std::string_view id, const EntryMap& entryTemplate) const;

    std::string m_productPrefix{StoreTexts::kProductPrefix};
    std::string m_currencyPrefix{StoreTexts::kCurrencyPrefix};
    std::string m_separator;
};

}  // namespace KxLib::Store
