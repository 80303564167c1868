#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/rendering/material.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

// A ribbon trail behind its object that moves with the object's parent instead of lagging
// behind it: points are kept as offsets from the parent's world position. The ribbon is a
// run-time mesh on a root object "Trail", coloured and widened along gradients from the newest
// point to the oldest; once `emit` goes false it fades out through the alpha of its material
// copy's "_TintColor" and destroys itself. The object must have a parent.
class LocalTrailRenderer : public engine::Component {
    ENGINE_COMPONENT(LocalTrailRenderer)
public:
    static constexpr std::string_view kTrailName = "Trail";
    static constexpr int kInitialPoints = 100;
    static constexpr int kGrowPoints = 50;

    class Point {
    public:
        float timeAlive(float now) const { return now - timeCreated; }
        void update(const engine::Vector3& newPosition, const engine::Quaternion& newRotation, float now);

        float timeCreated = 0.0f;
        engine::Vector3 position{0.0f};  // offset from the parent's world position
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    static void Describe(engine::TypeBuilder<LocalTrailRenderer>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Material> material;
    engine::Ref<engine::Material> instanceMaterial;
    bool emit = true;
    bool emittingDone = false;
    float lifeTime = 1.0f;
    float lifeTimeRatio = 1.0f;
    float fadeOutRatio = 1.0f;
    std::vector<engine::Color> colors;
    std::vector<float> widths;
    float maxAngle = 2.0f;
    float minVertexDistance = 0.1f;
    float maxVertexDistance = 1.0f;
    float optimizeAngleInterval = 0.1f;
    float optimizeDistanceInterval = 0.05f;
    int optimizeCount = 30;
    engine::Ref<engine::GameObject> trailObj;
    std::vector<Point> points = std::vector<Point>(kInitialPoints);
    int pointCnt = 0;

    engine::Mesh* mesh() const;
    engine::MeshRenderer* renderer() const { return m_renderer.Get(); }

private:
    float Now() const;
    // The object's position relative to its parent's world position.
    engine::Vector3 LocalPosition() const;
    void DropExpiredPoints();
    void Optimise();
    void AddOrMovePoints();
    void InsertPoint();
    void Draw();
    void RebuildMesh();
    void FadeOut();
    engine::Color ColorAt(float ratio) const;
    float WidthAt(float ratio) const;

    engine::Ref<engine::MeshRenderer> m_renderer;
    std::vector<engine::Vector3> m_vertices;  // reused by every rebuild
    std::vector<engine::Color> m_colors;
    std::vector<engine::Vector2> m_uvs;
    std::vector<std::uint32_t> m_triangles;
};
