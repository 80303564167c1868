/*
 * Loads an OBJ file through tinyobjloader and merges its shapes into one mesh. Every face corner
 * becomes a vertex of its own, so corners are not shared and the indices simply count up from 0. A
 * parse failure, a bad position index or a result without a triangle is logged and gives no mesh.
 */
#include "engine/rendering/gl/obj_mesh.h"

#include <tiny_obj_loader.h>

#include <glm/geometric.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

glm::vec3 Read3(const std::vector<tinyobj::real_t>& values, const int index) {
    const auto i = static_cast<std::size_t>(index) * 3;
    return {values[i], values[i + 1], values[i + 2]};
}

// True when the whole element fits in the flat array: with 9 values and stride 3, index 2 passes
// (6 + 3 <= 9) and index 3 does not. The sign test must come first, because tinyobjloader marks an
// absent normal or texture coordinate with -1, which would wrap to a huge value in the cast.
bool InRange(const int index, const std::size_t count, const std::size_t stride) {
    return index >= 0 && static_cast<std::size_t>(index) * stride + stride <= count;
}

}  // namespace

std::optional<MeshData> ReadObjMesh(const std::filesystem::path& path) {
    tinyobj::ObjReader reader;
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    if (!reader.ParseFromFile(path.string(), config)) {
        Log::Error("Cannot read mesh " + path.string() + ": " + reader.Error());
        return std::nullopt;
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    MeshData mesh;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        for (const tinyobj::index_t& index : shape.mesh.indices) {
            if (!InRange(index.vertex_index, attrib.vertices.size(), 3)) {
                Log::Error("Malformed mesh " + path.string() + ": vertex index out of range");
                return std::nullopt;
            }
            MeshVertex vertex;
            vertex.position = Read3(attrib.vertices, index.vertex_index);
            // Normals and texture coordinates are optional, so a missing one leaves the vertex's
            // default in place instead of failing the load.
            if (InRange(index.normal_index, attrib.normals.size(), 3)) vertex.normal = Read3(attrib.normals, index.normal_index);
            if (InRange(index.texcoord_index, attrib.texcoords.size(), 2)) {
                const auto t = static_cast<std::size_t>(index.texcoord_index) * 2;
                vertex.uv = {attrib.texcoords[t], attrib.texcoords[t + 1]};
            }
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(vertex);
        }
    }
    if (mesh.indices.size() < 3) {
        Log::Error("Malformed mesh " + path.string() + ": no triangles");
        return std::nullopt;
    }
    // Faces without normals get their face normal.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // Using i directly as a vertex number works only because index k always equals k here;
        // sharing vertices between corners would break this.
        MeshVertex* v[3] = {&mesh.vertices[i], &mesh.vertices[i + 1], &mesh.vertices[i + 2]};
        if (attrib.normals.empty()) {
            const glm::vec3 n = glm::cross(v[1]->position - v[0]->position, v[2]->position - v[0]->position);
            const float length = glm::length(n);
            // A triangle without area has a zero cross product, so it gets the up vector instead
            // of a division by zero.
            for (MeshVertex* vertex : v) vertex->normal = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
        }
    }
    return mesh;
}

}  // namespace engine
