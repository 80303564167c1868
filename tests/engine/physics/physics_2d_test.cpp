/*
 * Tests how 2D colliders take their shape from their transform, which collider a point query
 * picks, and what a ray query lists. The fixture opens a world, enters a scope on it and takes the
 * current Physics2D; its two helpers then place circles and boxes in that world. Queries run
 * straight after the colliders are placed or switched, with no frame step between. Results are
 * compared by collider pointer, and the hit vector is handed from one ray to the next.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    // The position and layer are set before the collider is added. The returned pointer is for use
    // while the world still holds the object.
    engine::CircleCollider2D* Circle(const glm::vec3& position, const float radius, const int layer = 0) {
        engine::GameObject* const object = world.CreateGameObject("Circle");
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        auto* const circle = object->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        return circle;
    }
    engine::BoxCollider2D* Box(const glm::vec3& position, const glm::vec2& size, const int layer = 0) {
        engine::GameObject* const object = world.CreateGameObject("Box");
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        auto* const box = object->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    // Declaration order counts here. Members are built from top to bottom, so the scope opens on a
    // finished world and Current() is called while that scope is open. Teardown runs in reverse,
    // and the scope ends before its world.
    engine::World world;
    const engine::World::Scope scope{world};
    engine::Physics2D& physics = engine::Physics2D::Current();
};

TEST_F(Physics2DTest, ShapesFollowOffsetScaleAndPositionButNotDepth) {
    engine::BoxCollider2D* const box = Box({10.0f, 0.0f, 7.0f}, {4.0f, 2.0f});
    // The offset is scaled with the object: 1 times scale 2 puts the centre at x 10 + 2 = 12,
    // while y stays unscaled at 0 + 1 = 1. The width becomes 4 * 2 = 8, hence the extent of 4.
    box->SetOffset({1.0f, 1.0f});
    box->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    engine::CircleCollider2D* const circle = Circle({-5.0f, 0.0f, 0.0f}, 1.0f);
    circle->transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    // The box: centre (12, 1), 8 x 2.
    const engine::Bounds bounds = box->bounds();
    EXPECT_FLOAT_EQ(bounds.center.x, 12.0f);
    EXPECT_FLOAT_EQ(bounds.center.y, 1.0f);
    EXPECT_FLOAT_EQ(bounds.extents.x, 4.0f);
    EXPECT_FLOAT_EQ(bounds.extents.y, 1.0f);
    EXPECT_FLOAT_EQ(circle->worldRadius(), 3.0f) << "the larger scale";
    struct Case {
        glm::vec2 point;
        engine::Collider2D* expected;
    };
    // The borders belong to the shapes: (16, 2) is exactly the box corner and (-5, 3) lies on the
    // circle. (-7, 2) is 2.83 from the circle's centre and inside, (-7.2, 2.2) is 3.11 away and
    // outside. The box answers although it sits at z 7.
    const Case cases[] = {
        {{12.0f, 1.0f}, box},   {{16.0f, 2.0f}, box},     {{16.1f, 1.0f}, nullptr}, {{8.0f, -0.01f}, nullptr},
        {{-5.0f, 3.0f}, circle}, {{-7.0f, 2.0f}, circle}, {{-7.2f, 2.2f}, nullptr}, {{0.0f, 0.0f}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics.OverlapPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
}

TEST_F(Physics2DTest, PointQueriesSeeOnlyEnabledCollidersOnTheMaskedLayers) {
    engine::BoxCollider2D* const ui = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, 5);
    engine::CircleCollider2D* const other = Circle({0.0f, 0.0f, 0.0f}, 1.0f, 3);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}), ui) << "the first enabled one";
    // The mask has one bit per layer, so 1 << 3 leaves out the box on layer 5 although it was
    // enabled first.
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}, 1 << 3), other);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}, 1 << 4), nullptr);
    ui->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}), other);
    other->gameObject().SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}), nullptr);
    // Enabled again before it is destroyed, so that the miss below comes from the destruction and
    // not from the disabled state.
    ui->SetEnabled(true);
    world.DestroyImmediate(&ui->gameObject());
    EXPECT_EQ(physics.OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(Physics2DTest, PointQueriesAnswerTheColliderNearestTheViewer) {
    // The viewer looks from negative z: front at -1 beats the two at 0, which beat back at 2. The
    // farthest box is made first, so creation order alone would give the wrong answer.
    engine::BoxCollider2D* const back = Box({0.0f, 0.0f, 2.0f}, {10.0f, 10.0f});
    engine::CircleCollider2D* const middle = Circle({1.0f, 0.0f, 0.0f}, 1.0f);
    engine::BoxCollider2D* const front = Box({1.5f, 0.0f, -1.0f}, {1.0f, 1.0f});
    engine::BoxCollider2D* const sameDepth = Box({1.0f, 0.0f, 0.0f}, {0.2f, 0.2f});
    EXPECT_EQ(physics.OverlapPoint({1.5f, 0.0f}), front);
    // The front box begins at x 1, so this point lies in middle, sameDepth and back. The first two
    // tie at depth 0.
    EXPECT_EQ(physics.OverlapPoint({0.95f, 0.0f}), middle) << "equal depths: the first enabled";
    EXPECT_EQ(physics.OverlapPoint({0.3f, 0.0f}), middle);
    EXPECT_EQ(physics.OverlapPoint({-3.0f, 4.0f}), back);
    middle->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({0.95f, 0.0f}), sameDepth);
    EXPECT_EQ(physics.OverlapPoint({1.5f, 0.0f}, 1 << 3), nullptr);
}

TEST_F(Physics2DTest, RaysListEveryHitNearestFirstWithinReachAndMask) {
    // Made before the nearer ones, so the expected order can only come from sorting by distance.
    engine::CircleCollider2D* const far = Circle({10.0f, 0.0f, 0.0f}, 1.0f);
    engine::BoxCollider2D* const near = Box({4.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    engine::CircleCollider2D* const masked = Circle({6.0f, 0.0f, 0.0f}, 0.5f, 8);
    engine::BoxCollider2D* const around = Box({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    Circle({5.0f, 5.0f, 0.0f}, 1.0f);  // off the ray
    std::vector<engine::RaycastHit2D> hits;
    const int all = ~(1 << 8);
    // The direction has length 2, yet distances are in world units: near spans x 3 to 5 and is hit
    // at 3, far spans 9 to 11 and is hit at 9. A result scaled by the direction would be halved.
    ASSERT_EQ(physics.RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f}, hits, engine::Mathf::Infinity, all), 3);
    EXPECT_EQ(hits[0].collider, around);
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f) << "a ray starting inside hits at once";
    EXPECT_EQ(hits[1].collider, near);
    EXPECT_FLOAT_EQ(hits[1].distance, 3.0f);
    EXPECT_FLOAT_EQ(hits[1].point.x, 3.0f);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_FLOAT_EQ(hits[2].distance, 9.0f);
    EXPECT_EQ(physics.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 8.0f, all), 2) << "the far circle is out of reach";
    // The same vector is filled anew: its first entry is now the masked circle, entered at 6 - 0.5
    // = 5.5, and not a hit of an earlier ray.
    ASSERT_EQ(physics.RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 100.0f, 1 << 8), 1);
    EXPECT_EQ(hits[0].collider, masked);
    EXPECT_FLOAT_EQ(hits[0].distance, 5.5f);
    EXPECT_EQ(physics.RaycastAll({0.0f, 0.0f}, {-1.0f, 0.0f}, hits, 100.0f, all), 1) << "only the one around the origin";
    EXPECT_EQ(physics.RaycastAll({0.0f, 3.0f}, {0.0f, -1.0f}, hits, 100.0f, all), 1) << "down through the around box";
    // At x 4 the ray meets the top of the near box at y 1, which is 2 below its start.
    EXPECT_EQ(physics.RaycastAll({4.0f, 3.0f}, {0.0f, -1.0f}, hits, 100.0f, all), 1);
    EXPECT_FLOAT_EQ(hits[0].distance, 2.0f);
    EXPECT_EQ(physics.RaycastAll({20.0f, 0.0f}, {0.0f, 0.0f}, hits, 100.0f, all), 0) << "a zero ray outside everything";
}

TEST_F(Physics2DTest, HitsCarryTheSurfaceNormalOfTheFaceTheyMeet) {
    engine::BoxCollider2D* const box = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    engine::CircleCollider2D* const circle = Circle({10.0f, 0.0f, 0.0f}, 1.0f, 1);
    struct Case {
        glm::vec2 origin;
        glm::vec2 direction;
        // Bit 0 selects the box and bit 1 the circle, so exactly one hit is expected per case,
        // even where the line would cross both.
        int layerMask;
        engine::Collider2D* expected;
        glm::vec2 point;
        glm::vec2 normal;
    };
    // The diagonal ray from (-3, -2) passes the box's lower y bound after 1 unit on each axis and
    // its left x bound after 2. The later crossing decides the face, giving the point (-1, 0) and
    // a normal to the left. Rays starting inside, as from (0, 0) or (10, 0.5), report their origin
    // as the point and the reversed direction as the normal.
    const Case cases[] = {
        {{-5.0f, 0.5f}, {1.0f, 0.0f}, 1, box, {-1.0f, 0.5f}, {-1.0f, 0.0f}},
        {{5.0f, -0.5f}, {-1.0f, 0.0f}, 1, box, {1.0f, -0.5f}, {1.0f, 0.0f}},
        {{0.5f, -3.0f}, {0.0f, 1.0f}, 1, box, {0.5f, -1.0f}, {0.0f, -1.0f}},
        {{-0.5f, 4.0f}, {0.0f, -1.0f}, 1, box, {-0.5f, 1.0f}, {0.0f, 1.0f}},
        {{-3.0f, -2.0f}, {1.0f, 1.0f}, 1, box, {-1.0f, 0.0f}, {-1.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 1.0f}, 1, box, {0.0f, 0.0f}, {0.0f, -1.0f}},
        {{5.0f, 0.0f}, {1.0f, 0.0f}, 2, circle, {9.0f, 0.0f}, {-1.0f, 0.0f}},
        {{10.0f, 5.0f}, {0.0f, -1.0f}, 2, circle, {10.0f, 1.0f}, {0.0f, 1.0f}},
        {{10.0f, 0.5f}, {1.0f, 0.0f}, 2, circle, {10.0f, 0.5f}, {-1.0f, 0.0f}},
    };
    std::vector<engine::RaycastHit2D> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << " -> " << c.direction.x << "," << c.direction.y);
        ASSERT_EQ(physics.RaycastAll(c.origin, c.direction, hits, 100.0f, c.layerMask), 1);
        EXPECT_EQ(hits[0].collider, c.expected);
        EXPECT_NEAR(hits[0].point.x, c.point.x, 1e-5f);
        EXPECT_NEAR(hits[0].point.y, c.point.y, 1e-5f);
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-5f);
    }
    // The ray runs 1 above the centre of a circle of radius 2, so it enters at x = -sqrt(4 - 1).
    // Dividing the offset (-sqrt(3), 1) by the radius gives the normal expected below.
    engine::CircleCollider2D* const slanted = Circle({0.0f, 20.0f, 0.0f}, 2.0f, 3);
    ASSERT_EQ(physics.RaycastAll({-10.0f, 21.0f}, {1.0f, 0.0f}, hits, 100.0f, 1 << 3), 1);
    EXPECT_EQ(hits[0].collider, slanted);
    EXPECT_NEAR(glm::length(hits[0].normal), 1.0f, 1e-5f);
    EXPECT_NEAR(hits[0].normal.x, -std::sqrt(3.0f) / 2.0f, 1e-5f) << "radial at the entry point";
    EXPECT_NEAR(hits[0].normal.y, 0.5f, 1e-5f);
}

}  // namespace
