#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// A mesh built at run time (a trail's ribbon): vertices in the owning object's local space,
// one colour and one texture coordinate per vertex (missing ones read as white and 0), and
// triangles as index triples. Each change bumps `version`, so a renderer uploads it again.
class Mesh : public Object {
public:
    void Clear();
    void SetVertices(std::span<const Vector3> vertices);
    void SetColors(std::span<const Color> colors);
    void SetUVs(std::span<const Vector2> uvs);
    // Indices at or beyond the vertex count, and a count not a multiple of 3, are refused
    // (logged); the triangles stay as they were.
    void SetTriangles(std::span<const std::uint32_t> triangles);

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    const std::vector<Color>& colors() const { return m_colors; }
    const std::vector<Vector2>& uv() const { return m_uvs; }
    const std::vector<std::uint32_t>& triangles() const { return m_triangles; }
    std::uint64_t version() const { return m_version; }

private:
    std::vector<Vector3> m_vertices;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uvs;
    std::vector<std::uint32_t> m_triangles;
    std::uint64_t m_version = 0;
};

}  // namespace engine
