/*
 * Stores the arrays of a mesh built at run time. Each setter replaces a whole array rather than
 * appending, and an accepted change raises the version counter. Vertices go in before triangles,
 * because indices are checked against the vertex count of that moment.
 */
#include "engine/rendering/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Mesh::Clear() {
    m_vertices.clear();
    m_colors.clear();
    m_uvs.clear();
    m_triangles.clear();
    ++m_version;
}

void Mesh::SetVertices(const std::span<const Vector3> vertices) {
    m_vertices.assign(vertices.begin(), vertices.end());
    ++m_version;
}

void Mesh::SetColors(const std::span<const Color> colors) {
    m_colors.assign(colors.begin(), colors.end());
    ++m_version;
}

void Mesh::SetUVs(const std::span<const Vector2> uvs) {
    m_uvs.assign(uvs.begin(), uvs.end());
    ++m_version;
}

void Mesh::SetTriangles(const std::span<const std::uint32_t> triangles) {
    const std::size_t count = m_vertices.size();
    // With 4 vertices the indices 0 to 3 pass and 4 fails; an empty list passes and removes all
    // triangles.
    const bool inRange = std::all_of(triangles.begin(), triangles.end(), [count](const std::uint32_t i) { return i < count; });
    if (triangles.size() % 3 != 0 || !inRange) {
        Log::Error("Mesh: triangles must be index triples below the vertex count");
        return;
    }
    m_triangles.assign(triangles.begin(), triangles.end());
    ++m_version;
}

}  // namespace engine
