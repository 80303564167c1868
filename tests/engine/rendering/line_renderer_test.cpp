/*
 * Follows a line from its stored points to what is drawn. The first tests set points, widths and
 * colours by call or from a template; the ribbon tests then turn the points into a mesh facing an
 * eye position, and last let a scene's draw list do so for the lines its camera sees. Vertex and
 * index counts follow from the number of points.
 */
#include "engine/rendering/line_renderer.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/line_ribbon.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/register_rendering_types.h"
#include "engine/rendering/render_asset_ids.h"
#include "engine/rendering/scene_draw_list.h"
#include "engine/resources/tree_loader.h"
#include "support/log_capture.h"

namespace {

using engine::LineRenderer;
using engine::Vector3;

TEST(LineRenderer, PointsAreSetByCountIndexOrWholeAndReadInWorldSpace) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Line");
    object->transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    // Points added by raising the count start at zero.
    EXPECT_EQ(line->GetPosition(2), Vector3(0.0f));
    line->SetPosition(1, {1.0f, 2.0f, 3.0f});
    test::LogCapture log;
    // Valid indices are 0 to 2 here. Writing past them logs a message instead of growing the line,
    // and reading outside them, as with -1 below, gives zero.
    line->SetPosition(3, {9.0f, 9.0f, 9.0f});
    EXPECT_TRUE(log.Contains("has no point 3"));
    EXPECT_EQ(line->GetPosition(-1), Vector3(0.0f));
    EXPECT_EQ(line->WorldPosition(1), Vector3(1.0f, 2.0f, 3.0f)) << "world space by default";
    line->useWorldSpace = false;
    // The stored point is now taken relative to the object, whose z of 10 is added: 3 + 10 = 13.
    EXPECT_EQ(line->WorldPosition(1), Vector3(1.0f, 2.0f, 13.0f));
    // A negative count is treated as zero.
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}};
    line->SetPositions(points);
    EXPECT_EQ(line->positionCount(), 2);
}

TEST(LineRenderer, ReadsItsGradientAndWidthsFromATemplate) {
    // Must come before the template is built, as the loader finds the component by its type name.
    engine::RegisterRenderingTypes();
    engine::World world;
    engine::TreeLoader loader(world, world.resources(), "line template");
    engine::GameObject* root = loader.BuildRoot(engine::Json::parse(R"({"name": "Bolt", "components": [{"type": "LineRenderer",
        "fields": {"startWidth": 0.3, "endWidth": 0.1, "positions": [[0, 0, 0], [0, 1, 0]],
                   "colorGradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}],
                                     "alphaKeys": [{"alpha": 0.5, "time": 0}]}}}]})"));
    ASSERT_TRUE(loader.Finish());
    const LineRenderer* line = root->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->startWidth, 0.3f);
    EXPECT_EQ(line->positionCount(), 2);
    // Halfway from red to blue each has fallen or risen to 0.5. The single alpha key holds for the
    // whole line.
    const engine::Color middle = line->colorGradient().Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 0.5f);
}

TEST(LineRibbon, TwoVerticesAPointSpreadByTheWidthAcrossTheView) {
    engine::World world;
    auto* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();
    const Vector3 points[] = {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}};
    line->SetPositions(points);
    line->startWidth = 0.4f;
    line->endWidth = 0.0f;
    engine::Gradient gradient;
    // With no alpha keys the colours come out opaque, as the comparisons below expect.
    gradient.SetKeys({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 1.0f}}, {});
    line->SetColorGradient(gradient);
    engine::Mesh mesh;
    engine::LineRibbonBuilder builder;
    builder.Build(*line, {0.0f, 2.0f, -10.0f}, mesh);
    ASSERT_EQ(mesh.vertices().size(), 6u);
    // Three points make two segments, each drawn as two triangles of three indices.
    EXPECT_EQ(mesh.triangles().size(), 12u);
    EXPECT_NEAR(glm::distance(mesh.vertices()[0], mesh.vertices()[1]), 0.4f, 1e-5f);
    // The middle point is halfway along, so its width is halfway between 0.4 and 0.
    EXPECT_NEAR(glm::distance(mesh.vertices()[2], mesh.vertices()[3]), 0.2f, 1e-5f);
    // The line runs along y and the eye looks along z, which leaves x as the direction to spread
    // in.
    EXPECT_NEAR(mesh.vertices()[0].z, 0.0f, 1e-5f) << "spread sideways, facing the eye";
    EXPECT_EQ(mesh.colors()[0], engine::Color(1, 0, 0, 1));
    EXPECT_EQ(mesh.colors()[5], engine::Color(0, 1, 0, 1));
    line->SetPositionCount(1);
    // The same mesh is built again: a single point has no segment, and the triangles of the
    // earlier build must be gone.
    builder.Build(*line, {0.0f, 0.0f, -10.0f}, mesh);
    EXPECT_TRUE(mesh.triangles().empty());
}

TEST(LineRibbon, EnabledLinesDrawAsBlendedRibbonsOfTheirCamerasLayers) {
    engine::World world;
    engine::GameObject* eye = world.CreateGameObject("Camera");
    eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    auto* line = world.CreateGameObject("Line")->AddComponent<LineRenderer>();
    const Vector3 points[] = {{0, 0, 0}, {0, 2, 0}};
    line->SetPositions(points);
    auto* hidden = world.CreateGameObject("Hidden")->AddComponent<LineRenderer>();
    hidden->SetPositions(points);
    hidden->gameObject().SetLayer(5);
    // Clears only the bit of layer 5, so the hidden line is left out while the other is still
    // drawn.
    camera->cullingMask = ~(1 << 5);
    engine::RenderAssetIds ids;
    engine::SceneDrawList list(ids);
    list.Build(world, 100, 100);
    ASSERT_EQ(list.batches().size(), 1u);
    const engine::DrawBatch& batch = list.batches()[0];
    EXPECT_TRUE(batch.transparent);
    ASSERT_NE(batch.dynamicMesh, nullptr);
    EXPECT_EQ(batch.dynamicMesh->vertices().size(), 4u);
    line->SetEnabled(false);
    // The batch above refers into the list, so it is not read after this rebuild.
    list.Build(world, 100, 100);
    EXPECT_TRUE(list.batches().empty());
}

}  // namespace
