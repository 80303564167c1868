/*
 * Finds resource files under the data folder and keeps what was built from them in two caches:
 * templates by path, and assets by type name plus path. A template goes from ReadJson through a
 * TreeLoader into m_templates; an asset goes from ReadText through its FromText into Store. Failed
 * loads are not stored, so a later call tries the file again. Unloading destroys the cached
 * objects, so pointers handed out earlier must not be used after it.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"
#include "engine/resources/tree_loader.h"

namespace engine {

namespace {
// Tried in this order: with both "a.json" and "a.txt" present, "a" resolves to "a.json".
constexpr const char* kExtensions[] = {".json", ".txt", ".xml", ".bytes"};
}  // namespace

Resources::Resources(World& world) : m_world(world) {}

Resources::~Resources() = default;

std::optional<std::filesystem::path> Resources::ResolveFile(std::string_view path) const {
    const std::filesystem::path base = Paths::DataPath() / std::filesystem::path(path);
    std::error_code error;
    // A dot in the name does not settle it: "level.1" counts as having an extension, but when no
    // such file exists the loop still tries "level.1.json".
    if (base.has_extension() && std::filesystem::is_regular_file(base, error)) return base;
    for (const char* extension : kExtensions) {
        std::filesystem::path candidate = base;
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    const std::optional<std::filesystem::path> file = ResolveFile(path);
    if (!file) {
        Log::Error("Resource not found: " + std::string(path));
        return std::nullopt;
    }
    return FileSystem::ReadAllText(*file);
}

std::optional<Json> Resources::ReadJson(std::string_view path) const {
    std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& error) {
        Log::Error(std::string(path) + ": malformed JSON at byte " + std::to_string(error.byte) + ": " + error.what());
        return std::nullopt;
    }
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) const {
    std::set<std::string> paths;
    std::error_code error;
    const std::filesystem::path directory = Paths::DataPath() / std::filesystem::path(folder);
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string resource(folder);
        if (!resource.empty() && resource.back() != '/') resource += '/';
        // The set sorts the paths and merges files that differ only in extension: "a.json" and
        // "a.txt" are listed once.
        paths.insert(resource + entry.path().stem().string());
    }
    return {paths.begin(), paths.end()};
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    const std::string key(path);
    // An entry whose Ref tests false counts as a miss and is replaced by the fresh load below.
    if (const auto it = m_templates.find(key); it != m_templates.end() && it->second) return it->second.Get();
    const std::optional<Json> document = ReadJson(path);
    if (!document) return nullptr;
    // Nested "template" nodes call LoadTemplate again while this tree is built, so m_templates can
    // change here and no iterator into it may be kept across the build.
    TreeLoader loader(m_world, *this, key);
    GameObject* root = loader.BuildRoot(*document);
    // Nothing to clean up here: BuildRoot and Finish each destroy the tree when they fail.
    if (!root || !loader.Finish()) return nullptr;
    m_templates[key] = root;
    return root;
}

void Resources::AddTemplate(std::string_view path, GameObject& root) {
    Ref<GameObject>& kept = m_templates[std::string(path)];
    // Adding the same root twice must not destroy it, hence the identity check.
    if (kept && kept.Get() != &root) m_world.DestroyImmediate(kept.Get());
    kept = &root;
}

std::string Resources::CacheKey(const std::string_view typeName, const std::string_view path) {
    std::string key;
    key.reserve(typeName.size() + 1 + path.size());
    return key.append(typeName).append(":").append(path);
}

Asset* Resources::Cached(const std::string& key) const {
    const auto it = m_assets.find(key);
    return it == m_assets.end() ? nullptr : it->second.get();
}

Asset* Resources::Store(const std::string& key, std::string_view path, std::unique_ptr<Asset> asset) {
    // Unload finds assets by this path, not by their key.
    asset->m_resourcePath = path;
    Asset* stored = asset.get();
    m_assets[key] = std::move(asset);
    return stored;
}

void Resources::Unload(std::string_view path) {
    if (const auto it = m_templates.find(std::string(path)); it != m_templates.end()) {
        m_world.DestroyImmediate(it->second.Get());
        m_templates.erase(it);
    }
    // One path can hold several assets, one per type it was loaded as, so the whole cache is
    // scanned rather than one key erased.
    std::erase_if(m_assets, [path](const auto& entry) { return entry.second->resourcePath() == path; });
}

void Resources::UnloadAll() {
    for (auto& [path, root] : m_templates) m_world.DestroyImmediate(root.Get());
    m_templates.clear();
    m_assets.clear();
}

}  // namespace engine
