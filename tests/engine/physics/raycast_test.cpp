/*
 * Tests 3D ray queries: where a ray meets each shape, which colliders it may meet, in what order
 * hits are listed, and how soon a query notices changes. A table drives the shape checks, each in
 * a world of its own; the other tests use the world of the shared fixture. Most rays run along z
 * from the origin towards boxes 2 units wide, so an expected distance is the box's z minus 1. No
 * test here steps the world, so what a query sees comes from the query itself or from an explicit
 * sync.
 */
#include <cmath>
#include <functional>

#include "engine/math/quaternion.h"
#include "engine/physics/layers.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;
using test::PhysicsTest;

// Absolute, and meant for distances of a few units; the test with far colliders needs a wider one.
constexpr float kTolerance = 1e-4f;

// Checks each component by itself, so a failure names the case and the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Adds nothing to the fixture but the suite name.
class Raycast : public PhysicsTest {};

// Directions must have unit length, because the expected point is worked out as origin + direction
// * distance.
struct RayCase {
    const char* name;
    engine::ColliderShapeKind kind;
    Vector3 rotation;  // Euler degrees of the target
    Vector3 scale;
    Vector3 origin;
    Vector3 direction;
    float distance;
    Vector3 normal;
};

// Targets sit at the origin: box of size 2, sphere of radius 1, capsule of radius 0.5 and
// height 2 (along y unless turned).
const RayCase kRayCases[] = {
    {"box face", engine::ColliderShapeKind::Box, {}, {1, 1, 1}, {0, 0, -5}, {0, 0, 1}, 4.0f, {0, 0, -1}},
    {"box from above", engine::ColliderShapeKind::Box, {}, {1, 1, 1}, {0.7f, 9, 0.3f}, {0, -1, 0}, 8.0f, {0, 1, 0}},
    {"box turned 45", engine::ColliderShapeKind::Box, {0, 45, 0}, {1, 1, 1}, {0.3f, 0, -5}, {0, 0, 1},
     5.3f - std::sqrt(2.0f), {std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
    {"box scaled", engine::ColliderShapeKind::Box, {}, {2, 1, 1}, {-5, 0, 0}, {1, 0, 0}, 3.0f, {-1, 0, 0}},
    {"sphere centre", engine::ColliderShapeKind::Sphere, {}, {1, 1, 1}, {0, 0, -5}, {0, 0, 1}, 4.0f, {0, 0, -1}},
    {"sphere off centre", engine::ColliderShapeKind::Sphere, {}, {1, 1, 1}, {0.5f, 0, -5}, {0, 0, 1}, 5.0f - std::sqrt(0.75f),
     {0.5f, 0, -std::sqrt(0.75f)}},
    {"capsule side", engine::ColliderShapeKind::Capsule, {}, {1, 1, 1}, {0, 0.2f, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"capsule cap", engine::ColliderShapeKind::Capsule, {}, {1, 1, 1}, {0, 0.9f, -5}, {0, 0, 1}, 4.7f, {0, 0.8f, -0.6f}},
    {"capsule top", engine::ColliderShapeKind::Capsule, {}, {1, 1, 1}, {0, 5, 0}, {0, -1, 0}, 4.0f, {0, 1, 0}},
    {"capsule turned onto x", engine::ColliderShapeKind::Capsule, {0, 0, 90}, {1, 1, 1}, {-5, 0, 0}, {1, 0, 0}, 4.0f, {-1, 0, 0}},
};

// Three rows worked through. Box turned 45: its edge stands sqrt(2) before the centre, and 0.3 to
// the side the face lies 0.3 further back, so 5 - (sqrt(2) - 0.3). Sphere off centre: 5 - sqrt(1 -
// 0.25). Capsule cap: the cap's centre is at y 0.5, the ray passes 0.4 above it and enters
// sqrt(0.25 - 0.16) = 0.3 before it, giving 4.7 and the normal (0, 0.4, -0.3) / 0.5.
TEST_F(Raycast, HitsEachShapeAtItsSurfaceWithTheOutwardNormal) {
    for (const RayCase& c : kRayCases) {
        // A new world per case, since the targets share the origin and an earlier one would get in
        // the way of the next ray.
        engine::World caseWorld;
        engine::GameObject* object = caseWorld.CreateGameObject(c.name);
        object->transform().SetRotation(engine::Quat::Euler(c.rotation));
        object->transform().SetLocalScale(c.scale);
        switch (c.kind) {
            case engine::ColliderShapeKind::Box: object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2}); break;
            case engine::ColliderShapeKind::Sphere: object->AddComponent<engine::SphereCollider>()->SetRadius(1.0f); break;
            // Left at its defaults; the table counts on radius 0.5 and height 2, so other defaults
            // would break the capsule rows.
            case engine::ColliderShapeKind::Capsule: object->AddComponent<engine::CapsuleCollider>(); break;
        }
        engine::RaycastHit hit;
        ASSERT_TRUE(caseWorld.physics().Raycast(c.origin, c.direction, hit)) << c.name;
        EXPECT_EQ(&hit.collider->gameObject(), object) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, kTolerance) << c.name;
        ExpectNear(hit.normal, c.normal, c.name);
        ExpectNear(hit.point, c.origin + c.direction * c.distance, c.name);
    }
}

TEST_F(Raycast, MissesBesideBeyondReachAndBehind) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    engine::RaycastHit hit;
    EXPECT_FALSE(physics.Raycast({1.01f, 0, -5}, {0, 0, 1}, hit)) << "passes beside";
    // The near face is at z -1, a distance of 4 from the origin of the ray. The two reaches, 3.99
    // and 4.01, enclose that value.
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 1}, hit, 3.99f)) << "stops short";
    EXPECT_TRUE(physics.Raycast({0, 0, -5}, {0, 0, 1}, hit, 4.01f));
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, -1}, hit)) << "points away";
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 1}, hit, -1.0f)) << "negative reach";
}

TEST_F(Raycast, IgnoresTheColliderItStartsInsideButHitsTheNextOne) {
    // The 3D query skips a collider that contains the origin, whereas the 2D RaycastAll reports it
    // at distance 0.
    Box("around", {0, 0, 0}, {2, 2, 2});
    Box("ahead", {0, 0, 10}, {2, 2, 2});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "ahead");
    EXPECT_NEAR(hit.distance, 9.0f, kTolerance);
}

TEST_F(Raycast, AllHitsComeNearestFirstAndTiesInCreationOrder) {
    // Created first but expected last, so creation order cannot pass for sorting.
    Box("far", {0, 0, 20}, {2, 2, 2});
    Box("near", {0, 0, 5}, {2, 2, 2});
    // The twins span x -1 to 7 and -7 to 1, so the ray at x 0 crosses both, and their near faces
    // are both at z 9. The equal distances leave creation order to decide.
    Box("twinA", {3, 0, 10}, {8, 2, 2});
    Box("twinB", {-3, 0, 10}, {8, 2, 2});
    std::vector<engine::RaycastHit> hits;
    ASSERT_EQ(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, hits), 4);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "near");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "twinA");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "twinB");
    EXPECT_EQ(hits[3].collider->gameObject().name(), "far");
    EXPECT_FLOAT_EQ(hits[1].distance, hits[2].distance);
}

TEST_F(Raycast, LayerMaskSelectsByTheObjectLayer) {
    const int floor = engine::Layers::NameToLayer("Floor");
    const int obstacle = engine::Layers::NameToLayer("Obstacle");
    // SetLayer takes the layer's index, as NameToLayer gives it, while the queries take a mask of
    // bits from GetMask.
    Box("wall", {0, 0, 5}, {2, 2, 2}, obstacle);
    Box("floor", {0, 0, 10}, {2, 2, 2}, floor);
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, engine::Physics::kInfinity, engine::Layers::GetMask("Floor")));
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
    // With both layers in the mask the wall is the nearer one, at 4 against 9. The ray above
    // passed through it because its layer was left out.
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, engine::Physics::kInfinity, engine::Layers::GetMask("Floor", "Obstacle")));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, engine::Physics::kInfinity, engine::Layers::GetMask("Default")));
}

TEST_F(Raycast, TriggerPolicyDecidesWhetherTriggersAreHit) {
    Box("trigger", {0, 0, 5}, {2, 2, 2})->SetIsTrigger(true);
    Box("solid", {0, 0, 10}, {2, 2, 2});
    using engine::QueryTriggerInteraction;
    // Reads the collider without looking at the result of the ray, so each policy must produce a
    // hit. The solid box behind the trigger sees to that.
    const auto first = [&](QueryTriggerInteraction policy) {
        engine::RaycastHit hit;
        physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, engine::Physics::kInfinity, engine::Layers::kAllLayers, policy);
        return hit.collider->gameObject().name();
    };
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), "solid");
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), "trigger");
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "trigger");
    // Changes what UseGlobal means, which let triggers be hit until now. An explicit Collide still
    // hits the trigger afterwards.
    physics.SetQueriesHitTriggers(false);
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "solid");
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), "trigger");
}

TEST_F(Raycast, DisabledAndInactiveCollidersAreNotHit) {
    engine::BoxCollider* box = Box("box", {0, 0, 5}, {2, 2, 2});
    engine::RaycastHit hit;
    box->SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Enabled again, with a hit to prove it, so that the last miss is due to the inactive object
    // alone.
    box->SetEnabled(true);
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box->gameObject().SetActive(false);
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(Raycast, SeesMovesAtOnceUnlessAutoSyncIsOff) {
    engine::BoxCollider* box = Box("box", {0, 0, 5}, {2, 2, 2});
    engine::RaycastHit hit;
    // No step or sync follows the move, so the query itself has to pick it up: 8 - 1 = 7.
    box->transform().SetPosition({0, 0, 8});
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.0f, kTolerance);

    // From here on queries use the last synced pose. The box moves to z 12, but the ray still
    // finds its face at 7 until SyncTransforms() brings it to 11.
    physics.SetAutoSyncTransforms(false);
    box->transform().SetPosition({0, 0, 12});
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.0f, kTolerance) << "still where it was synced";
    physics.SyncTransforms();
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 11.0f, kTolerance);
}

TEST_F(Raycast, EveryKindOfChangeBeforeAQueryIsSeenByIt) {
    // A 2-unit box at z 5 under a parent at the origin; each change puts its near face elsewhere
    // (negative: the ray, which ignores triggers, misses it).
    const struct Case {
        const char* change;
        // Gets both the box and its parent, since a change to either can move the collider.
        std::function<void(engine::BoxCollider&, engine::Transform& parent)> apply;
        // The parent is at z 1 and the box at local z 4. Scaling the parent by 2 puts the box at 1
        // + 4 * 2 = 9 with half size 2, so its face is at 7. Unparenting with false keeps local z
        // 4 as the world position, so the face is at 3. No case expects 4, the distance before the
        // change.
        float distance;
    } cases[] = {
        {"box moved", [](engine::BoxCollider& box, engine::Transform&) { box.transform().SetLocalPosition({0, 0, 8}); }, 8.0f},
        {"parent moved", [](engine::BoxCollider&, engine::Transform& parent) { parent.Translate({0, 0, 2}); }, 6.0f},
        {"parent scaled", [](engine::BoxCollider&, engine::Transform& parent) { parent.SetLocalScale({2, 2, 2}); }, 7.0f},
        {"reparented", [](engine::BoxCollider& box, engine::Transform&) { box.transform().SetParent(nullptr, false); }, 3.0f},
        {"resized", [](engine::BoxCollider& box, engine::Transform&) { box.SetSize({4, 4, 4}); }, 3.0f},
        {"re-centred", [](engine::BoxCollider& box, engine::Transform&) { box.SetCenter({0, 0, 1}); }, 5.0f},
        {"made a trigger", [](engine::BoxCollider& box, engine::Transform&) { box.SetIsTrigger(true); }, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        engine::GameObject* parent = Make("parent", {0, 0, 0});
        parent->transform().SetPosition({0, 0, 1});
        engine::BoxCollider* box = Box("box", {0, 0, 5}, {2, 2, 2});
        // Attached after the parent has moved; the box keeps its world z of 5, which the distance
        // of 4 below confirms.
        box->transform().SetParent(&parent->transform());
        engine::RaycastHit hit;
        // This ray makes the physics take in the state before the change. Without it, a change
        // that went unnoticed could still pass.
        ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
        ASSERT_NEAR(hit.distance, 4.0f, kTolerance);
        c.apply(*box, parent->transform());
        // Triggers are ignored here so that the "made a trigger" case shows up as a miss.
        const bool hitAfter = physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, engine::Physics::kInfinity,
                                              engine::Layers::kAllLayers, engine::QueryTriggerInteraction::Ignore);
        EXPECT_EQ(hitAfter, c.distance >= 0.0f);
        if (hitAfter) {
            EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        }
        world.DestroyImmediate(&box->gameObject());  // first: it may still be the parent's child
        world.DestroyImmediate(parent);
    }
}

TEST_F(Raycast, UnlimitedReachFindsFarColliders) {
    Box("near floor", {0, 0, 0}, {6, 1, 6});
    Box("far floor", {0, -5000, 0}, {6, 1, 6});
    std::vector<engine::RaycastHit> hits;
    // No reach is given, so the default must cover almost 6000 units.
    ASSERT_EQ(physics.RaycastAll({0, 1000, 0}, {0, -1, 0}, hits), 2);
    EXPECT_NEAR(hits[0].distance, 999.5f, 1e-3f);
    // From y 1000 down to the far floor's top at -4999.5. Neighbouring floats are about 0.0005
    // apart at this size, so the usual tolerance of 1e-4 would be too tight.
    EXPECT_NEAR(hits[1].distance, 5999.5f, 1e-3f);
}

TEST_F(Raycast, ColliderBelowABodyIsHitAsItselfWithTheBody) {
    engine::GameObject* root = Make("runner", {0, 0, 5});
    auto* body = root->AddComponent<engine::Rigidbody>();
    engine::GameObject* child = world.CreateGameObject("shell");
    // With false the child keeps its local values, and the next line sets them relative to the
    // root: world z 5 + 1 = 6, front of the sphere at 5.5.
    child->transform().SetParent(&root->transform(), false);
    child->transform().SetLocalPosition({0, 0, 1});
    child->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(&hit.collider->gameObject(), child);
    // The body sits on the parent and not on the object that was hit, so it has to be found up the
    // hierarchy.
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_NEAR(hit.distance, 5.5f, kTolerance);
}

}  // namespace
