#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/rendering/render_asset_ids.h"

namespace engine {

// A mesh on the GPU: its vertex array (position 0, normal 1, uv 2) and index count.
struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    bool placeholder = false;  // the file was missing or malformed: drawn magenta
};

// The meshes and textures the draw lists name, uploaded on first use: primitives built in,
// meshes from data/<path>.obj, textures from data/<path>.png. A file that cannot be read is
// logged once with its path and stands as a placeholder (a magenta box, a magenta texture).
class GlAssets {
public:
    explicit GlAssets(const RenderAssetIds& ids);
    ~GlAssets();
    GlAssets(const GlAssets&) = delete;
    GlAssets& operator=(const GlAssets&) = delete;

    const GlMesh& Mesh(int id);
    // Texture 0 is plain white.
    GLuint Texture(int id);
    // A single-channel texture of that size, updated from `pixels` when given.
    static GLuint CreateAlphaTexture(int width, int height);
    static void UpdateAlphaTexture(GLuint texture, int width, int height, std::span<const std::uint8_t> pixels);
    // Points attributes 0-2 (position, normal, uv) of the bound vertex array at the MeshVertex
    // fields of the bound array buffer.
    static void BindMeshVertexLayout();

private:
    GlMesh Upload(int id) const;
    GLuint Load(int id) const;

    const RenderAssetIds& m_ids;
    std::vector<GlMesh> m_meshes;  // indexed by id; vao 0 until first use
    std::vector<GLuint> m_textures;
};

}  // namespace engine
