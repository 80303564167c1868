#include "engine/rendering/gl/gl_assets.h"

#include <array>
#include <cstddef>

#include "engine/io/paths.h"
#include "engine/io/png_image.h"
#include "engine/rendering/gl/obj_mesh.h"
#include "engine/rendering/primitive_mesh.h"

namespace engine {

namespace {

// Only level 0 is filled, so the minifying filter must be one without mipmaps; GL's default would
// leave the texture incomplete. The texture stays bound on return.
GLuint CreateRgbaTexture(const int width, const int height, const std::uint8_t* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint SolidTexture(const std::array<std::uint8_t, 4>& rgba) { return CreateRgbaTexture(1, 1, rgba.data()); }

constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
constexpr std::array<std::uint8_t, 4> kMagenta{255, 0, 255, 255};

}  // namespace

GlAssets::GlAssets(const RenderAssetIds& ids) : m_ids(ids) {}

GlAssets::~GlAssets() {
    // Needs the GL context that made the objects to be current. Slots never asked for still hold 0
    // and are skipped.
    for (const GlMesh& mesh : m_meshes) {
        if (mesh.vao == 0) continue;
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    for (const GLuint texture : m_textures) {
        if (texture != 0) glDeleteTextures(1, &texture);
    }
}

// The id must lie in 0 to meshCount() - 1. The reference points into a vector that grows when more
// ids are registered, so do not hold it across another call.
const GlMesh& GlAssets::Mesh(const int id) {
    if (static_cast<int>(m_meshes.size()) < m_ids.meshCount()) m_meshes.resize(static_cast<std::size_t>(m_ids.meshCount()));
    GlMesh& mesh = m_meshes[static_cast<std::size_t>(id)];
    if (mesh.vao == 0) mesh = Upload(id);
    return mesh;
}

GlMesh GlAssets::Upload(const int id) const {
    std::optional<MeshData> data;
    // Ids below kPrimitiveTypeCount are the primitive types themselves; from there on an id names
    // a file.
    if (id < kPrimitiveTypeCount) {
        data = BuildPrimitive(static_cast<PrimitiveType>(id));
    } else {
        std::filesystem::path path = Paths::DataPath() / m_ids.MeshPath(id);
        // Appends instead of replacing an extension, so a dot in the name survives: "rock.v2"
        // becomes "rock.v2.obj".
        path += ".obj";
        data = ReadObjMesh(path);
    }
    GlMesh mesh;
    mesh.placeholder = !data;
    if (!data) data = BuildPrimitive(PrimitiveType::Box);
    glGenVertexArrays(1, &mesh.vao);
    // The vertex array records the index buffer binding and the attribute pointers, so it is bound
    // before them.
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->vertices.size() * sizeof(MeshVertex)),
                 data->vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->indices.size() * sizeof(std::uint32_t)),
                 data->indices.data(), GL_STATIC_DRAW);
    BindMeshVertexLayout();
    // Unbound so that a later index buffer bind cannot change this mesh.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data->indices.size());
    return mesh;
}

void GlAssets::BindMeshVertexLayout() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // The pointer call captures whichever array buffer is bound now; the last argument is a byte
    // offset into it.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
}

GLuint GlAssets::Texture(const int id) {
    if (static_cast<int>(m_textures.size()) < m_ids.textureCount()) {
        m_textures.resize(static_cast<std::size_t>(m_ids.textureCount()), 0);
    }
    GLuint& texture = m_textures[static_cast<std::size_t>(id)];
    // Load does not touch m_textures, so the reference stays good across the call.
    if (texture == 0) texture = Load(id);
    return texture;
}

GLuint GlAssets::Load(const int id) const {
    if (id == 0) return SolidTexture(kWhite);
    std::filesystem::path path = Paths::DataPath() / m_ids.TexturePath(id);
    path += ".png";
    const std::optional<RgbaImage> image = ReadPng(path);
    if (!image) return SolidTexture(kMagenta);
    // Rows go up from the bottom, so v = 0 is the image's bottom edge as in the meshes' uvs.
    std::vector<std::uint8_t> flipped(image->pixels.size());
    const std::size_t row = static_cast<std::size_t>(image->width) * 4;
    for (int y = 0; y < image->height; ++y) {
        // Row y goes to height - 1 - y: with height 3, row 0 lands in row 2, row 1 stays and row 2
        // lands in row 0.
        std::copy_n(image->pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(image->height - 1 - y)));
    }
    return CreateRgbaTexture(image->width, image->height, flipped.data());
}

// Allocates storage without contents; the texels are undefined until UpdateAlphaTexture fills
// them.
GLuint GlAssets::CreateAlphaTexture(const int width, const int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

void GlAssets::UpdateAlphaTexture(const GLuint texture, const int width, const int height,
                                  const std::span<const std::uint8_t> pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of one-byte pixels are tightly packed, while GL's default expects each to start on a
    // multiple of 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Reads width * height bytes from the span and replaces the whole texture, so the size must be
    // the one it was created with.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace engine
