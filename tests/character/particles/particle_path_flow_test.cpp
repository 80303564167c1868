/*
 * Drives a particle system along a route through an object's children and checks the route, the
 * placement of particles and their timing. Build makes the object inactive, hangs the children
 * under it and wakes it last, since the route is measured from the children on waking. Some tests
 * query the route by distance; others prepare a tracker with Place, or let the flow start its own,
 * then step the world and read the particles. A test that builds more than once destroys the old
 * object first, because the members hold only the latest.
 */
#include "character/particles/particle_path_flow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/vector.h"
#include "engine/rendering/particle_system.h"

namespace {

// A flow object at the origin with a particle system (lifetime 1 s, room for `capacity`) and
// children at the given local positions.
class PathFlow : public ::testing::Test {
protected:
    ParticlePathFlow* Build(const std::vector<engine::Vector3>& points, bool smooth = true, int capacity = 4,
                            float rate = 25.0f) {
        object = world.CreateGameObject("Flow");
        object->SetActive(false);
        system = object->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = false;
        system->maxParticles = capacity;
        system->startLifetime = 1.0f;
        // The green of 0.5 falls between two byte values, which the colour check further down
        // relies on.
        system->color = {1.0f, 0.5f, 0.0f, 1.0f};
        for (const engine::Vector3& p : points) {
            engine::GameObject* child = world.CreateGameObject("child");
            child->transform().SetParent(&object->transform());
            child->transform().SetLocalPosition(p);
        }
        flow = object->AddComponent<ParticlePathFlow>();
        flow->smoothRoute = smooth;
        flow->emissionRate = rate;
        object->SetActive(true);
        return flow;
    }
    // A single live tracker at `share` of its lifetime, sideways offset as given.
    void Place(float share, float distance = 0.0f, float rotation = 0.0f) {
        // Takes the first tracker, so the capacity given to Build must be at least 1.
        PathParticleTracker& tracker = flow->particle_trackerArray[0];
        tracker.particle.startLifetime = 1.0f;
        // The next step takes one frame off the remaining time before it places the particle.
        // Adding that frame here makes the particle stand exactly at `share` after the step.
        tracker.particle.remainingLifetime = 1.0f - share + static_cast<float>(world.frameDelta());
        tracker.distance = distance;
        tracker.rotation = rotation;
    }

    engine::World world;
    engine::GameObject* object = nullptr;
    engine::ParticleSystem* system = nullptr;
    ParticlePathFlow* flow = nullptr;
};

TEST_F(PathFlow, ChildrenAreRenamedAndThePolylineIsMeasured) {
    Build({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    ASSERT_EQ(flow->points_num, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(object->transform().GetChild(i)->gameObject().name(), "point " + std::to_string(i));
    // Distances add up from point to point: 0, then 3 along x, then 4 more along y, which makes 7.
    EXPECT_EQ(flow->points_distances, (std::vector<float>{0.0f, 3.0f, 7.0f}));
    EXPECT_FLOAT_EQ(flow->TotalDistance, 7.0f);
    // There is one tracker for each particle the system has room for.
    EXPECT_EQ(flow->particle_trackerArray.size(), 4u);
    // The rate of 25 per second is turned into an interval: 1 / 25 = 0.04 s.
    EXPECT_FLOAT_EQ(flow->emissionRateTracker, 0.04f);
    EXPECT_TRUE(system->emissionEnabled);
}

TEST_F(PathFlow, RoutePositionsClampAndFollowTheStraightOrSmoothRoute) {
    struct Case {
        bool smooth;
        float distance;
        engine::Vector3 expected;
    };
    // Distances below 0 or beyond 7 end at the first or last point. At 5, the first leg uses up 3
    // and the remaining 2 go up the second, giving (3, 2, 0). The smooth route is compared only at
    // children, where it meets the straight one.
    const Case cases[] = {
        {false, -1.0f, {0, 0, 0}},  {false, 0.0f, {0, 0, 0}},  {false, 1.5f, {1.5f, 0, 0}},
        {false, 5.0f, {3, 2, 0}},   {false, 99.0f, {3, 4, 0}}, {true, 3.0f, {3, 0, 0}},
        {true, 7.0f, {3, 4, 0}},
    };
    for (const Case& c : cases) {
        // In the first round nothing has been built yet, so `object` is still null.
        if (object) world.DestroyImmediate(object);
        Build({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, c.smooth);
        const engine::Vector3 at = flow->GetRoutePosition(c.distance);
        EXPECT_NEAR(engine::Distance(at, c.expected), 0.0f, 1e-5f) << c.smooth << " at " << c.distance;
    }
}

TEST_F(PathFlow, TheSmoothRoutePassesEveryChildWithTheEndsStandingForTheMissingOuterPoints) {
    Build({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {4, 0, 2}});
    for (int k = 0; k < 4; ++k) {
        const float d = flow->points_distances[static_cast<std::size_t>(k)];
        EXPECT_NEAR(engine::Distance(flow->GetRoutePosition(d), flow->points_positions[static_cast<std::size_t>(k)]), 0.0f, 1e-5f);
    }
    // First segment, halfway: P0 is point 0 itself.
    const engine::Vector3 p0{0, 0, 0}, p1{0, 0, 0}, p2{2, 0, 0}, p3{2, 0, 2};
    // The query at distance 1 lies halfway along the first segment, which is 2 long.
    const float t = 0.5f;
    // This is the Catmull-Rom curve. With these points it gives (1, 0, -0.125): the route bows
    // slightly away from the coming turn, where the straight one would give (1, 0, 0).
    const engine::Vector3 expected = 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                                             (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t * t);
    EXPECT_NEAR(engine::Distance(flow->GetRoutePosition(1.0f), expected), 0.0f, 1e-5f);
}

TEST_F(PathFlow, AParticleHalfwayThroughItsLifeSitsAtHalfThePathsLength) {
    Build({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, false);
    Place(0.5f);
    world.Step();
    ASSERT_EQ(system->particleCount(), 1);
    const engine::Particle& particle = system->particles()[0];
    // Half of the length 7 is 3.5. That is all of the first leg and 0.5 of the second, hence (3,
    // 0.5, 0).
    EXPECT_NEAR(engine::Distance(particle.position, engine::Vector3(3.0f, 0.5f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Distance(particle.velocity, engine::Vector3(0, 1, 0)), 0.0f, 1e-4f) << "it moves along the path";
}

TEST_F(PathFlow, TheSideOffsetTurnsAboutTheDirectionAndZeroWidthKeepsToThePath) {
    struct Case {
        float width;
        float rotation;
        engine::Vector3 expected;
    };
    // Along +x the side is (0, -1, 0); turned 90 degrees about +x it is (0, 0, -1).
    for (const Case& c : {Case{0.0f, 0.0f, {1.5f, 0, 0}}, Case{2.0f, 0.0f, {1.5f, -1.0f, 0}},
                          Case{2.0f, 90.0f, {1.5f, 0, -1.0f}}}) {
        if (object) world.DestroyImmediate(object);
        Build({{0, 0, 0}, {3, 0, 0}}, false);
        // The side offset is the width times the tracker's distance, so 2 × 0.5 moves the particle
        // by 1, and a width of 0 cancels any offset.
        flow->pathWidth = c.width;
        Place(0.5f, 0.5f, c.rotation);
        world.Step();
        ASSERT_EQ(system->particleCount(), 1);
        EXPECT_NEAR(engine::Distance(system->particles()[0].position, c.expected), 0.0f, 1e-4f) << c.width << " " << c.rotation;
    }
}

TEST_F(PathFlow, StartsAParticleEveryIntervalWhileTrackersAreFree) {
    Build({{0, 0, 0}, {1, 0, 0}}, true, 3);
    // A frame is half of the 0.04 s interval, so the live count can rise in every second frame at
    // most.
    world.SetFrameDelta(0.02);
    world.time().maximumDeltaTime = 1.0;
    std::vector<int> live;
    // Ten frames last 0.2 s, well within the lifetime of 1 s. No tracker becomes free again, and
    // the count stays at the capacity of 3.
    for (int frame = 0; frame < 10; ++frame) {
        world.Step();
        live.push_back(flow->particle_count);
    }
    // 0.04 s to the first start, then one every 0.04 s (two frames), until all three run.
    EXPECT_EQ(live, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 3, 3}));
    const engine::Particle& first = flow->particle_trackerArray[0].particle;
    EXPECT_FLOAT_EQ(first.startLifetime, 1.0f);
    EXPECT_EQ(first.startColor, (engine::Color32{255, 128, 0, 255})) << "127.5 rounds half to even";
}

TEST_F(PathFlow, DrivesNothingWithOneChildOrNoRate) {
    struct Case {
        std::vector<engine::Vector3> points;
        float rate;
    };
    // One point or none makes no path to follow, and a rate of 0 or less has no usable interval,
    // since the interval is 1 divided by the rate.
    for (const Case& c : {Case{{{0, 0, 0}}, 25.0f}, Case{{}, 25.0f}, Case{{{0, 0, 0}, {1, 0, 0}}, 0.0f},
                          Case{{{0, 0, 0}, {1, 0, 0}}, -5.0f}}) {
        if (object) world.DestroyImmediate(object);
        Build(c.points, true, 3, c.rate);
        for (int frame = 0; frame < 20; ++frame) world.Step();
        EXPECT_EQ(flow->particle_count, 0) << c.points.size() << " points, rate " << c.rate;
        EXPECT_EQ(system->particleCount(), 0);
    }
}

}  // namespace
