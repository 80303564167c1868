/*
 * Checks a resource path, resolves it in the current world and loads it as a TextAsset. The result
 * starts as Missing, so the first three early returns set only a message; a file that resolves but
 * does not load is Unreadable.
 */
#include "gui/language/resource_text.h"

#include <filesystem>

#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace Language {

namespace {

// Paths come from the configuration: keep them inside the data folder.
bool IsResourcePath(std::string_view path) {
    const std::filesystem::path relative(path);
    if (relative.empty() || relative.has_root_path()) return false;
    // Compares whole path parts: "a..b/x.xml" passes, while "a/../x.xml" is refused although it
    // stays inside.
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

ResourceText ReadResourceText(std::string_view path) {
    ResourceText result;
    if (!IsResourcePath(path)) {
        result.message = "not a resource path: " + std::string(path);
        return result;
    }
    engine::World* const world = engine::World::CurrentOrNull();
    if (!world) {
        result.message = "there is no world to load " + std::string(path) + " from";
        return result;
    }
    engine::Resources& resources = world->resources();
    if (!resources.ResolveFile(path)) {
        result.message = "file not found: " + std::string(path);
        return result;
    }
    const engine::TextAsset* const asset = resources.Load<engine::TextAsset>(path);
    if (!asset) {
        result.status = ResourceText::Status::Unreadable;
        result.message = "could not read " + std::string(path);
        return result;
    }
    result.status = ResourceText::Status::Loaded;
    // Borrowed, not copied: the pointer is good no longer than the cached asset.
    result.text = &asset->text();
    return result;
}

}  // namespace Language
