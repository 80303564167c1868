#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/rendering/particle_system.h"

// One particle driven along the path: its record, its sideways offset as a share of the path's
// width and the direction of that offset around the path, in degrees.
struct PathParticleTracker {
    engine::Particle particle;
    float distance = 0.0f;
    float rotation = 0.0f;
};

// A point of the route and the unit direction it runs on there (zero at its very end).
struct RoutePoint {
    engine::Vector3 position{0.0f};
    engine::Vector3 direction{0.0f};
};

// Makes the particles of the particle system on its object flow along a path through its
// children, each born at the start, crossing the whole path once over its lifetime with a
// random sideways offset within `pathWidth`. The path is a Catmull-Rom curve through the
// children (`smoothRoute`) or a polyline. Route positions are in the object's local space; the
// particles it hands to the system are in world space.
class ParticlePathFlow : public engine::Component {
    ENGINE_COMPONENT(ParticlePathFlow)
public:
    static constexpr std::string_view kPointName = "point ";

    static void Describe(engine::TypeBuilder<ParticlePathFlow>& type);

    void OnEnable() override;
    void LateUpdate() override;

    // The route at `distance` along it, in local space.
    engine::Vector3 GetRoutePosition(float distance) const;
    RoutePoint GetRoutePoint(float distance) const;

    float emissionRate = 25.0f;
    float emissionRateTracker = 0.0f;
    float pathWidth = 0.0f;
    bool smoothRoute = true;
    std::vector<engine::Ref<engine::GameObject>> Waypoints;
    int points_num = 0;
    std::vector<engine::Vector3> points_positions;
    std::vector<float> points_distances;
    float TotalDistance = 0.0f;
    std::vector<PathParticleTracker> particle_trackerArray;
    std::vector<engine::Particle> particle_array;
    int particle_count = 0;

private:
    void CachePositionsAndDistances();
    // Starts the first dead tracker at the path's start; none dead, nothing.
    void Revive();
    void Drive(PathParticleTracker& tracker) const;

    engine::Ref<engine::ParticleSystem> m_system;
};
