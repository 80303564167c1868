/*
 * Sweeps spheres and boxes through small scenes and gathers overlaps, then compares what comes
 * back with values worked out by hand from the scene's sizes. Each test places its colliders
 * through the PhysicsTest fixture and queries the fixture's physics object directly, without
 * stepping the world. A reported distance is how far the shape's centre travels, not how far away
 * the hit point lies. Where several casts share one scene they come from a table, whose names
 * label a failure.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/physics/layers.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;
using test::PhysicsTest;

constexpr float kCastTolerance = 1e-3f;

// Checks the axes with EXPECT, so one bad axis neither hides the others nor ends the caller's
// loop.
void ExpectCastNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kCastTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kCastTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kCastTolerance) << what;
}

class SphereCast : public PhysicsTest {};

struct SphereCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float distance;
    Vector3 point;
    // Need not have unit length: the test normalises it before comparing.
    Vector3 normal;
};

// A sphere of radius 0.5 against a box of size 2 at the origin.
const SphereCase kBoxCases[] = {
    {"face", {0, 5, 0}, {0, -1, 0}, 3.5f, {0, 1, 0}, {0, 1, 0}},
    {"face near the rim", {0.9f, 5, 0}, {0, -1, 0}, 3.5f, {0.9f, 1, 0}, {0, 1, 0}},
    // Past the rim the sphere meets the rounded edge: centre at x 1.3 touches the edge 0.5
    // away, 0.4 below its top (height 1 + 0.4).
    {"edge", {1.3f, 5, 0}, {0, -1, 0}, 5.0f - 1.4f, {1, 1, 0}, {0.6f, 0.8f, 0}},
    {"corner", {1.3f, 5, 1.3f}, {0, -1, 0}, 5.0f - (1.0f + std::sqrt(0.25f - 0.18f)), {1, 1, 1},
     {0.3f / 0.5f, std::sqrt(0.25f - 0.18f) / 0.5f, 0.3f / 0.5f}},
};

TEST_F(SphereCast, MeetsBoxFacesEdgesAndCornersAsTheRoundedShapeTheySweep) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    for (const SphereCase& c : kBoxCases) {
        engine::RaycastHit hit;
        ASSERT_TRUE(physics.SphereCast(c.origin, 0.5f, c.direction, hit)) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, kCastTolerance) << c.name;
        ExpectCastNear(hit.point, c.point, c.name);
        ExpectCastNear(hit.normal, engine::Normalize(c.normal), c.name);
    }
    engine::RaycastHit hit;
    // The side face is at x 1, so the centre passes 0.51 from it, just over the radius.
    EXPECT_FALSE(physics.SphereCast({1.51f, 5, 0}, 0.5f, {0, -1, 0}, hit)) << "clear of the edge";
}

TEST_F(SphereCast, MeetsSpheresAndCapsulesAtTheSumOfRadii) {
    Sphere("ball", {0, 0, 10}, 1.0f);
    Make("pill", {0, 0, 20})->AddComponent<engine::CapsuleCollider>()->SetDirection(0);
    std::vector<engine::RaycastHit> hits;
    // The count is asserted because the lines below index into hits. They expect the nearer hit
    // first: 10 - 1 - 0.5 = 8.5 for the ball, ahead of 20 - 0.5 - 0.5 = 19 for the capsule.
    ASSERT_EQ(physics.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, hits), 2);
    EXPECT_NEAR(hits[0].distance, 8.5f, kCastTolerance);
    ExpectCastNear(hits[0].point, {0, 0, 9}, "ball");
    ExpectCastNear(hits[0].normal, {0, 0, -1}, "ball");
    EXPECT_NEAR(hits[1].distance, 19.0f, kCastTolerance) << "capsule side, radius 0.5 + 0.5";
    ExpectCastNear(hits[1].point, {0, 0, 19.5f}, "pill");
}

TEST_F(SphereCast, IgnoresWhatItOverlapsAtTheStart) {
    Box("floor", {0, 0, 0}, {6, 1, 6});
    Box("deep", {0, -10, 0}, {6, 1, 6});
    engine::RaycastHit hit;
    // The floor's top is at 0.5 and the sphere's bottom at 0.3, so the floor is passed over and
    // the cast goes on to the box below it.
    ASSERT_TRUE(physics.SphereCast({0, 0.8f, 0}, 0.5f, {0, -1, 0}, hit)) << "the sphere dips 0.2 into the floor";
    EXPECT_EQ(hit.collider->gameObject().name(), "deep");
    // Raised to 1.1 the sphere's bottom is at 0.6, clear of the floor by the 0.1 it then travels.
    ASSERT_TRUE(physics.SphereCast({0, 1.1f, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
    EXPECT_NEAR(hit.distance, 0.1f, kCastTolerance);
}

TEST_F(SphereCast, LargeSphereFindsAFloorBesideTheRay) {
    Box("floor", {0, 0, 0}, {6, 0.2f, 50}, engine::Layers::NameToLayer("Floor"));
    engine::RaycastHit hit;
    // The floor spans x from -3 to 3, so a ray at x 40 misses it, while a sphere of radius 100 on
    // the same path reaches from -60 to 140.
    EXPECT_FALSE(physics.Raycast({40, 1000, 0}, {0, -1, 0}, hit));
    ASSERT_TRUE(physics.SphereCast({40, 1000, 0}, 100.0f, {0, -1, 0}, hit, engine::Physics::kInfinity,
                                   engine::Layers::GetMask("Floor")));
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
}

class BoxCast : public PhysicsTest {};

TEST_F(BoxCast, ReportsPointAndNormalOnTheSurfaceMet) {
    Box("floor", {0, 0, 0}, {10, 1, 10});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.BoxCast({0, 5, 0}, {0.5f, 0.5f, 0.5f}, {0, -1, 0}, hit));
    // The centre stops half a box above the floor's top, at 0.5 + 0.5, having come down from 5.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);
    // Only the height is checked, since two flat faces meet over an area and x and z could be
    // anywhere in it.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-2f);
    ExpectCastNear(hit.normal, {0, 1, 0}, "floor");

    Box("wall", {0, 5, 6}, {10, 10, 1});
    // Turned 45 degrees about y, the box reaches sqrt(0.5), about 0.707, ahead of its centre. The
    // wall's near face is at 5.5, which leaves a travel of about 4.793.
    ASSERT_TRUE(physics.BoxCast({0, 5, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, engine::Quat::Euler(0, 45, 0)));
    EXPECT_NEAR(hit.distance, 5.5f - std::sqrt(0.5f), 1e-2f) << "the turned box leads with its corner";
    ExpectCastNear(hit.normal, {0, 0, -1}, "wall");
}

TEST_F(BoxCast, IgnoresWhatItOverlapsAtTheStartAndHonoursTheMask) {
    Box("around", {0, 0, 0}, {2, 2, 2});
    Box("ahead", {0, 0, 10}, {2, 2, 2}, engine::Layers::NameToLayer("Obstacle"));
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "ahead");
    EXPECT_NEAR(hit.distance, 8.5f, 1e-2f);
    // The mask leaves out the Obstacle layer, and with it the only box the cast could meet without
    // starting inside it.
    EXPECT_FALSE(physics.BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, engine::Quat::identity,
                                 engine::Physics::kInfinity, engine::Layers::GetMask("Default")));
    // The box ahead is met after 8.5, beyond the limit of 8.
    EXPECT_FALSE(physics.BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, engine::Quat::identity, 8.0f));
}

// The expected name tells whether the box counted as overlapped at the start: if so the cast
// passes it and reaches the floor, whose top is at -2.
struct StartCase {
    const char* name;
    Vector3 center;
    float turn;  // degrees about z
    const char* expected;
    float distance;
};

// A cube of half size 0.5 cast down at a box of size 2 at the origin, with a floor below both.
const StartCase kStartCases[] = {
    {"dipping 0.1 into the box", {0, 1.4f, 0}, 0, "floor", 2.9f},
    {"0.05 above the box", {0, 1.55f, 0}, 0, "box", 0.05f},
    // Turned 45 degrees its bounds overlap the box's corner, the cube itself stays clear of it.
    // Its lower edge then meets the box's corner edge.
    {"turned beside the corner", {1.6f, 1.6f, 0}, 45, "box", 3.2f - std::sqrt(0.5f) - 2.0f},
    {"turned into the corner", {1.3f, 1.3f, 0}, 45, "floor", 1.3f - std::sqrt(0.5f) + 2.0f},
};

TEST_F(BoxCast, TellsAStartInsideFromAStartThatOnlyTouchesTheBounds) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    Box("floor", {0, -2.5f, 0}, {20, 1, 20});
    for (const StartCase& c : kStartCases) {
        engine::RaycastHit hit;
        ASSERT_TRUE(physics.BoxCast(c.center, {0.5f, 0.5f, 0.5f}, {0, -1, 0}, hit, engine::Quat::Euler(0, 0, c.turn)))
            << c.name;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected) << c.name;
        // The tolerance stays under the 0.05 gap of the second case, so a distance of zero would
        // still fail there.
        EXPECT_NEAR(hit.distance, c.distance, 3e-2f) << c.name;
    }
}

TEST_F(BoxCast, IgnoresABodysChildColliderItStartsInside) {
    engine::BoxCollider* hull = Box("hull", {0, 0, 0}, {1, 1, 1});
    Body(*hull, true);
    engine::BoxCollider* cabin = Box("cabin", {0, 0, 10}, {2, 2, 2});
    // The hull sits unturned at the origin, so the cabin's place is z 10 both in the world and
    // relative to its parent.
    cabin->transform().SetParent(&hull->transform());
    Box("wall", {0, 0, 20}, {4, 4, 1});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.BoxCast({0, 0, 10}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    // The same child is met when the cast starts outside it: its near face is at 9, and 9 - 0.5 -
    // 5 = 3.5.
    ASSERT_TRUE(physics.BoxCast({0, 0, 5}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "cabin");
    EXPECT_NEAR(hit.distance, 3.5f, 2e-2f);
}

class OverlapSphere : public PhysicsTest {};

// The boxes named touching and trigger both begin exactly 1 from the origin, so contact at the
// radius counts. Both corner boxes overlap the sphere's bounds, but only the nearer one reaches
// the sphere itself.
TEST_F(OverlapSphere, ListsTouchingAndInsideCollidersInCreationOrder) {
    Box("far", {10, 0, 0}, {2, 2, 2});
    Box("touching", {2, 0, 0}, {2, 2, 2});
    Sphere("inside", {0, 0, 0}, 0.2f);
    Box("trigger", {0, 1.5f, 0}, {1, 1, 1})->SetIsTrigger(true);
    Box("corner", {1.6f, 1.6f, 0}, {2, 2, 2});
    Box("corner beyond", {1.8f, 1.8f, 0}, {2, 2, 2});
    std::vector<engine::Collider*> found;
    ASSERT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f, found), 4);
    const auto name = [&](int i) { return found[static_cast<std::size_t>(i)]->gameObject().name(); };
    EXPECT_EQ(name(0), "touching");
    EXPECT_EQ(name(1), "inside");
    EXPECT_EQ(name(2), "trigger");
    EXPECT_EQ(name(3), "corner") << "its corner lies 0.85 away; the next box's corner 1.13";
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f, found, engine::Layers::kAllLayers,
                                    engine::QueryTriggerInteraction::Ignore),
              3);
}

}  // namespace
