/*
 * Runs a LocalTrailRenderer in a small world and checks the points it keeps, the mesh it draws
 * from them and the way it ends. The fixture's Build() hangs the trail's object under a displaced
 * parent and steps the world once, so a test begins with a trail that has already started. Tests
 * then move the object or its parent, or change the trail's public fields, step again, and read
 * the points, mesh and renderer. Points are held relative to the parent while mesh vertices are in
 * world space, so the same place reads as x = 0 in one and x = 10 in the other.
 */
#include "character/trail/local_trail_renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/mesh_renderer.h"

namespace {

// A trail on an object under a parent at (10, 0, 0); its material's tint alpha is `alpha`.
class Trail : public ::testing::Test {
protected:
    // Hands back a trail that has had one frame: later edits to its fields act from the second
    // frame on. Calling it again overwrites the fixture's pointers, so a test that loops destroys
    // the old parent first.
    LocalTrailRenderer* Build(float alpha = 1.0f) {
        material.SetColor(engine::Material::kTintColor, {1.0f, 1.0f, 1.0f, alpha});
        parent = world.CreateGameObject("Parent");
        parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
        owner = world.CreateGameObject("Owner");
        // With false the owner keeps its local position of zero and so lands on the parent at x =
        // 10, instead of staying at the world origin.
        owner->transform().SetParent(&parent->transform(), false);
        trail = owner->AddComponent<LocalTrailRenderer>();
        trail->material = &material;
        world.Step();
        return trail;
    }
    engine::GameObject* TrailObject() const { return world.Find(LocalTrailRenderer::kTrailName); }

    engine::World world;
    engine::Material material;
    engine::GameObject* parent = nullptr;
    engine::GameObject* owner = nullptr;
    LocalTrailRenderer* trail = nullptr;
};

// The fade ratio is one over the tint's alpha: 1 / 0.5 = 2. The trail object has no parent, so it
// would not go along with the owner's hierarchy; the component has to remove it when it is
// destroyed.
TEST_F(Trail, StartsARootTrailObjectDrawnWithACopyOfItsMaterial) {
    Build(0.5f);
    engine::GameObject* object = TrailObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform().parent(), nullptr);
    EXPECT_EQ(object->transform().position(), engine::Vector3(0.0f));
    ASSERT_NE(trail->instanceMaterial.Get(), nullptr);
    EXPECT_NE(trail->instanceMaterial.Get(), &material);
    EXPECT_EQ(trail->renderer()->sharedMaterials[0].Get(), trail->instanceMaterial.Get());
    EXPECT_FLOAT_EQ(trail->fadeOutRatio, 2.0f);

    world.Destroy(trail);
    world.Step();
    world.Step();
    EXPECT_EQ(TrailObject(), nullptr) << "destroyed with the component";
}

// Index 0 is the newest point. On a still object its creation time is renewed in each frame, so it
// equals the world's time after five steps while the count stays at two.
TEST_F(Trail, AStillObjectKeepsTwoPointsAndMovesTheNewest) {
    Build();
    for (int frame = 0; frame < 5; ++frame) world.Step();
    EXPECT_EQ(trail->pointCnt, 2);
    EXPECT_TRUE(trail->renderer()->enabled());
    EXPECT_NEAR(trail->points[0].timeCreated, static_cast<float>(world.time().time), 1e-6f);
    EXPECT_EQ(trail->points[0].position, engine::Vector3(0.0f)) << "kept relative to the parent";
}

TEST_F(Trail, InsertsAPointOnlyBeyondTheDistanceOrTheTurnThresholds) {
    struct Case {
        float move;
        float turnDegrees;
        int expectedPoints;
    };
    for (const Case& c : {Case{0.5f, 0.0f, 2}, Case{1.2f, 0.0f, 3}, Case{0.5f, 3.0f, 3}, Case{0.05f, 3.0f, 2}}) {
        // Takes the previous case's owner and trail away with their parent, so that the next case
        // counts from a fresh pair of points. The pointer is null on the first pass.
        if (parent) world.DestroyImmediate(parent);
        Build();
        owner->transform().SetLocalPosition({0.0f, 0.0f, c.move});
        owner->transform().SetLocalRotation(engine::Quat::Euler(0.0f, c.turnDegrees, 0.0f));
        world.Step();
        EXPECT_EQ(trail->pointCnt, c.expectedPoints) << c.move << " units, " << c.turnDegrees << " degrees";
        EXPECT_NEAR(trail->points[0].position.z, c.move, 1e-6f) << "the newest point is where the object is";
    }
}

// The parent jumps 40 units, far beyond the distance threshold, yet no point is added because the
// local position is unchanged. The vertices still follow to x = 50, as the mesh is built from the
// parent's present place.
TEST_F(Trail, MovesWithItsParentWithoutLagging) {
    Build();
    parent->transform().SetPosition({50.0f, 0.0f, 0.0f});
    world.Step();
    EXPECT_EQ(trail->pointCnt, 2) << "the object did not move relative to its parent";
    const engine::Mesh* mesh = trail->mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_NEAR(mesh->vertices()[0].x, 50.0f, 1e-5f);
}

// Two starting points plus two moves of 2 units make four points, hence 8 vertices and three
// segments of six indices. The segment whose first vertex is b uses b, b+1, b+2 and then b+3, b+2,
// b+1. The long lifetime keeps points from expiring in between.
TEST_F(Trail, BuildsTwoVerticesPerPointAndTheGivenTriangleOrder) {
    Build();
    trail->lifeTime = 100.0f;
    for (int i = 1; i <= 2; ++i) {
        owner->transform().SetLocalPosition({0.0f, 0.0f, 2.0f * static_cast<float>(i)});
        world.Step();
    }
    ASSERT_EQ(trail->pointCnt, 4);
    const engine::Mesh* mesh = trail->mesh();
    EXPECT_EQ(mesh->vertices().size(), 8u);
    EXPECT_EQ(mesh->colors().size(), 8u);
    EXPECT_EQ(mesh->uv().size(), 8u);
    EXPECT_EQ(mesh->triangles(), (std::vector<std::uint32_t>{0, 1, 2, 3, 2, 1, 2, 3, 4, 5, 4, 3, 4, 5, 6, 7, 6, 5}));
    // Width 1 without widths: half a unit above and below each point, in world space.
    EXPECT_NEAR(mesh->vertices()[0].y, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh->vertices()[1].y, -0.5f, 1e-5f);
    EXPECT_NEAR(mesh->vertices()[0].x, 10.0f, 1e-5f);
    // u runs from 0 at the newest point to 1 at the oldest.
    EXPECT_FLOAT_EQ(mesh->uv()[0].x, 0.0f);
    EXPECT_FLOAT_EQ(mesh->uv()[1].y, 1.0f);
    EXPECT_FLOAT_EQ(mesh->uv()[7].x, 1.0f);
}

// At half age no colours means white faded halfway to clear, and a single colour fades the same
// way, while a single width stays constant. Two entries are blended evenly, so widths 2 and 4 give
// 3; with three entries half age falls exactly on the middle one.
TEST_F(Trail, ColoursAndWidthsFollowTheGradientsByAge) {
    struct Case {
        std::vector<engine::Color> colors;
        std::vector<float> widths;
        engine::Color expected;
        float expectedWidth;
    };
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    const Case cases[] = {
        {{}, {}, {0.5f, 0.5f, 0.5f, 0.5f}, 1.0f},
        {{red}, {2.0f}, {0.5f, 0, 0, 0.5f}, 2.0f},
        {{red, blue}, {2.0f, 4.0f}, {0.5f, 0, 0.5f, 1}, 3.0f},
        {{red, green, blue}, {1.0f, 2.0f, 6.0f}, {0, 1, 0, 1}, 2.0f},
    };
    for (const Case& c : cases) {
        if (parent) world.DestroyImmediate(parent);
        Build();
        trail->colors = c.colors;
        trail->widths = c.widths;
        // The older point (1) is half its lifetime old once 0.5 s have passed.
        world.SetFrameDelta(0.25);
        world.time().maximumDeltaTime = 1.0;
        world.Step();
        world.Step();
        // Puts the short frame back before the next case's Build() steps the world.
        world.SetFrameDelta(1.0 / 60.0);
        const engine::Mesh* mesh = trail->mesh();
        ASSERT_EQ(mesh->colors().size(), 4u);
        // Vertices 2 and 3 belong to point 1, the older of the two.
        const engine::Color& oldest = mesh->colors()[2];
        EXPECT_NEAR(oldest.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(oldest.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(oldest.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(oldest.a, c.expected.a, 1e-4f);
        EXPECT_EQ(mesh->colors()[3], oldest) << "both vertices of a point";
        EXPECT_NEAR(mesh->vertices()[2].y - mesh->vertices()[3].y, c.expectedWidth, 1e-4f);
    }
}

// Alpha 0.5 falls by 2 per second: 0.3 after the first step, 0.1 after the second, below zero in
// the third. Switching off is final, since emittingDone holds and emit is forced back to false.
TEST_F(Trail, OnceSwitchedOffItFadesOverItsAlphaAndDestroysItself) {
    Build(0.5f);
    trail->lifeTime = 1.0f;
    trail->emit = false;
    world.Step(0.1);
    trail->emit = true;  // too late
    world.Step(0.1);
    EXPECT_FALSE(trail->emit);
    EXPECT_TRUE(trail->emittingDone);
    EXPECT_NEAR(trail->instanceMaterial->GetColor(engine::Material::kTintColor).a, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(material.GetColor(engine::Material::kTintColor).a, 0.5f) << "the shared material is untouched";
    world.Step(0.1);
    world.Step();
    EXPECT_EQ(TrailObject(), nullptr);
    EXPECT_EQ(owner->GetComponent<LocalTrailRenderer>(), nullptr) << "0.25 s in all: gone";
}

// A frame of 0.1 s outlasts the 0.05 s lifetime, so the points expire long before the alpha has
// run out. Fewer than two points leave no segment to draw.
TEST_F(Trail, WhenAllButOnePointExpireWhileFadingTheRendererGoesOffAndTheTrailStays) {
    Build(1.0f);
    trail->lifeTime = 0.05f;
    trail->emit = false;
    world.Step(0.1);
    EXPECT_LT(trail->pointCnt, 2);
    EXPECT_FALSE(trail->renderer()->enabled());
    for (int frame = 0; frame < 10; ++frame) world.Step();
    EXPECT_NE(owner->GetComponent<LocalTrailRenderer>(), nullptr);
    EXPECT_NE(TrailObject(), nullptr);
}

// Two starting points and 110 moves give 112, which needs an array of 150 when it grows by
// fifties. optimizeCount rises by one with each loosening, so its excess over 3 tells how many
// there were. Even 110 of them would bring the distance threshold to just 6.5, below the 10 units
// of each move, so every move still adds a point.
TEST_F(Trail, LongTrailsLoosenTheirThresholdsOneStepPerFrameAndGrowByFifty) {
    Build();
    trail->lifeTime = 1000.0f;
    trail->optimizeCount = 3;
    for (int i = 1; i <= 110; ++i) {
        owner->transform().SetLocalPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i)});
        world.Step();
    }
    EXPECT_EQ(trail->pointCnt, 112);
    EXPECT_EQ(trail->points.size(), 150u);
    // Loosened on every frame that began with more than optimizeCount points.
    EXPECT_GT(trail->optimizeCount, 3);
    EXPECT_NEAR(trail->maxAngle, 2.0f + 0.1f * static_cast<float>(trail->optimizeCount - 3), 1e-3f);
    EXPECT_NEAR(trail->maxVertexDistance, 1.0f + 0.05f * static_cast<float>(trail->optimizeCount - 3), 1e-3f);
}

}  // namespace
