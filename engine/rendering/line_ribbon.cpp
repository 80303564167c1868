/*
 * Rebuilds a camera-facing strip from a line's current points. World positions are gathered first
 * because each point's direction depends on its neighbours; then every point adds a left and right
 * vertex, and each point but the last adds two triangles.
 */
#include "engine/rendering/line_ribbon.h"

#include <glm/geometric.hpp>

#include "engine/rendering/line_renderer.h"

namespace engine {

namespace {

// A unit vector across the line at a point, in the plane facing the eye.
Vector3 Across(const Vector3& tangent, const Vector3& toEye) {
    // The cross product vanishes when the line runs straight at the eye or the neighbouring points
    // coincide, hence the fixed fallback direction.
    const Vector3 side = glm::cross(tangent, toEye);
    const float length = glm::length(side);
    return length > 1e-6f ? side / length : Vector3(0.0f, 1.0f, 0.0f);
}

}  // namespace

void LineRibbonBuilder::Build(const LineRenderer& line, const Vector3& eye, Mesh& out) {
    const int count = line.positionCount();
    m_points.clear();
    m_vertices.clear();
    m_colors.clear();
    m_triangles.clear();
    for (int i = 0; i < count; ++i) m_points.push_back(line.WorldPosition(i));
    if (count >= 2) {
        const float last = static_cast<float>(count - 1);
        for (int i = 0; i < count; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            // An end point stands in for its own missing neighbour, so its direction comes from
            // one segment, while inner points use the span across both.
            const Vector3& before = m_points[i > 0 ? at - 1 : at];
            const Vector3& after = m_points[i + 1 < count ? at + 1 : at];
            // Progress goes by point number, not distance. With 3 points and widths 0.1 to 0.3,
            // the middle one has t 0.5 and half width 0.1.
            const float t = static_cast<float>(i) / last;
            const float halfWidth = 0.5f * (line.startWidth + (line.endWidth - line.startWidth) * t);
            const Vector3 side = Across(after - before, eye - m_points[at]) * halfWidth;
            m_vertices.push_back(m_points[at] - side);
            m_vertices.push_back(m_points[at] + side);
            const Color color = line.colorGradient().Evaluate(t);
            m_colors.push_back(color);
            m_colors.push_back(color);
            if (i + 1 == count) continue;
            // Point i owns vertices 2i and 2i + 1, so i = 1 gives triangles 2, 3, 4 and 3, 5, 4.
            const auto base = static_cast<std::uint32_t>(2 * i);
            for (const std::uint32_t corner : {base, base + 1, base + 2, base + 1, base + 3, base + 2}) {
                m_triangles.push_back(corner);
            }
        }
    }
    // Triangles first: the old ones may index past the new vertices.
    out.SetTriangles({});
    out.SetVertices(m_vertices);
    out.SetColors(m_colors);
    out.SetTriangles(m_triangles);
}

}  // namespace engine
