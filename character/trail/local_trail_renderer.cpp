/*
 * Draws a ribbon behind a moving object by recording points and rebuilding a mesh from them in
 * each update while it emits. Points run from newest to oldest, pointCnt counts the live ones, and
 * the slots beyond it are spare. Update drops expired points, loosens the spacing when there are
 * many, moves or adds the newest point and then draws. Once emission stops, the mesh is no longer
 * rebuilt; FadeOut lowers the tint and, when it reaches zero, removes the trail object and this
 * component.
 */
#include "character/trail/local_trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"

namespace {
constexpr float kSameRotationDot = 0.999999f;
constexpr float kDegreesPerRadian = 57.29578f;

// Degrees between two rotations; 0 when they all but match.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // The absolute value is taken because a quaternion and its negative are the same rotation; the
    // cap at 1 keeps rounding from pushing acos out of its domain.
    const float dot = std::min(std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z), 1.0f);
    return dot > kSameRotationDot ? 0.0f : 2.0f * std::acos(dot) * kDegreesPerRadian;
}

// Where `ratio` (0..1) falls along k gradient entries: the entry below and the share toward the next.
std::pair<std::size_t, float> Segment(const float ratio, const std::size_t k) {
    const float scaled = std::clamp(ratio, 0.0f, 1.0f) * static_cast<float>(k - 1);
    // Capped at k - 2 so that the entry above exists, which needs k of at least 2. For k = 4,
    // ratio 0.5 gives 1.5, so entry 1 and share 0.5; ratio 1 gives 3, capped to entry 2 with share
    // 1.
    const std::size_t below = std::min(static_cast<std::size_t>(std::floor(scaled)), k - 2);
    return {below, scaled - static_cast<float>(below)};
}
}  // namespace

void LocalTrailRenderer::Point::update(const engine::Vector3& newPosition, const engine::Quaternion& newRotation,
                                       const float now) {
    position = newPosition;
    rotation = newRotation;
    timeCreated = now;
}

void LocalTrailRenderer::Describe(engine::TypeBuilder<LocalTrailRenderer>& type) {
    type.Field("material", &LocalTrailRenderer::material)
        .Field("emit", &LocalTrailRenderer::emit)
        .Field("lifeTime", &LocalTrailRenderer::lifeTime)
        .Field("colors", &LocalTrailRenderer::colors)
        .Field("widths", &LocalTrailRenderer::widths)
        .Field("maxAngle", &LocalTrailRenderer::maxAngle)
        .Field("minVertexDistance", &LocalTrailRenderer::minVertexDistance)
        .Field("maxVertexDistance", &LocalTrailRenderer::maxVertexDistance)
        .Field("optimizeAngleInterval", &LocalTrailRenderer::optimizeAngleInterval)
        .Field("optimizeDistanceInterval", &LocalTrailRenderer::optimizeDistanceInterval)
        .Field("optimizeCount", &LocalTrailRenderer::optimizeCount);
}

engine::Mesh* LocalTrailRenderer::mesh() const {
    engine::GameObject* const trail = trailObj.Get();
    engine::MeshFilter* const filter = trail ? trail->GetComponent<engine::MeshFilter>() : nullptr;
    return filter ? &filter->CreateDynamicMesh() : nullptr;
}

void LocalTrailRenderer::Start() {
    engine::GameObject* const trail = gameObject().world().CreateGameObject(kTrailName);
    // At the origin, unrotated and unscaled, so the world positions in the mesh are drawn where
    // they are.
    trail->transform().SetPositionAndRotation(engine::Vector3(0.0f), engine::Quat::identity);
    trail->transform().SetLocalScale(engine::Vector3(1.0f));
    trailObj = trail;
    trail->AddComponent<engine::MeshFilter>()->CreateDynamicMesh();
    engine::MeshRenderer* const drawer = trail->AddComponent<engine::MeshRenderer>();
    m_renderer = drawer;
    drawer->sharedMaterials = {material};
    instanceMaterial = &drawer->material();
    fadeOutRatio = 1.0f / instanceMaterial->GetColor(engine::Material::kTintColor).a;
}

void LocalTrailRenderer::OnDestroy() {
    if (engine::GameObject* const trail = trailObj.Get()) gameObject().world().Destroy(trail);
}

float LocalTrailRenderer::Now() const { return static_cast<float>(gameObject().world().time().time); }

// Takes off only the parent's position, not its rotation or scale. Adding that position back when
// drawing makes the whole ribbon travel with the parent.
engine::Vector3 LocalTrailRenderer::LocalPosition() const {
    const engine::Transform* const parent = transform().parent();
    return parent ? transform().position() - parent->position() : transform().position();
}

void LocalTrailRenderer::Update() {
    // Once switched off, emission stays off.
    if (!emit) emittingDone = true;
    if (emit && emittingDone) emit = false;
    DropExpiredPoints();
    Optimise();
    if (emit) AddOrMovePoints();
    Draw();
}

void LocalTrailRenderer::DropExpiredPoints() {
    const float now = Now();
    while (pointCnt > 0 && points[static_cast<std::size_t>(pointCnt - 1)].timeAlive(now) > lifeTime) {
        points[static_cast<std::size_t>(pointCnt - 1)] = {};
        --pointCnt;
    }
}

// Each new high in the point count widens the thresholds for good, so later points lie further
// apart. With optimizeCount 10 and a steady 12 points, two updates take one step each and the
// third takes none.
void LocalTrailRenderer::Optimise() {
    if (pointCnt <= optimizeCount) return;
    ++optimizeCount;
    maxAngle += optimizeAngleInterval;
    maxVertexDistance += optimizeDistanceInterval;
}

void LocalTrailRenderer::AddOrMovePoints() {
    // The code below needs two points: the head in slot 0, which follows the object, and
    // points[1], from which movement is measured.
    if (pointCnt == 0) {
        InsertPoint();
        InsertPoint();
    } else if (pointCnt == 1) {
        InsertPoint();
    }
    const engine::Transform* const parent = transform().parent();
    const engine::Vector3 parentPosition = parent ? parent->position() : engine::Vector3(0.0f);
    // A reference into the vector, which InsertPoint may reallocate, so it must not be read after
    // an insert.
    const Point& previous = points[1];
    const float squared = engine::SqrMagnitude(transform().position() - (parentPosition + previous.position));
    // A long move adds a point by itself, a shorter one only with a turn. With distance limits 0.1
    // and 1 and maxAngle 5, a move of 0.5 adds a point after an 8 degree turn but not after 3.
    const bool insert = squared > maxVertexDistance * maxVertexDistance ||
                        (squared > minVertexDistance * minVertexDistance &&
                         AngleBetween(transform().rotation(), previous.rotation) > maxAngle);
    if (insert) {
        InsertPoint();
    } else {
        points[0].update(LocalPosition(), transform().rotation(), Now());
    }
}

void LocalTrailRenderer::InsertPoint() {
    if (pointCnt == static_cast<int>(points.size())) points.resize(points.size() + kGrowPoints);
    // Needs the free slot made above; moving from the back keeps the overlapping ranges from
    // overwriting points not yet shifted.
    std::move_backward(points.begin(), points.begin() + pointCnt, points.begin() + pointCnt + 1);
    points[0].update(LocalPosition(), transform().rotation(), Now());
    ++pointCnt;
}

void LocalTrailRenderer::Draw() {
    engine::MeshRenderer* const drawer = m_renderer.Get();
    if (!drawer) return;
    if (pointCnt < 2) {
        drawer->SetEnabled(false);
        return;
    }
    drawer->SetEnabled(true);
    // Set before either branch, as both use it; lifeTime is a divisor and must not be 0.
    lifeTimeRatio = 1.0f / lifeTime;
    if (emit) {
        RebuildMesh();
    } else {
        FadeOut();
    }
}

engine::Color LocalTrailRenderer::ColorAt(const float ratio) const {
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    // Without colours the ribbon fades from white to clear, and a single colour also fades to
    // clear; from three on, the entries are spaced evenly over the lifetime.
    if (colors.empty()) return {1.0f - r, 1.0f - r, 1.0f - r, 1.0f - r};
    if (colors.size() == 1) return engine::Color::Lerp(colors[0], engine::Color::clear(), r);
    if (colors.size() == 2) return engine::Color::Lerp(colors[0], colors[1], r);
    const auto [below, share] = Segment(r, colors.size());
    return engine::Color::Lerp(colors[below], colors[below + 1], share);
}

float LocalTrailRenderer::WidthAt(const float ratio) const {
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    if (widths.empty()) return 1.0f;
    if (widths.size() == 1) return widths[0];
    if (widths.size() == 2) return widths[0] + (widths[1] - widths[0]) * r;
    const auto [below, share] = Segment(r, widths.size());
    return widths[below] + (widths[below + 1] - widths[below]) * share;
}

void LocalTrailRenderer::RebuildMesh() {
    engine::Mesh* const ribbon = mesh();
    if (!ribbon) return;
    const std::size_t n = static_cast<std::size_t>(pointCnt);
    const float now = Now();
    const engine::Transform* const parent = transform().parent();
    const engine::Vector3 parentPosition = parent ? parent->position() : engine::Vector3(0.0f);
    const float newestAge = points[0].timeAlive(now);
    const float span = points[n - 1].timeAlive(now) - newestAge;
    // Points all made at once have no span: u stays 0 rather than dividing by it.
    const float uScale = span > 0.0f ? 1.0f / span : 0.0f;
    m_vertices.resize(2 * n);
    m_colors.resize(2 * n);
    m_uvs.resize(2 * n);
    // Two triangles for each pair of neighbours: 3 points give 6 vertices and 12 indices. Draw
    // ensures at least 2 points, so n - 1 does not wrap.
    m_triangles.resize(6 * (n - 1));
    for (std::size_t i = 0; i < n; ++i) {
        const Point& point = points[i];
        const float age = point.timeAlive(now);
        const float ratio = age * lifeTimeRatio;
        const engine::Color color = ColorAt(ratio);
        const engine::Vector3 halfUp = point.rotation * engine::Vector3(0.0f, WidthAt(ratio) * 0.5f, 0.0f);
        const engine::Vector3 centre = parentPosition + point.position;
        // The u coordinate stretches over the points present, colour and width over lifeTime: ages
        // 0, 0.5 and 1 with lifeTime 2 give u 0, 0.5 and 1 but ratios 0, 0.25 and 0.5.
        const float u = (age - newestAge) * uScale;
        m_vertices[2 * i] = centre + halfUp;
        m_vertices[2 * i + 1] = centre - halfUp;
        m_colors[2 * i] = color;
        m_colors[2 * i + 1] = color;
        m_uvs[2 * i] = {u, 0.0f};
        m_uvs[2 * i + 1] = {u, 1.0f};
        if (i == 0) continue;
        const auto v = static_cast<std::uint32_t>(2 * i);
        const std::size_t t = 6 * (i - 1);
        // For the second point v is 2: triangles 0, 1, 2 and 3, 2, 1 share the edge between 1 and
        // 2 and wind the same way.
        m_triangles[t] = v - 2;
        m_triangles[t + 1] = v - 1;
        m_triangles[t + 2] = v;
        m_triangles[t + 3] = v + 1;
        m_triangles[t + 4] = v;
        m_triangles[t + 5] = v - 1;
    }
    // Cleared first so that old triangles do not point past the vertices of a shorter ribbon.
    ribbon->Clear();
    ribbon->SetVertices(m_vertices);
    ribbon->SetColors(m_colors);
    ribbon->SetUVs(m_uvs);
    ribbon->SetTriangles(m_triangles);
}

void LocalTrailRenderer::FadeOut() {
    engine::Material* const copy = instanceMaterial.Get();
    if (!copy) return;
    engine::Color tint = copy->GetColor(engine::Material::kTintColor);
    tint.a -= fadeOutRatio * lifeTimeRatio * static_cast<float>(gameObject().world().time().deltaTime);
    if (tint.a <= 0.0f) {
        if (engine::GameObject* const trail = trailObj.Get()) gameObject().world().Destroy(trail);
        gameObject().world().Destroy(this);
        return;
    }
    copy->SetColor(engine::Material::kTintColor, tint);
}
