/*
 * Fills a band with cloud quads and keeps them drifting along x. Awake spreads them over even
 * slots, and Update moves them, handing a cloud that has left the camera's bounds to Respawn,
 * which gives it a new look, size and speed and puts it back at the start. m_activeClouds and
 * m_activeCloudSpeeds are parallel lists, so an index must mean the same cloud in both. Sizes
 * follow a noise walk through m_curr, and m_globalScale, which Zoom changes, scales the clouds
 * that respawn.
 */
#include "character/effects/cloud_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"

namespace {

constexpr float kNoiseWalk = 65535.0f;

// A cloud's box in the band's own space: a unit quad under its local scale.
float MinX(const engine::Transform& cloud) { return cloud.localPosition().x - std::abs(cloud.localScale().x) * 0.5f; }
float MinY(const engine::Transform& cloud) { return cloud.localPosition().y - std::abs(cloud.localScale().y) * 0.5f; }
// Half the box's diagonal, so never less than half its width; absolute values because a flipped
// cloud has a negative scale.
float HalfExtentLength(const engine::Transform& cloud) { return glm::length(glm::abs(cloud.localScale()) * 0.5f); }

}  // namespace

void CloudController::Describe(engine::TypeBuilder<CloudController>& type) {
    type.Field("cloudNumber", &CloudController::m_cloudNumber)
        .Field("minScale", &CloudController::m_minScale)
        .Field("maxScale", &CloudController::m_maxScale)
        .Field("minAspectFactor", &CloudController::m_minAspectFactor)
        .Field("maxAspectFactor", &CloudController::m_maxAspectFactor)
        .Field("maxSpeed", &CloudController::m_maxSpeed)
        .Field("canFlipH", &CloudController::m_canFlipH)
        .Field("canFlipV", &CloudController::m_canFlipV)
        .Field("cloudSprites", &CloudController::m_cloudSprites)
        .Field("spriteColor", &CloudController::m_spriteColor)
        .Field("minAlpha", &CloudController::m_minAlpha)
        .Field("maxAlpha", &CloudController::m_maxAlpha)
        .Field("length", &CloudController::m_length)
        .Field("height", &CloudController::m_height)
        .Field("globalScale", &CloudController::m_globalScale);
}

void CloudController::Awake() {
    engine::World& world = gameObject().world();
    engine::RandomGenerator& random = world.random();
    if (const engine::Camera* const camera = gameObject().GetComponentInParent<engine::Camera>()) {
        const int height = engine::Screen::height();
        const float aspect = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 1.0f;
        // orthographicSize is half the view's height, so these are half extents: a size of 5 at
        // 1920 x 1080 gives about 8.89 by 5.
        m_cameraBounds = {camera->orthographicSize * aspect, camera->orthographicSize};
    }
    m_rand = kNoiseRow;
    m_curr = random.Range(0.0f, kNoiseWalk);
    const int count = std::max(0, m_cloudNumber);
    // A length of 10 and 5 clouds give slots of 4, starting at -10, -6, -2, 2 and 6. The random
    // shift is at most half a slot, so neighbours start at least 2 apart.
    const float slot = count > 0 ? 2.0f * m_length / static_cast<float>(count) : 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* const object = world.CreateGameObject("Cloud");
        object->SetLayer(gameObject().layer());
        object->transform().SetParent(&transform(), false);
        object->transform().SetRotation(engine::Quat::identity);
        object->AddComponent<engine::MeshFilter>()->primitive = engine::PrimitiveType::Quad;
        engine::MeshRenderer* const cloud = object->AddComponent<engine::MeshRenderer>();
        cloud->transparent = true;
        NewLook(*cloud);
        const float fi = static_cast<float>(i);
        const float x = m_maxSpeed > 0.0f ? slot * fi - m_length + slot * 0.5f * random.value()
                                          : m_length - slot * fi - slot * 0.5f * random.value();
        float y = engine::Mathf::PerlinNoise(m_rand, m_rand * fi + m_curr) * m_height;
        // The noise alone puts clouds on one side of the middle, so about half are mirrored to the
        // other.
        if (random.value() < 0.5f) y = -y;
        object->transform().SetLocalPosition({x, y, 0.0f});
        m_curr += random.value();
        const float s = m_minScale + (m_maxScale - m_minScale) * SizeFactor(m_curr * fi);
        // Speed grows with size: with scales from 1 to 3, a cloud of s = 2 moves at two thirds of
        // m_maxSpeed.
        m_activeCloudSpeeds.push_back(m_maxSpeed * s / m_maxScale);
        // The first clouds take their size factor twice.
        object->transform().SetLocalScale(CloudScale(s) * s);
        m_activeClouds.emplace_back(cloud);
    }
}

float CloudController::SizeFactor(const float column) const {
    return std::clamp(engine::Mathf::PerlinNoise(m_rand, column), 0.0f, 1.0f);
}

engine::Vector3 CloudController::CloudScale(const float s) {
    engine::RandomGenerator& random = gameObject().world().random();
    engine::Vector3 v(s * random.Range(m_minAspectFactor, m_maxAspectFactor), s, s);
    if (m_canFlipH && random.value() < 0.5f) v.x = -v.x;
    if (m_canFlipV && random.value() < 0.5f) v.y = -v.y;
    return v;
}

void CloudController::NewLook(engine::MeshRenderer& cloud) {
    engine::RandomGenerator& random = gameObject().world().random();
    if (!m_cloudSprites.empty()) {
        // The integer Range has to leave out its upper bound, or the index could equal the list's
        // size.
        cloud.texture = m_cloudSprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(m_cloudSprites.size())))];
    }
    engine::Color color = m_spriteColor;
    color.a = random.Range(m_minAlpha, m_maxAlpha);
    cloud.color = color;
}

void CloudController::Update() {
    const float step = engine::Time::deltaTime();
    for (std::size_t i = 0; i < m_activeClouds.size(); ++i) {
        engine::MeshRenderer* const cloud = m_activeClouds[i].Get();
        // A cloud that is gone is skipped, not erased, which keeps the two lists aligned.
        if (!cloud) continue;
        engine::Transform& place = cloud->transform();
        // Once the left or bottom edge is past its bound the whole cloud is out of view: at x = 10
        // with a width of 2 the left edge is 9, beyond 8.89.
        const bool passed = MinX(place) > m_cameraBounds.x || MinY(place) > m_cameraBounds.y;
        if (m_maxSpeed > 0.0f && passed) {
            Respawn(i);
            continue;
        }
        place.SetLocalPosition(place.localPosition() + engine::Vector3(m_activeCloudSpeeds[i] * step, 0.0f, 0.0f));
    }
}

void CloudController::Respawn(const std::size_t index) {
    engine::MeshRenderer& cloud = *m_activeClouds[index].Get();
    engine::RandomGenerator& random = gameObject().world().random();
    NewLook(cloud);
    m_curr += random.value();
    const float s = m_minScale + (m_maxScale - m_minScale) * SizeFactor(m_curr);
    m_activeCloudSpeeds[index] = m_maxSpeed * s / m_maxScale;
    engine::Transform& place = cloud.transform();
    // The scale must be set before the position, which reads it through HalfExtentLength. With
    // m_length 10 and half extents 1, 0.5 and 0.5, the half diagonal of about 1.22 puts the centre
    // at -11.22 and the right edge at -10.22.
    place.SetLocalScale(CloudScale(s) * m_globalScale);
    // Just outside the band's far side.
    place.SetLocalPosition({-m_length - HalfExtentLength(place), place.localPosition().y, 0.0f});
}

void CloudController::Zoom(const float scale, const float time) { StartCoroutine(ZoomRoutine(scale, time)); }

engine::Routine CloudController::ZoomRoutine(const float scale, const float time) {
    // Relative to the current m_globalScale: going from 2 to 3 multiplies the clouds by 1.5.
    const float target = scale / m_globalScale;
    std::vector<engine::Vector3> recorded;
    for (const engine::Ref<engine::MeshRenderer>& cloud : m_activeClouds) {
        recorded.push_back(cloud ? cloud->transform().localScale() : engine::Vector3(1.0f));
    }
    float elapsed = 0.0f;
    while (true) {
        const float p = time > 0.0f ? elapsed / time : 1.0f;
        const float grow = 1.0f + (target - 1.0f) * std::clamp(p, 0.0f, 1.0f);
        for (std::size_t i = 0; i < m_activeClouds.size() && i < recorded.size(); ++i) {
            // Scaled from the recorded size, not the current one, so the steps do not compound;
            // halfway to 1.5 the factor is 1.25.
            if (engine::MeshRenderer* const cloud = m_activeClouds[i].Get()) cloud->transform().SetLocalScale(recorded[i] * grow);
        }
        // Tested after the scaling, so the last pass lands on the full target, and a time of 0 or
        // less resizes at once without waiting.
        if (p >= 1.0f) break;
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
    m_globalScale = scale;
}
