/*
 * Draws a flickering bolt between two points as a line split again and again at displaced
 * midpoints. CreateInstance clones a template, fills in the clone, draws it and starts its sound;
 * the clone's Update then fades the colours, redraws the shape at intervals and destroys the
 * object when its time is up. Generate builds the segments and DrawBolt turns the last generation
 * into line points. The two share m_segments and m_startIndex, so Generate must begin with an
 * empty list and index 0.
 */
#include "character/effects/lightning_bolt.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"

namespace {

// Vectors of length 1e-5 or less become zero, which avoids a division by zero and directions made
// of rounding noise.
engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

}  // namespace

// Sets two components to 1 and solves for the third so that the dot product with d is zero; the
// branches pick a divisor that is not zero. For d = (0, 2, 1) the second one gives (1, -0.5, 1)
// before scaling, and 0 - 1 + 1 = 0. A d of almost no length gets the x axis.
engine::Vector3 PerpendicularOf(const engine::Vector3& d) {
    if (glm::dot(d, d) < 1e-10f) return {1.0f, 0.0f, 0.0f};
    const float x = std::abs(d.x), y = std::abs(d.y), z = std::abs(d.z);
    if (x >= y && y >= z) return NormalisedOrZero({-(d.y + d.z) / d.x, 1.0f, 1.0f});
    if (y >= z) return NormalisedOrZero({1.0f, -(d.x + d.z) / d.y, 1.0f});
    return NormalisedOrZero({1.0f, 1.0f, -(d.x + d.y) / d.z});
}

void LightningBolt::Describe(engine::TypeBuilder<LightningBolt>& type) {
    type.Field("m_startTransform", &LightningBolt::m_startTransform)
        .Field("m_endTransform", &LightningBolt::m_endTransform)
        .Field("m_generations", &LightningBolt::m_generations)
        .Field("m_boltDuration", &LightningBolt::m_boltDuration)
        .Field("m_chaosFactor", &LightningBolt::m_chaosFactor)
        .Field("m_duration", &LightningBolt::m_duration)
        .Field("m_audioSource", &LightningBolt::m_audioSource);
}

void LightningBolt::Awake() {
    // Seeded from the world's stream, so a run with a seed draws the same bolts.
    m_randomGenerator.InitState(static_cast<std::int32_t>(gameObject().world().random().NextUInt()));
}

// The returned bolt destroys its own object once `duration` has run out, so a caller should not
// hold on to the raw pointer past that.
LightningBolt* LightningBolt::CreateInstance(engine::Transform* startTransform, engine::Transform* endTransform,
                                             const float duration) const {
    engine::World& world = gameObject().world();
    engine::GameObject* const made = world.Instantiate(gameObject());
    LightningBolt* const bolt = made ? made->GetComponent<LightningBolt>() : nullptr;
    engine::LineRenderer* const line = bolt ? bolt->lineRenderer() : nullptr;
    if (!line) {
        engine::Log::Warning("Lightning template '" + gameObject().name() + "' has no line renderer");
        if (made) world.Destroy(made);
        return nullptr;
    }
    bolt->m_startTransform = startTransform ? &startTransform->gameObject() : nullptr;
    bolt->m_endTransform = endTransform ? &endTransform->gameObject() : nullptr;
    bolt->m_duration = duration;
    // Update scales the alphas from this untouched copy; scaling the line's current gradient would
    // compound the fade frame by frame.
    bolt->m_startGradient = line->colorGradient();
    bolt->m_active = true;
    bolt->m_timer = duration;
    bolt->DrawBolt();
    if (engine::AudioSource* const thunder = bolt->m_audioSource.Get()) {
        thunder->transform().SetPosition(bolt->EndPosition());
        thunder->Play();
    }
    return bolt;
}

void LightningBolt::Start() {
    if (engine::LineRenderer* const line = lineRenderer()) line->SetPositionCount(0);
}

engine::LineRenderer* LightningBolt::lineRenderer() {
    if (!m_lineRenderer) m_lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    return m_lineRenderer.Get();
}

engine::Vector3 LightningBolt::StartPosition() {
    // Remembers the last position read, so the bolt keeps its anchor when the object is gone.
    if (const engine::GameObject* const end = m_startTransform.Get()) m_lastStartPosition = end->transform().position();
    return m_lastStartPosition;
}

engine::Vector3 LightningBolt::EndPosition() {
    if (const engine::GameObject* const end = m_endTransform.Get()) m_lastEndPosition = end->transform().position();
    return m_lastEndPosition;
}

void LightningBolt::Update() {
    if (!m_active) return;
    engine::LineRenderer* const line = lineRenderer();
    if (m_timer <= 0.0f || !line) {
        gameObject().world().Destroy(&gameObject());
        m_active = false;
        return;
    }
    // The share of life left: with 0.25 of a duration of 1 remaining, each alpha key drops to a
    // quarter of its starting value.
    const float share = m_duration > 0.0f ? m_timer / m_duration : 0.0f;
    std::vector<engine::GradientAlphaKey> alphas = m_startGradient.alphaKeys();
    for (engine::GradientAlphaKey& key : alphas) key.alpha *= share;
    m_fadedGradient.SetKeys(m_startGradient.colorKeys(), std::move(alphas));
    line->SetColorGradient(m_fadedGradient);
    if (m_boltTimer <= 0.0f) DrawBolt();
    const float step = engine::Time::deltaTime();
    m_boltTimer -= step;
    m_timer -= step;
}

// Rebuilds the whole shape and restarts the interval. With m_boltDuration at 0.05 and the timer at
// -0.01, the next interval is 0.04, so late frames do not slow the flicker down.
void LightningBolt::DrawBolt() {
    m_startIndex = 0;
    // The overshoot of the last interval comes off the next one.
    m_boltTimer = m_boltDuration + std::min(m_boltTimer, 0.0f);
    // The offset of 0 tells Generate to derive the displacement from the bolt's length.
    Generate(StartPosition(), EndPosition(), m_generations, 0.0f);
    const auto count = static_cast<std::size_t>(m_segments.size());
    const auto first = static_cast<std::size_t>(m_startIndex);
    m_points.clear();
    if (first < count) {
        // Neighbouring segments share a point, so the first start followed by each end gives n + 1
        // points for n segments.
        m_points.push_back(m_segments[first].first);
        for (std::size_t i = first; i < count; ++i) m_points.push_back(m_segments[i].second);
    }
    if (engine::LineRenderer* const line = lineRenderer()) line->SetPositions(m_points);
    // Generate appends and begins reading at index 0, so leftovers would be split again in the
    // next drawing.
    m_segments.clear();
}

void LightningBolt::Generate(const engine::Vector3& start, const engine::Vector3& end, int generations, float offset) {
    // A count out of range adds no segment, and DrawBolt then hands the line an empty list of
    // points.
    if (generations < 0 || generations > kMaxGenerations) return;
    m_segments.emplace_back(start, end);
    if (generations == 0) return;
    if (offset <= 0.0f) offset = glm::distance(start, end) * m_chaosFactor;
    // Each pass splits the latest generation and appends the halves behind it. With two
    // generations the list grows from 1 to 3 to 7 segments while m_startIndex goes 0, 1, 3, so the
    // last four form the finished bolt.
    while (generations > 0) {
        const auto previousStart = static_cast<std::size_t>(m_startIndex);
        const std::size_t previousEnd = m_segments.size();
        m_startIndex = static_cast<int>(previousEnd);
        for (std::size_t i = previousStart; i < previousEnd; ++i) {
            // Copied, not referenced: emplace_back below may reallocate the list and leave
            // references dangling.
            const engine::Vector3 a = m_segments[i].first;
            const engine::Vector3 b = m_segments[i].second;
            const engine::Vector3 mid = (a + b) * 0.5f + RandomVector(a, b, offset);
            m_segments.emplace_back(a, mid);
            m_segments.emplace_back(mid, b);
        }
        --generations;
        // Halved along with the segments, so later generations add finer jags: 1.5, 0.75, 0.375.
        offset *= 0.5f;
    }
}

engine::Vector3 LightningBolt::RandomVector(const engine::Vector3& start, const engine::Vector3& end, const float offset) {
    const engine::Camera* const camera = engine::Camera::main();
    if (camera && camera->orthographic) {
        const engine::Vector3 d = NormalisedOrZero(engine::Vector3(end.x, end.y, start.z) - start);
        // One draw picks both side and strength: with an offset of 2, r = 0.25 gives a factor of
        // -1 and r = 0.75 gives 1.
        const float r = m_randomGenerator.value();
        return engine::Vector3(-d.y, d.x, start.z) * (2.0f * r * offset - offset);
    }
    const engine::Vector3 d = NormalisedOrZero(end - start);
    const engine::Vector3 side = PerpendicularOf(d);
    // r1 sets the length and r2 the angle about the segment. Swapping the two draws would change
    // the bolts that a given seed produces.
    const float r1 = m_randomGenerator.value();
    const float r2 = m_randomGenerator.value();
    // Without a direction there is no axis to turn about.
    const engine::Vector3 turned = d == engine::Vector3(0.0f) ? side : glm::angleAxis(glm::radians(r2 * 360.0f), d) * side;
    // The added 0.1 keeps the midpoint off the straight line even when r1 is 0: the push is then a
    // tenth of the offset.
    return turned * ((r1 + 0.1f) * offset);
}
