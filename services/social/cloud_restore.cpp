/*
 * Turns a cloud save's bytes into a checked CloudRestore and then writes it over the local
 * progress. Decode does the format and kind checks on local objects and returns either the restore
 * or an error text. Apply reports no errors and relies on those checks: it clears the store, fills
 * the inventory and lets it save, then writes the table's entries in row order.
 */
#include "services/social/cloud_restore.h"

#include <string_view>
#include <unordered_map>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/store_inventory_serializer.h"
#include "engine/core/log.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/serialization/dictionary_binary.h"
#include "services/social/cloud_save_table.h"
#include "services/social/gpgs_texts.h"

namespace {

using Index = std::unordered_map<std::string_view, const DictionaryValue*>;

// The tutorial's phases run from 0 to MovementTutorial, the last.
constexpr std::int32_t kMovementTutorialPhase = 5;

// Tells whether the variant holds the alternative listed for a key. WriteBack's std::get calls
// depend on this check, since std::get throws on any other alternative.
bool HasKind(const DictionaryValue& value, const CloudSaveTable::Kind kind) {
    switch (kind) {
        case CloudSaveTable::Kind::Int: return std::holds_alternative<std::int32_t>(value);
        case CloudSaveTable::Kind::Float: return std::holds_alternative<float>(value);
        case CloudSaveTable::Kind::Text: return std::holds_alternative<std::string>(value);
    }
    return false;
}

// The optional int of a key; false when present with another kind.
bool ReadInt(const Index& index, const std::string_view key, std::optional<std::int32_t>& out) {
    const auto found = index.find(key);
    // A missing key is no error: `out` stays empty, and Apply then makes no selection call for it.
    if (found == index.end()) return true;
    const auto* const number = std::get_if<std::int32_t>(found->second);
    if (number) out = *number;
    return number != nullptr;
}

// Replaces a phase outside 0 to 5 with 5 after logging, so a saved 7 or -1 becomes 5 while 3
// passes unchanged.
std::int32_t CheckedPhase(const std::int32_t phase) {
    if (phase >= 0 && phase <= kMovementTutorialPhase) return phase;
    engine::Log::Info(GPGSTexts::kPhaseError);
    engine::Log::Info(GPGSTexts::kPhasePresent);
    engine::Log::Info(GPGSTexts::kPhaseComplete);
    return kMovementTutorialPhase;
}

// Returns the tutorial phase set, when the entry is the phase.
std::optional<std::int32_t> WriteBack(const CloudRestore::Entry& entry) {
    // The phase goes to the configuration alone here; its plain int copy is left to Apply, which
    // writes it at a fixed place in the order.
    if (entry.key == CloudSaveTable::kTutorialPhaseKey) {
        const std::int32_t phase = CheckedPhase(std::get<std::int32_t>(entry.value));
        Configuration::SetLastCompletedBasicTutorialPhase(phase);
        return phase;
    }
    if (entry.key == CloudSaveTable::kPlayCountKey) Configuration::SetPlayCount(std::get<std::int32_t>(entry.value));
    // Every other entry also goes to the store itself: the configuration writes only values it
    // sees change, and the store was just cleared.
    if (const auto* const number = std::get_if<std::int32_t>(&entry.value)) FilePlayerPrefs::SetInt(entry.key, *number);
    if (const auto* const real = std::get_if<float>(&entry.value)) FilePlayerPrefs::SetFloat(entry.key, *real);
    if (const auto* const text = std::get_if<std::string>(&entry.value)) FilePlayerPrefs::SetString(entry.key, *text);
    return std::nullopt;
}

}  // namespace

std::variant<CloudRestore, std::string> CloudRestore::Decode(const std::span<const std::uint8_t> bytes) {
    ObjectDictionary dictionary;
    if (const std::optional<std::string> error = DictionaryBinary::Deserialize(&dictionary, bytes)) return *error;
    Index index;
    // emplace leaves an existing key alone, which is how the first of a repeated key wins. The
    // index refers to the dictionary's own elements, so the dictionary must stay unchanged while
    // the index is in use.
    for (const auto& [key, value] : dictionary) index.emplace(key, &value);

    CloudRestore restore;
    if (const auto found = index.find(CloudSaveTable::kStoreKey); found != index.end()) {
        const auto* const snapshot = std::get_if<std::vector<std::uint8_t>>(found->second);
        if (!snapshot) return std::string("\"store\" is not a byte array");
        KxLib::Store::StoreInventorySerializer check;
        // A trial read into a throwaway serializer: a format error rejects the save, otherwise the
        // raw bytes are kept for Apply to read again.
        const KxLib::Store::ReadResult read = check.DeserializeFromByteArray(*snapshot);
        if (read.IsFormatError()) return "\"store\" is not an inventory snapshot: " + read.error();
        restore.m_store = *snapshot;
    }
    if (!ReadInt(index, CloudSaveTable::kCharacterKey, restore.m_characterSelected)) {
        return std::string("\"characterSelected\" is not an int");
    }
    if (!ReadInt(index, CloudSaveTable::kBoardKey, restore.m_boardSelected)) return std::string("\"boardSelected\" is not an int");

    std::string error;
    // The table drives the walk, so entries come out in row order whatever their order in the
    // save.
    CloudSaveTable::ForEachPresentKey([&index](const std::string& key) { return index.contains(key); },
                                      [&](const std::string& key, const std::size_t row) {
                                          const DictionaryValue& value = *index.at(key);
                                          if (!HasKind(value, CloudSaveTable::Rows()[row].kind)) {
                                              // The visitor cannot stop the walk, so the first
                                              // error is kept and later ones are ignored.
                                              if (error.empty()) error = "\"" + key + "\" has another kind";
                                              return;
                                          }
                                          restore.m_entries.push_back({key, row, value});
                                      });
    if (!error.empty()) return error;
    return restore;
}

// DeleteAll comes before every write, or it would wipe what was just restored. The selections are
// set after the snapshot is read and before the inventory saves, so that one save follows all
// three.
void CloudRestore::Apply(ZK::Store::TovoInventory& inventory) const {
    FilePlayerPrefs::DeleteAll();
    if (m_store) inventory.Deserialize(std::span<const std::uint8_t>(*m_store));
    if (m_characterSelected) inventory.SetSelectedCharacter(static_cast<CharacterType>(*m_characterSelected));
    if (m_boardSelected) inventory.SetSelectedBoard(static_cast<BoardType>(*m_boardSelected));
    inventory.Save();

    // The phase is also stored as an int once the entries up to its copy row are written.
    const std::size_t copyAfter = CloudSaveTable::RowOf(CloudSaveTable::kPhaseCopyAfterKey);
    std::optional<std::int32_t> phase;
    bool phaseCopied = false;
    const auto copyPhase = [&phase, &phaseCopied] {
        // Without a phase in the save nothing is copied, and the flag keeps later calls from
        // writing it again.
        if (!phase || phaseCopied) return;
        FilePlayerPrefs::SetInt(CloudSaveTable::kTutorialPhaseKey, *phase);
        phaseCopied = true;
    };
    for (const Entry& entry : m_entries) {
        // Runs before the first entry past the copy row is written. As the table stands, the phase
        // is row 12 and the copy row is row 30, so only an entry of row 31 triggers the copy here.
        if (entry.row > copyAfter) copyPhase();
        if (const std::optional<std::int32_t> set = WriteBack(entry)) phase = set;
    }
    // Covers a save whose entries end at or before the copy row.
    copyPhase();
    FilePlayerPrefs::Save();
}
