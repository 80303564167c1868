/*
 * Collects the local progress into the key and value list of the cloud save. Build puts the
 * inventory snapshot and the two selections first, then lets CloudSaveTable walk its rows over the
 * file-backed store. CloudRestore::Decode expects the same keys and kinds, so a change here has to
 * be matched there.
 */
#include "services/social/cloud_save_dictionary.h"

#include <string>
#include <vector>

#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "services/social/cloud_save_table.h"

namespace CloudSaveDictionary {

namespace {

DictionaryValue StoredValue(const std::string& key, const CloudSaveTable::Kind kind) {
    // These two keys are answered before the kind is looked at, so the configuration's value is
    // used even when the store holds a different one.
    if (key == CloudSaveTable::kPlayCountKey) return std::int32_t{Configuration::playCount()};
    if (key == CloudSaveTable::kTutorialPhaseKey) return std::int32_t{Configuration::lastCompletedBasicTutorialPhase()};
    switch (kind) {
        case CloudSaveTable::Kind::Int: return std::int32_t{FilePlayerPrefs::GetInt(key, 0)};
        case CloudSaveTable::Kind::Float: return FilePlayerPrefs::GetFloat(key, 0.0F);
        case CloudSaveTable::Kind::Text: return FilePlayerPrefs::GetString(key, "");
    }
    return std::monostate{};
}

}  // namespace

ObjectDictionary Build(const std::span<const std::uint8_t> storeSnapshot, const int characterSelected,
                       const int boardSelected) {
    ObjectDictionary dictionary;
    // The extra 3 are the entries ahead of the table. A series row can add several keys, so this
    // is a starting size, not a limit.
    dictionary.reserve(CloudSaveTable::Rows().size() + 3);
    dictionary.emplace_back(CloudSaveTable::kStoreKey, std::vector<std::uint8_t>(storeSnapshot.begin(), storeSnapshot.end()));
    dictionary.emplace_back(CloudSaveTable::kCharacterKey, std::int32_t{characterSelected});
    dictionary.emplace_back(CloudSaveTable::kBoardKey, std::int32_t{boardSelected});
    CloudSaveTable::ForEachPresentKey([](const std::string& key) { return FilePlayerPrefs::HasKey(key); },
                                      [&dictionary](const std::string& key, const std::size_t row) {
                                          dictionary.emplace_back(key, StoredValue(key, CloudSaveTable::Rows()[row].kind));
                                      });
    return dictionary;
}

}  // namespace CloudSaveDictionary
