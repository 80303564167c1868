/*
 * Maps the entries of products and currencies to single text values in the preference store. The
 * public product and currency methods differ only in the prefix they pass to the shared private
 * helpers. BuildKey shapes the keys for both Write and Get, so what is written can be found again
 * under the same settings.
 */
#include "economy/store/storage_player_prefs.h"

#include "foundation/prefs/file_player_prefs.h"

namespace KxLib::Store {

// Registers the three key settings under their field names. Changing a setting changes the keys
// built, so values stored under the earlier keys are no longer found.
void StoragePlayerPrefs::Describe(engine::TypeBuilder<StoragePlayerPrefs>& type) {
    type.Field("m_productPrefix", &StoragePlayerPrefs::m_productPrefix)
        .Field("m_currencyPrefix", &StoragePlayerPrefs::m_currencyPrefix)
        .Field("m_separator", &StoragePlayerPrefs::m_separator);
}

void StoragePlayerPrefs::SetCurrency(const std::string_view id, const EntryMap& map) const {
    Write(m_currencyPrefix, id, map);
}

void StoragePlayerPrefs::SetProduct(const std::string_view id, const EntryMap& map) const {
    Write(m_productPrefix, id, map);
}

std::optional<EntryMap> StoragePlayerPrefs::GetCurrency(const std::string_view id,
                                                        const EntryMap& entryTemplate) const {
    return Get(m_currencyPrefix, id, entryTemplate);
}

std::optional<EntryMap> StoragePlayerPrefs::GetProduct(const std::string_view id,
                                                       const EntryMap& entryTemplate) const {
    return Get(m_productPrefix, id, entryTemplate);
}

bool StoragePlayerPrefs::Read() const { return true; }

// Setting entries does not save by itself; callers set the items they want and then call this
// once.
bool StoragePlayerPrefs::Save() const { return FilePlayerPrefs::Save(); }

std::string StoragePlayerPrefs::BuildProductKey(const std::string_view id) const {
    return BuildKey(m_productPrefix, id);
}

std::string StoragePlayerPrefs::BuildProductKey(const std::string_view id, const std::string_view entryKey) const {
    return BuildKey(m_productPrefix, id, entryKey);
}

std::vector<std::string> StoragePlayerPrefs::BuildProductKey(const std::string_view id, const EntryMap& map) const {
    return BuildKeys(m_productPrefix, id, map);
}

std::string StoragePlayerPrefs::BuildCurrencyKey(const std::string_view id) const {
    return BuildKey(m_currencyPrefix, id);
}

std::string StoragePlayerPrefs::BuildCurrencyKey(const std::string_view id, const std::string_view entryKey) const {
    return BuildKey(m_currencyPrefix, id, entryKey);
}

std::vector<std::string> StoragePlayerPrefs::BuildCurrencyKey(const std::string_view id, const EntryMap& map) const {
    return BuildKeys(m_currencyPrefix, id, map);
}

// The prefix and separator come first in every key, and the longer overload extends this result,
// so both forms share the same beginning.
std::string StoragePlayerPrefs::BuildKey(const std::string_view prefix, const std::string_view id) const {
    std::string key;
    key.reserve(prefix.size() + m_separator.size() + id.size());
    key.append(prefix).append(m_separator).append(id);
    return key;
}

std::string StoragePlayerPrefs::BuildKey(const std::string_view prefix, const std::string_view id,
                                         const std::string_view entryKey) const {
    std::string key = BuildKey(prefix, id);
    key.append(m_separator).append(entryKey);
    return key;
}

std::vector<std::string> StoragePlayerPrefs::BuildKeys(const std::string_view prefix, const std::string_view id,
                                                       const EntryMap& map) const {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& [entryKey, value] : map) {
        // Entries with an empty value still get a key here, unlike in Write, so the list can name
        // keys that were never written.
        if (!entryKey.empty()) keys.push_back(BuildKey(prefix, id, entryKey));
    }
    return keys;
}

void StoragePlayerPrefs::Write(const std::string_view prefix, const std::string_view id, const EntryMap& map) const {
    for (const auto& [entryKey, value] : map) {
        // Skipping an empty value leaves a text stored earlier under the same key as it was.
        if (entryKey.empty() || value.empty()) continue;
        FilePlayerPrefs::SetString(BuildKey(prefix, id, entryKey), value);
    }
}

std::optional<EntryMap> StoragePlayerPrefs::Get(const std::string_view prefix, const std::string_view id,
                                                const EntryMap& entryTemplate) const {
    EntryMap found;
    // The template decides which keys are looked up; a stored entry it does not name is not
    // returned. With a template of "Stock" and "Equipped" and only "Stock" stored as "3", the
    // result holds just "Stock" with "3".
    for (const auto& [entryKey, templateValue] : entryTemplate) {
        if (entryKey.empty()) continue;
        const std::string key = BuildKey(prefix, id, entryKey);
        // HasKey separates an absent entry, which is left out, from one stored as empty text,
        // which takes the template's value below.
        if (!FilePlayerPrefs::HasKey(key)) continue;
        // A value of another kind reads as the empty default.
        std::string stored = FilePlayerPrefs::GetString(key, "");
        found.Set(entryKey, stored.empty() ? templateValue : std::move(stored));
    }
    // Lets a caller tell an item with no stored entries from one whose entries were found.
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace KxLib::Store
