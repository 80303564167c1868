#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/resources/asset.h"

namespace engine {

class GameObject;
class World;

// Assets loaded by resource path under the data folder, cached until unloaded. A template
// ("prefab") is a JSON object tree; other assets are files read as text and built by their
// type's static FromText(path, text). A missing or malformed resource is logged and is null.
class Resources {
public:
    explicit Resources(World& world);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The root of the template at "<path>.json": an object outside every scene, to instantiate.
    GameObject* LoadTemplate(std::string_view path);
    // Keeps `root`, an object built outside every scene, as the template at `path` in place of
    // any loaded one: later LoadTemplate(path) calls return it.
    void AddTemplate(std::string_view path, GameObject& root);
    template <class T>
    T* Load(std::string_view path);
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder);

    // Resource paths (without extension) of the files in a folder, sorted.
    std::vector<std::string> ListFolder(std::string_view folder) const;
    // The file behind a resource path: "<path>", or "<path>" with a known extension.
    std::optional<std::filesystem::path> ResolveFile(std::string_view path) const;
    // Reads and parses a JSON resource; logs the path and the error position when malformed.
    std::optional<Json> ReadJson(std::string_view path) const;

    void Unload(std::string_view path);
    void UnloadAll();

private:
    std::optional<std::string> ReadText(std::string_view path) const;
    // The cache key of an asset: its type's name and its path.
    static std::string CacheKey(std::string_view typeName, std::string_view path);
    Asset* Cached(const std::string& key) const;
    Asset* Store(const std::string& key, std::string_view path, std::unique_ptr<Asset> asset);

    World& m_world;
    std::unordered_map<std::string, std::unique_ptr<Asset>> m_assets;
    std::unordered_map<std::string, Ref<GameObject>> m_templates;
};

template <class T>
T* Resources::Load(std::string_view path) {
    static_assert(std::is_base_of_v<Asset, T>, "Load<T> needs an Asset type; use LoadTemplate for templates");
    const std::string key = CacheKey(typeid(T).name(), path);
    if (Asset* cached = Cached(key)) return dynamic_cast<T*>(cached);
    std::optional<std::string> text = ReadText(path);
    if (!text) return nullptr;
    std::unique_ptr<T> asset = T::FromText(std::string(path), std::move(*text));
    if (!asset) return nullptr;
    return static_cast<T*>(Store(key, path, std::move(asset)));
}

template <class T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
    std::vector<T*> loaded;
    for (const std::string& path : ListFolder(folder)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            if (GameObject* root = LoadTemplate(path)) loaded.push_back(root);
        } else if (T* asset = Load<T>(path)) {
            loaded.push_back(asset);
        }
    }
    return loaded;
}

}  // namespace engine
