#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "economy/store/entry_map.h"
#include "engine/core/component.h"
#include "engine/core/json.h"
#include "engine/core/type_registry.h"

namespace KxLib::Store {

// Keeps the entry maps of store items in one JSON file in the private data folder: a root
// object whose members "Currencies" and "Products" hold one object of string members per item
// id. Other top-level members are plain texts set with SetValue.
class StorageSJSON : public engine::Component {
    ENGINE_COMPONENT_NAMED(StorageSJSON, "KxLib.Store.StorageSJSON")
public:
    static void Describe(engine::TypeBuilder<StorageSJSON>& type);

    void Awake() override { Initialize(); }

    // The file name, relative to the private data folder.
    const std::string& FilePath() const { return m_filePath; }
    // A new empty root holding empty "Currencies" and "Products" objects.
    void Initialize();

    // Ignored for an empty key.
    void SetValue(std::string_view key, std::string_view value);
    // Empty text for an empty key; nullopt when the root has no such member.
    std::optional<std::string> GetValue(std::string_view key) const;

    // One string member per entry, replacing an earlier object of the id.
    void SetCurrency(std::string_view id, const EntryMap& map);
    void SetProduct(std::string_view id, const EntryMap& map);
    // Nullopt when no object of the id is kept; otherwise every template key with the stored
    // text, or empty text where the object lacks the key.
    std::optional<EntryMap> GetCurrency(std::string_view id, const EntryMap& entryTemplate) const;
    std::optional<EntryMap> GetProduct(std::string_view id, const EntryMap& entryTemplate) const;

    static engine::Json InstanceRoot();
    // Nullopt when the text is not JSON.
    static std::optional<engine::Json> InstanceRoot(std::string_view text);

    // Replaces the root with the file's; false, keeping the current root, when the file is
    // missing or does not hold a JSON object.
    bool Read();
    // Writes the root to the file, replacing it whole; false when it was not written.
    bool Save() const;

private:
    std::filesystem::path FullPath() const;
    void SetItem(std::string_view kind, std::string_view id, const EntryMap& map);
    std::optional<EntryMap> GetItem(std::string_view kind, std::string_view id, const EntryMap& entryTemplate) const;

    std::string m_filePath;
    engine::Json m_root = InstanceRoot();
};

}  // namespace KxLib::Store
