#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_hash.h"

namespace engine {

// Small integer ids for the meshes and textures a draw list names, so batches compare and sort
// by number. Ids are handed out on first sight and stay for the lifetime of the table; 0 is
// "none" for textures and the first ids of meshes are the built-in primitives.
class RenderAssetIds {
public:
    RenderAssetIds();

    int MeshId(std::string_view path);
    int TextureId(std::string_view path);
    // The path of an id handed out before; empty for primitives and "none".
    const std::string& MeshPath(int id) const;
    const std::string& TexturePath(int id) const;
    int meshCount() const { return static_cast<int>(m_meshPaths.size()); }
    int textureCount() const { return static_cast<int>(m_texturePaths.size()); }

private:
    static int Intern(StringMap<int>& ids, std::vector<std::string>& paths, std::string_view path);

    StringMap<int> m_meshIds;
    StringMap<int> m_textureIds;
    std::vector<std::string> m_meshPaths;
    std::vector<std::string> m_texturePaths;
};

}  // namespace engine
