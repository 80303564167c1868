#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/rendering/line_renderer.h"

// A flickering bolt between two moving transforms, drawn with the line renderer of its object:
// CreateInstance on a template makes a live copy that redraws a new jagged shape every
// m_boltDuration seconds, fades from the template's colours to transparent over its life and
// then destroys itself; its thunder plays at the end point when it is made. Templates and bolts
// placed in a scene stay inactive and do nothing.
class LightningBolt : public engine::Component {
    ENGINE_COMPONENT(LightningBolt)
public:
    static constexpr int kMaxGenerations = 8;

    static void Describe(engine::TypeBuilder<LightningBolt>& type);

    // A live bolt from this template between the two transforms for `duration` seconds; null
    // (logged, the copy removed) when the template has no line renderer.
    LightningBolt* CreateInstance(engine::Transform* startTransform, engine::Transform* endTransform, float duration) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The end transform's position (remembered), or the last one known once it has gone.
    engine::Vector3 StartPosition();
    engine::Vector3 EndPosition();
    engine::LineRenderer* lineRenderer();

    // A new shape from StartPosition to EndPosition, put on the line.
    void DrawBolt();
    // Adds the subdivided segments from start to end (what a redraw does before the line is filled).
    void Generate(const engine::Vector3& start, const engine::Vector3& end, int generations, float offset);

    bool active() const { return m_active; }
    float timer() const { return m_timer; }
    float boltTimer() const { return m_boltTimer; }
    int generations() const { return m_generations; }
    void SetGenerations(int generations) { m_generations = generations; }
    const std::vector<std::pair<engine::Vector3, engine::Vector3>>& segments() const { return m_segments; }
    int startIndex() const { return m_startIndex; }

private:
    engine::Vector3 RandomVector(const engine::Vector3& start, const engine::Vector3& end, float offset);

    // The ends' objects: a handle reads null once the object is gone.
    engine::Ref<engine::GameObject> m_startTransform;
    engine::Ref<engine::GameObject> m_endTransform;
    engine::Vector3 m_lastStartPosition{0.0f};
    engine::Vector3 m_lastEndPosition{0.0f};
    int m_generations = 6;
    float m_boltDuration = 0.05f;
    float m_boltTimer = 0.0f;
    float m_chaosFactor = 0.15f;
    float m_duration = 1.0f;
    float m_timer = 0.0f;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Ref<engine::LineRenderer> m_lineRenderer;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> m_segments;
    std::vector<engine::Vector3> m_points;  // reused by every redraw
    int m_startIndex = 0;
    bool m_active = false;
    engine::RandomGenerator m_randomGenerator;
    engine::Gradient m_startGradient;
    engine::Gradient m_fadedGradient;  // reused by every fade
};

// A unit vector perpendicular to the direction; the x axis for a zero direction.
engine::Vector3 PerpendicularOf(const engine::Vector3& direction);
