#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/rendering/mesh.h"

namespace engine {

class LineRenderer;

// Turns a line into a flat strip of triangles in world space that faces an eye point: two
// vertices per point, spread sideways by the line's width there and coloured by its gradient.
// Its buffers are kept, so a steady line rebuilds without allocating.
class LineRibbonBuilder {
public:
    // A line of fewer than 2 points gives an empty mesh.
    void Build(const LineRenderer& line, const Vector3& eye, Mesh& out);

private:
    std::vector<Vector3> m_points;
    std::vector<Vector3> m_vertices;
    std::vector<Color> m_colors;
    std::vector<std::uint32_t> m_triangles;
};

}  // namespace engine
