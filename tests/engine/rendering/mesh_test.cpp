/*
 * Checks that a mesh hands back the data it was given, raises its version with its setters, and
 * keeps its old triangles when a new index list does not fit the vertices.
 */
#include "engine/rendering/mesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(Mesh, KeepsWhatItIsGivenAndCountsChanges) {
    engine::Mesh mesh;
    const std::vector<engine::Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetVertices(vertices);
    mesh.SetColors(std::vector<engine::Color>(3, engine::Color::white()));
    mesh.SetUVs(std::vector<engine::Vector2>(3));
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_EQ(mesh.vertices(), vertices);
    EXPECT_EQ(mesh.triangles().size(), 3u);
    // One for each of the four setter calls above.
    EXPECT_EQ(mesh.version(), 4u);
    mesh.Clear();
    EXPECT_TRUE(mesh.vertices().empty());
    EXPECT_TRUE(mesh.triangles().empty());
}

TEST(Mesh, RefusesTrianglesOutsideItsVertices) {
    engine::Mesh mesh;
    mesh.SetVertices(std::vector<engine::Vector3>(3));
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2});
    // The first list names vertex 3 where only 0 to 2 exist; the second has two indices, which is
    // no whole triangle.
    for (const std::vector<std::uint32_t>& bad : {std::vector<std::uint32_t>{0, 1, 3}, std::vector<std::uint32_t>{0, 1}}) {
        mesh.SetTriangles(bad);
        EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 1, 2})) << "kept as they were";
    }
}

}  // namespace
