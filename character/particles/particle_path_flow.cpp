/*
 * Caches the child objects' positions and running distances when enabled, then each frame starts
 * at most one particle, ages the live ones and places them by their age along the cached route.
 * The trackers keep each particle's state between frames; the particle array is refilled every
 * frame with the live ones and handed to the system. OnEnable has to run before LateUpdate, as it
 * fills the route, both arrays and the system reference.
 */
#include "character/particles/particle_path_flow.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"

namespace {
// How far ahead along the route GetRoutePoint looks to find the direction.
constexpr float kDirectionProbe = 0.1f;
constexpr float kShortestDirection = 1e-5f;

// The curve runs from `p1` at t = 0 to `p2` at t = 1; `p0` and `p3` only bend it, so neighbouring
// segments meet at the shared point.
engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                           const engine::Vector3& p3, const float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
}  // namespace

void ParticlePathFlow::Describe(engine::TypeBuilder<ParticlePathFlow>& type) {
    type.Field("emissionRate", &ParticlePathFlow::emissionRate)
        .Field("pathWidth", &ParticlePathFlow::pathWidth)
        .Field("smoothRoute", &ParticlePathFlow::smoothRoute);
}

void ParticlePathFlow::OnEnable() {
    Waypoints.clear();
    const engine::Transform& self = transform();
    // Child order is route order, and each child is renamed by its index: "point 0", "point 1" and
    // so on.
    for (int i = 0; i < self.childCount(); ++i) {
        engine::GameObject& child = self.GetChild(i)->gameObject();
        child.SetName(std::string(kPointName) + std::to_string(i));
        Waypoints.emplace_back(&child);
    }
    points_num = static_cast<int>(Waypoints.size());
    if (points_num >= 2) CachePositionsAndDistances();

    m_system = GetComponent<engine::ParticleSystem>();
    const int capacity = m_system ? std::max(0, m_system->maxParticles) : 0;
    if (m_system) m_system->emissionEnabled = true;
    // Both arrays get the capacity read here, so a later change of the system's maximum takes
    // effect at the next enable.
    particle_array.assign(static_cast<std::size_t>(capacity), {});
    particle_trackerArray.assign(static_cast<std::size_t>(capacity), {});
    particle_count = 0;
    // The first particle waits one full interval: at a rate of 25 that is 0.04 seconds. A rate of
    // zero or less gives no interval, and LateUpdate then starts none.
    emissionRateTracker = emissionRate > 0.0f ? 1.0f / emissionRate : 0.0f;
}

// Stores for each point the summed straight-line length up to it: points at x = 0, 2 and 5 get
// distances 0, 2 and 5. The smooth route uses these lengths too, so its distances are not measured
// along the curve. Needs at least one waypoint, as it writes to the last entry.
void ParticlePathFlow::CachePositionsAndDistances() {
    const std::size_t count = Waypoints.size();
    points_positions.assign(count, engine::Vector3(0.0f));
    points_distances.assign(count, 0.0f);
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const engine::GameObject* here = Waypoints[i].Get();
        const engine::GameObject* next = Waypoints[i + 1].Get();
        if (!here || !next) continue;
        const engine::Vector3 position = here->transform().localPosition();
        points_positions[i] = position;
        points_distances[i] = total;
        total += engine::Distance(position, next->transform().localPosition());
    }
    if (const engine::GameObject* last = Waypoints.back().Get()) points_positions.back() = last->transform().localPosition();
    points_distances.back() = total;
    TotalDistance = total;
}

engine::Vector3 ParticlePathFlow::GetRoutePosition(float distance) const {
    if (points_positions.empty()) return engine::Vector3(0.0f);
    if (distance < 0.0f) return points_positions.front();
    distance = std::min(distance, TotalDistance);
    // Tested before the far end, so a route whose points all coincide (total 0) gives its first
    // point.
    if (distance <= 0.0f) return points_positions.front();
    if (distance >= TotalDistance) return points_positions.back();

    // Finds the first point at or beyond `distance`, which makes k - 1 to k the segment to blend.
    // With points at 0, 2 and 5, a distance of 3 stops at k = 2 and t is (3 - 2) / (5 - 2), a
    // third.
    const int last = static_cast<int>(points_distances.size()) - 1;
    int k = 1;
    while (k < last && points_distances[static_cast<std::size_t>(k)] < distance) ++k;
    const auto at = [this](const int i) { return points_positions[static_cast<std::size_t>(i)]; };
    const float from = points_distances[static_cast<std::size_t>(k - 1)];
    const float to = points_distances[static_cast<std::size_t>(k)];
    const float t = to == from ? 0.0f : std::clamp((distance - from) / (to - from), 0.0f, 1.0f);
    if (!smoothRoute) return at(k - 1) + (at(k) - at(k - 1)) * t;
    // The first and last segments lack an outer neighbour, so the end point stands in for it: k =
    // 1 on a longer route uses points 0, 0, 1 and 2.
    return CatmullRom(at(std::max(k - 2, 0)), at(k - 1), at(k), at(std::min(k + 1, last)), t);
}

RoutePoint ParticlePathFlow::GetRoutePoint(const float distance) const {
    const engine::Vector3 position = GetRoutePosition(distance);
    // GetRoutePosition clamps to the route's end, so close to it the probe is shorter; dividing by
    // the length still gives a unit direction.
    const engine::Vector3 ahead = GetRoutePosition(distance + kDirectionProbe) - position;
    const float length = engine::Magnitude(ahead);
    return {position, length <= kShortestDirection ? engine::Vector3(0.0f) : ahead / length};
}

void ParticlePathFlow::LateUpdate() {
    engine::ParticleSystem* const system = m_system.Get();
    if (!system || transform().childCount() <= 1) return;
    const float delta = static_cast<float>(gameObject().world().time().deltaTime);

    // Adding the interval instead of resetting the tracker keeps the overshoot, so the average
    // rate holds when frames don't line up with it.
    if (emissionRate > 0.0f && emissionRateTracker <= 0.0f) {
        emissionRateTracker += 1.0f / emissionRate;
        Revive();
    }
    emissionRateTracker -= delta;

    particle_count = 0;
    for (PathParticleTracker& tracker : particle_trackerArray) {
        engine::Particle& particle = tracker.particle;
        if (particle.remainingLifetime <= 0.0f) continue;
        // A particle that runs out here is left out of this frame's list, and its tracker is free
        // for a later Revive. One started just above is already aged by this frame's time.
        particle.remainingLifetime = std::max(0.0f, particle.remainingLifetime - delta);
        if (particle.remainingLifetime <= 0.0f) continue;
        Drive(tracker);
        // Live particles are packed to the front, so the span below covers exactly
        // `particle_count` of them.
        particle_array[static_cast<std::size_t>(particle_count++)] = particle;
    }
    system->SetParticles(std::span<const engine::Particle>(particle_array.data(), static_cast<std::size_t>(particle_count)));
}

void ParticlePathFlow::Revive() {
    const auto dead = std::find_if(particle_trackerArray.begin(), particle_trackerArray.end(),
                                   [](const PathParticleTracker& t) { return t.particle.remainingLifetime <= 0.0f; });
    if (dead == particle_trackerArray.end()) return;
    // Relies on LateUpdate having checked the system before calling.
    const engine::ParticleSystem& system = *m_system.Get();
    engine::RandomGenerator& random = gameObject().world().random();
    dead->distance = random.Range(0.0f, 1.0f);
    dead->rotation = random.Range(0.0f, 360.0f);
    engine::Particle& particle = dead->particle;
    particle = {};
    particle.startLifetime = system.startLifetime;
    particle.remainingLifetime = system.startLifetime;
    particle.startColor = system.startColor().ToColor32();
    particle.startSize = system.startSize;
    particle.startSize3D = engine::Vector3(system.startSize);
    particle.rotation = system.startRotation;
}

// Turns the particle's age into a place on the route, shifts it sideways and converts it to world
// space.
void ParticlePathFlow::Drive(PathParticleTracker& tracker) const {
    engine::Particle& particle = tracker.particle;
    // With a lifetime of 5 and 2 left, 0.6 of the route is behind it. A zero lifetime counts as
    // the far end, which avoids dividing by zero.
    const float travelled = particle.startLifetime > 0.0f ? 1.0f - particle.remainingLifetime / particle.startLifetime : 1.0f;
    const RoutePoint point = GetRoutePoint(TotalDistance * travelled);
    const engine::Vector3& d = point.direction;
    // For a direction of (1, 0, 0) the offset starts as (0, -1, 0) and is turned around the path
    // by the tracker's own angle, fixed at birth so the particle keeps its lane.
    const engine::Vector3 side = engine::Quat::AngleAxis(tracker.rotation, d) * engine::Vector3(d.y, -d.x, d.z);
    const engine::Vector3 local = point.position + side * pathWidth * tracker.distance;
    particle.position = transform().TransformPoint(local);
    particle.velocity = transform().TransformDirection(d);
}
