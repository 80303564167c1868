/*
 * Turns asset paths into dense integer ids: an id is the path's index in a vector, and a hash map
 * leads from path back to id.
 */
#include "engine/rendering/render_asset_ids.h"

#include "engine/rendering/mesh_filter.h"

namespace engine {

// The reserved slots hold empty paths, so the first interned mesh gets id kPrimitiveTypeCount and
// the first texture id 1.
RenderAssetIds::RenderAssetIds() : m_meshPaths(kPrimitiveTypeCount), m_texturePaths(1) {}

int RenderAssetIds::Intern(StringMap<int>& ids, std::vector<std::string>& paths, const std::string_view path) {
    if (const auto found = ids.find(path); found != ids.end()) return found->second;
    // Read before the append, since the old size is the index the new path lands on.
    const int id = static_cast<int>(paths.size());
    paths.emplace_back(path);
    ids.emplace(std::string(path), id);
    return id;
}

int RenderAssetIds::MeshId(const std::string_view path) { return Intern(m_meshIds, m_meshPaths, path); }

int RenderAssetIds::TextureId(const std::string_view path) {
    return path.empty() ? 0 : Intern(m_textureIds, m_texturePaths, path);
}

const std::string& RenderAssetIds::MeshPath(const int id) const { return m_meshPaths.at(static_cast<std::size_t>(id)); }

const std::string& RenderAssetIds::TexturePath(const int id) const {
    return m_texturePaths.at(static_cast<std::size_t>(id));
}

}  // namespace engine
