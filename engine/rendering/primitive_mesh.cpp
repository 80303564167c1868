/*
 * Generates the vertices and indices of the built-in shapes on each call, without caching. Flat
 * shapes are put together from AddQuad, while the sphere, capsule and cylinder are outlines that
 * Revolve turns around the y axis. Both helpers append to the mesh they are given and offset their
 * indices by the vertices already there, so several pieces can share one mesh.
 */
#include "engine/rendering/primitive_mesh.h"

#include <array>
#include <cmath>
#include <span>

#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;
constexpr int kRings = 12;

void AddQuad(MeshData& mesh, const glm::vec3& origin, const glm::vec3& right, const glm::vec3& up,
             const glm::vec3& normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::array<glm::vec2, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // The texture coordinate doubles as the corner's weight: (1, 1) lands on origin + right + up.
    for (const glm::vec2& uv : uvs) mesh.vertices.push_back({origin + right * uv.x + up * uv.y, normal, uv});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// Faces share no vertices, because each corner needs a different normal per face; this makes 24
// vertices and 36 indices.
MeshData Box() {
    MeshData mesh;
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    constexpr float h = 0.5f;
    AddQuad(mesh, {-h, -h, h}, x, y, z);
    AddQuad(mesh, {h, -h, -h}, -x, y, -z);
    AddQuad(mesh, {h, -h, h}, -z, y, x);
    AddQuad(mesh, {-h, -h, -h}, z, y, -x);
    AddQuad(mesh, {-h, h, -h}, z, x, y);
    AddQuad(mesh, {-h, -h, -h}, x, z, -y);
    return mesh;
}

// A surface of revolution around y from a profile of (radius, height, normal) points.
struct ProfilePoint {
    float radius;
    float height;
    glm::vec2 normal;  // radial, vertical
};

// Expects at least two points, since the v coordinate divides by count - 1, running from bottom to
// top so that the triangles wind counter-clockwise seen from outside.
void Revolve(MeshData& mesh, const std::span<const ProfilePoint> profile) {
    const std::size_t count = profile.size();
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t p = 0; p < count; ++p) {
        // The first column is repeated at the full turn, so u can reach 1 at the seam instead of
        // jumping back to 0; a row therefore has 25 vertices.
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const float c = std::cos(angle), sn = std::sin(angle);
            const ProfilePoint& point = profile[p];
            mesh.vertices.push_back({{point.radius * c, point.height, point.radius * sn},
                                     glm::normalize(glm::vec3(point.normal.x * c, point.normal.y, point.normal.x * sn)),
                                     {static_cast<float>(s) / kSegments, static_cast<float>(p) / static_cast<float>(count - 1)}});
        }
    }
    const std::uint32_t row = kSegments + 1;
    for (std::uint32_t p = 0; p + 1 < count; ++p) {
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            // `a` and `b` are the same column in neighbouring rows. With base 0 the first cell has
            // a = 0 and b = 25, giving triangles 0, 25, 1 and 1, 25, 26.
            const std::uint32_t a = base + p * row + s, b = a + row;
            for (const std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
        }
    }
}

// A sphere of `radius` whose halves sit `stretch` below and above the origin (a capsule).
MeshData Rounded(const float radius, const float stretch) {
    // Two more than kRings holds the largest case, a capsule with 7 points in each half.
    std::array<ProfilePoint, kRings + 2> profile{};
    std::size_t count = 0;
    const auto add = [&](const int ring, const float offset) {
        // Rings run from pole to pole: ring 0 is at -90 degrees, ring 6 at the equator, ring 12 at
        // 90.
        const float phi = -kPi / 2.0f + kPi * static_cast<float>(ring) / kRings;
        profile[count++] = {radius * std::cos(phi), radius * std::sin(phi) + offset, {std::cos(phi), std::sin(phi)}};
    };
    for (int r = 0; r <= kRings / 2; ++r) add(r, -stretch);
    // A capsule repeats the equator at the upper offset, and the strip between the two equators
    // forms its straight wall. A sphere skips the repeat, which would coincide with the first, and
    // has 13 points.
    for (int r = kRings / 2 + (stretch > 0.0f ? 0 : 1); r <= kRings; ++r) add(r, stretch);
    MeshData mesh;
    Revolve(mesh, std::span<const ProfilePoint>(profile).first(count));
    return mesh;
}

MeshData Cylinder() {
    // Rim points appear twice with different normals, which keeps the edge between cap and wall
    // sharp; the strip between such twins has no area.
    const std::array<ProfilePoint, 6> profile{{{0.0f, -1.0f, {0, -1}},
                                               {0.5f, -1.0f, {0, -1}},
                                               {0.5f, -1.0f, {1, 0}},
                                               {0.5f, 1.0f, {1, 0}},
                                               {0.5f, 1.0f, {0, 1}},
                                               {0.0f, 1.0f, {0, 1}}}};
    MeshData mesh;
    Revolve(mesh, profile);
    return mesh;
}

}  // namespace

MeshData BuildPrimitive(const PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return Box();
        case PrimitiveType::Sphere: return Rounded(0.5f, 0.0f);
        case PrimitiveType::Capsule: return Rounded(0.5f, 0.5f);
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Plane: {
            MeshData mesh;
            AddQuad(mesh, {-5.0f, 0.0f, -5.0f}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0});
            return mesh;
        }
        case PrimitiveType::Quad: {
            MeshData mesh;
            AddQuad(mesh, {-0.5f, -0.5f, 0.0f}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
            return mesh;
        }
    }
    // Reached only by a value outside the enumerators, which is drawn as a box.
    return Box();
}

}  // namespace engine
