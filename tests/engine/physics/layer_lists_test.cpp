/*
 * Compares casts on a sparsely filled layer with the same casts on that layer plus a crowded one,
 * and requires identical hits in identical order. The constructor builds the scene,
 * CompareEverywhere sends rays and spheres through it from a grid of points, and FloorOnly strips
 * the crowd from the wider result before ExpectSame checks each field. The tests repeat the whole
 * comparison after steps and after a collider changes layer, moves, is disabled or is destroyed,
 * because each of these could leave one of the two ways out of date.
 */
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/layers.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;
using test::PhysicsTest;

// A cast on a layer that holds few colliders tests them one by one; a cast whose layers hold
// many walks the broadphase tree. Both must find exactly the same hits: a cast on "Floor" and
// "Obstacle" (a crowd of obstacles: the tree) keeps only its floor hits and is compared with
// the same cast on "Floor" alone.
class LayerLists : public PhysicsTest {
protected:
    LayerLists() {
        // Places 24 boxes in 6 columns and 4 rows. For example, i = 23 gives column 5 and row 3,
        // which is x 5 and z 9.
        for (int i = 0; i < 24; ++i) {
            Box("crowd", {static_cast<float>(i % 6) * 2.0f - 5.0f, 1.5f, static_cast<float>(i / 6) * 3.0f}, {0.5f, 1, 0.5f},
                obstacle);
        }
        Box("floor", {0, -0.1f, 5}, {6, 0.2f, 10}, floor);
        // This slab starts at z 9 while the one before ends at z 10, with both tops at y 0. Rays
        // falling between them hit two colliders at the same distance, so ties must come out in
        // the same order too.
        Box("overlap", {0, -0.1f, 14}, {6, 0.2f, 10}, floor);
        Box("turned", {8, 0.5f, 5}, {2, 1, 4}, floor)->transform().SetRotation(engine::Quat::Euler(0, 30, 10));
        Sphere("ball", {-7, 1, 3}, 1.0f, floor);
        Box("ghost", {-7, 1, 8}, {2, 2, 2}, floor)->SetIsTrigger(true);
        auto* capsule = Make("pillar", {4, 1, 12}, floor)->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(3.0f);
        engine::GameObject* cart = Make("cart", {-3, 0.5f, 12});
        Body(*cart->AddComponent<engine::BoxCollider>(), true);
        // The roof is on the floor layer while its parent, which carries the kinematic body, is
        // not; the layer is that of the collider's own object.
        engine::GameObject* roof = Make("roof", {0, 0, 0}, floor);
        roof->transform().SetParent(&cart->transform(), false);
        roof->transform().SetLocalPosition({0, 1, 0});
        roof->AddComponent<engine::BoxCollider>()->SetSize({2, 0.2f, 3});
    }

    static std::string Describe(const std::vector<engine::RaycastHit>& hits) {
        std::string text;
        for (const engine::RaycastHit& hit : hits) {
            text += hit.collider->gameObject().name() + "@" + std::to_string(hit.distance) + " ";
        }
        return text;
    }

    std::vector<engine::RaycastHit> FloorOnly(const std::vector<engine::RaycastHit>& hits) const {
        std::vector<engine::RaycastHit> kept;
        for (const engine::RaycastHit& hit : hits) {
            // Keeps the order of the hits, which the index by index comparison relies on.
            if (hit.collider->gameObject().layer() == floor) kept.push_back(hit);
        }
        return kept;
    }

    static void ExpectSame(const std::vector<engine::RaycastHit>& few, const std::vector<engine::RaycastHit>& many,
                           const std::string& what) {
        // The assertion leaves only this function, not its caller, and keeps the loop below from
        // reading past the shorter list.
        ASSERT_EQ(few.size(), many.size()) << what << ": " << Describe(few) << "| " << Describe(many);
        for (std::size_t i = 0; i < few.size(); ++i) {
            EXPECT_EQ(few[i].collider, many[i].collider) << what;
            // Compared exactly, without a tolerance: both ways must arrive at the very same
            // numbers.
            EXPECT_EQ(few[i].distance, many[i].distance) << what;
            EXPECT_EQ(few[i].point, many[i].point) << what;
            EXPECT_EQ(few[i].normal, many[i].normal) << what;
        }
    }

    // Rays and spheres from a grid of points above and beside the scene, some straight down
    // (through box faces and edges on the grid), some slanted.
    int CompareEverywhere(const std::string& what) {
        const Vector3 directions[] = {{0, -1, 0}, {0, 0, 1}, {1, -1, 0.5f}, {-0.3f, -1, -0.2f}};
        int hit = 0;
        std::vector<engine::RaycastHit> few;
        std::vector<engine::RaycastHit> many;
        for (float x = -10.0f; x <= 10.0f; x += 0.5f) {
            for (float z = -2.0f; z <= 20.0f; z += 1.0f) {
                for (const Vector3& direction : directions) {
                    // Directions that point down start at y 20, above everything. The level one
                    // starts at y 0.5 and 10 units further back, so that it enters the scene from
                    // the side.
                    const Vector3 origin = direction.y < 0.0f ? Vector3(x, 20.0f, z) : Vector3(x, 0.5f, z - 10.0f);
                    const std::string at = what + " from (" + std::to_string(x) + ", " + std::to_string(z) + ")";
                    physics.RaycastAll(origin, direction, few, engine::Physics::kInfinity, floorMask);
                    physics.RaycastAll(origin, direction, many, engine::Physics::kInfinity, bothMasks);
                    ExpectSame(few, FloorOnly(many), "ray " + at);
                    // Counts the rays that hit a floor, so that callers can tell a real match from
                    // one between empty lists.
                    hit += few.empty() ? 0 : 1;
                    physics.SphereCastAll(origin, 0.3f, direction, few, 40.0f, floorMask);
                    physics.SphereCastAll(origin, 0.3f, direction, many, 40.0f, bothMasks);
                    ExpectSame(few, FloorOnly(many), "sphere " + at);
                    // Stops at the first mismatch; otherwise thousands of further casts could
                    // repeat the same failure.
                    if (::testing::Test::HasFailure()) return hit;
                }
            }
        }
        return hit;
    }

    // These are set before the constructor body runs, which already uses them to place the scene.
    const int floor = engine::Layers::NameToLayer("Floor");
    const int obstacle = engine::Layers::NameToLayer("Obstacle");
    const int floorMask = engine::Layers::GetMask("Floor");
    const int bothMasks = engine::Layers::GetMask("Floor", "Obstacle");
};

TEST_F(LayerLists, FewCollidersOnALayerAreHitAsThroughTheTree) {
    EXPECT_GT(CompareEverywhere("placed"), 100);
    Steps(3);
    EXPECT_GT(CompareEverywhere("after steps"), 100);
}

TEST_F(LayerLists, HitsFollowLayerChangesMovesAndRemovals) {
    engine::BoxCollider* late = Box("late", {0, 3, 6}, {4, 0.2f, 4});
    late->gameObject().SetLayer(floor);
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 20, 6}, {0, -1, 0}, hit, engine::Physics::kInfinity, floorMask));
    EXPECT_EQ(hit.collider, late) << "put on the floor layer after it was enabled";
    // The comparison only shows that both casts agree, so single raycasts check which collider is
    // hit.
    CompareEverywhere("re-layered onto the floor");

    late->transform().SetPosition({2, 3, 16});
    CompareEverywhere("moved");
    late->gameObject().SetLayer(0);
    // Still hits something, as the "overlap" slab lies below this point.
    ASSERT_TRUE(physics.Raycast({2, 20, 16}, {0, -1, 0}, hit, engine::Physics::kInfinity, floorMask));
    EXPECT_NE(hit.collider, late) << "taken off the floor layer";
    EXPECT_TRUE(physics.Raycast({2, 20, 16}, {0, -1, 0}, hit, engine::Physics::kInfinity, engine::Layers::GetMask("Default")));
    EXPECT_EQ(hit.collider, late);

    late->gameObject().SetLayer(floor);
    late->SetEnabled(false);
    CompareEverywhere("disabled");
    late->SetEnabled(true);
    CompareEverywhere("enabled again");
    world.DestroyImmediate(&late->gameObject());
    CompareEverywhere("destroyed");
}

TEST_F(LayerLists, AnEmptyLayerIsHitByNothingAndEveryLayerSeesAll) {
    std::vector<engine::RaycastHit> hits;
    // The layer has a name, but the scene puts no collider on it.
    EXPECT_EQ(physics.RaycastAll({0, 20, 5}, {0, -1, 0}, hits, engine::Physics::kInfinity, engine::Layers::GetMask("UI3D")), 0);
    EXPECT_EQ(physics.RaycastAll({0, 20, 5}, {0, -1, 0}, hits, engine::Physics::kInfinity, 0), 0);
    // With no mask given the ray sees all layers, yet at x 0, z 5 it passes between the crowd's
    // rows and meets just the one slab.
    ASSERT_EQ(physics.RaycastAll({0, 20, 5}, {0, -1, 0}, hits), 1);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "floor");
}

}  // namespace
