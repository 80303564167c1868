/*
 * Builds each listed primitive and checks its geometry: whole triangles, indices inside the vertex
 * array, unit normals, and the exact extent along each axis. A second test checks that the normals
 * of solid shapes centred on the origin point outwards.
 */
#include "engine/rendering/primitive_mesh.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

using engine::PrimitiveType;

// The expected corners of the box that encloses all vertices of one primitive.
struct Case {
    PrimitiveType type;
    glm::vec3 min;
    glm::vec3 max;
};

TEST(PrimitiveMesh, EachPrimitiveIsClosedOverItsIndicesWithUnitNormalsAndTheDocumentedBounds) {
    const Case cases[] = {
        {PrimitiveType::Box, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const engine::MeshData mesh = engine::BuildPrimitive(c.type);
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both of them.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const engine::MeshVertex& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (const std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
        for (int axis = 0; axis < 3; ++axis) {
            // The plane and the quad have one axis where both bounds are 0, which requires them to
            // be completely flat there.
            EXPECT_NEAR(lo[axis], c.min[axis], 1e-4f);
            EXPECT_NEAR(hi[axis], c.max[axis], 1e-4f);
        }
    }
}

TEST(PrimitiveMesh, NormalsPointAwayFromTheCentreOfClosedPrimitives) {
    for (const PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule}) {
        const engine::MeshData mesh = engine::BuildPrimitive(type);
        // With the centre at the origin, a position is also the direction outwards, so its dot
        // product with the normal must not be negative. The small tolerance allows for rounding.
        for (const engine::MeshVertex& v : mesh.vertices) EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f);
    }
}

}  // namespace
