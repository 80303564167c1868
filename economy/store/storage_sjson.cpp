/*
 * Keeps the store's currency and product entries, plus loose texts, in one in-memory JSON object
 * that is moved to and from disk as a whole. The setters change memory only, so nothing reaches
 * the file until Save, and Read swaps in the file's content in one step. Currency and product
 * calls share SetItem and GetItem and differ only in the root member they name. m_root stays a
 * JSON object throughout, which the indexing by key relies on.
 */
#include "economy/store/storage_sjson.h"

#include "economy/store/store_texts.h"
#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"

namespace KxLib::Store {

namespace {

// The text of a member: strings as they are, other scalars as their JSON text, objects and
// arrays as empty text.
std::string TextOf(const engine::Json& value) {
    // Strings are taken out before dump, which would add quotes: the string 5 gives 5, while dump
    // would give "5" with its quotes. The number 5 and the value true pass through dump unchanged
    // in look.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_structured()) return {};
    return value.dump();
}

// Null for a non-object as well as for a missing key, so lookups can be chained without type
// checks. The pointer leads into the object and lasts only until that object changes.
const engine::Json* FindMember(const engine::Json& object, const std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

}  // namespace

void StorageSJSON::Describe(engine::TypeBuilder<StorageSJSON>& type) {
    type.Field("m_filePath", &StorageSJSON::m_filePath);
}

// Awake runs this, so whatever was read or set before then is dropped.
void StorageSJSON::Initialize() {
    m_root = InstanceRoot();
    m_root[std::string(StoreTexts::kCurrencies)] = engine::Json::object();
    m_root[std::string(StoreTexts::kProducts)] = engine::Json::object();
}

void StorageSJSON::SetValue(const std::string_view key, const std::string_view value) {
    if (key.empty()) return;
    m_root[std::string(key)] = std::string(value);
}

// Asked for "Products", this finds an object and returns empty text, not nullopt.
std::optional<std::string> StorageSJSON::GetValue(const std::string_view key) const {
    if (key.empty()) return std::string();
    const engine::Json* const member = FindMember(m_root, key);
    if (!member) return std::nullopt;
    return TextOf(*member);
}

void StorageSJSON::SetCurrency(const std::string_view id, const EntryMap& map) {
    SetItem(StoreTexts::kCurrencies, id, map);
}

void StorageSJSON::SetProduct(const std::string_view id, const EntryMap& map) { SetItem(StoreTexts::kProducts, id, map); }

std::optional<EntryMap> StorageSJSON::GetCurrency(const std::string_view id, const EntryMap& entryTemplate) const {
    return GetItem(StoreTexts::kCurrencies, id, entryTemplate);
}

std::optional<EntryMap> StorageSJSON::GetProduct(const std::string_view id, const EntryMap& entryTemplate) const {
    return GetItem(StoreTexts::kProducts, id, entryTemplate);
}

engine::Json StorageSJSON::InstanceRoot() { return engine::Json::object(); }

std::optional<engine::Json> StorageSJSON::InstanceRoot(const std::string_view text) {
    // The false turns exceptions off: malformed text comes back as a discarded value. Valid JSON
    // of another kind, such as a bare number, still passes here, which is why Read checks for an
    // object.
    engine::Json parsed = engine::Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

bool StorageSJSON::Read() {
    const std::filesystem::path path = FullPath();
    if (!engine::FileSystem::Exists(path)) return false;
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
    if (!text) return false;
    std::optional<engine::Json> root = InstanceRoot(*text);
    if (!root || !root->is_object()) {
        engine::Log::Warning("StorageSJSON: " + path.string() + " does not hold a JSON object");
        return false;
    }
    // Assigned last, after every check, so each failing return above leaves the present content
    // untouched.
    m_root = std::move(*root);
    return true;
}

bool StorageSJSON::Save() const {
    // Ill-formed UTF-8 in a text is written as U+FFFD instead of failing the whole file.
    const std::string text = m_root.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    return engine::FileSystem::WriteAllTextAtomic(FullPath(), text);
}

std::filesystem::path StorageSJSON::FullPath() const { return engine::Paths::PersistentDataPath() / m_filePath; }

// A file read without the member (or with another value in its place) gets a new object at
// the first write, so the write is kept instead of lost.
void StorageSJSON::SetItem(const std::string_view kind, const std::string_view id, const EntryMap& map) {
    engine::Json item = engine::Json::object();
    for (const auto& [key, value] : map) item[key] = value;
    engine::Json& items = m_root[std::string(kind)];
    // Indexing a missing member has just created it as null. Without this step a text or number in
    // that place would make the indexing by id below throw.
    if (!items.is_object()) items = engine::Json::object();
    // The item was built from scratch, so keys of an earlier object that the new map lacks
    // disappear instead of being merged.
    items[std::string(id)] = std::move(item);
}

// The template decides which keys come back, and its values are ignored. With Stock "3" and
// Equipped "True" stored, a template holding only Stock yields just Stock "3".
std::optional<EntryMap> StorageSJSON::GetItem(const std::string_view kind, const std::string_view id,
                                              const EntryMap& entryTemplate) const {
    const engine::Json* const items = FindMember(m_root, kind);
    const engine::Json* const item = items ? FindMember(*items, id) : nullptr;
    if (!item) return std::nullopt;
    EntryMap map;
    map.Reserve(entryTemplate.size());
    for (const auto& [key, templateValue] : entryTemplate) {
        const engine::Json* const stored = FindMember(*item, key);
        map.Set(key, stored ? TextOf(*stored) : std::string());
    }
    return map;
}

}  // namespace KxLib::Store
