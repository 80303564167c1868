/*
 * Checks that a spline component answers point, direction and closest-point queries in world
 * space, and that prefab JSON can supply its control points. The first test compares a moved and
 * turned object with positions worked out by hand. The second loads one well-formed template and
 * one that is refused with a logged message.
 */
#include <gtest/gtest.h>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(BezierSplineComponent, AnswersInWorldSpaceThroughItsTransform) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("line");
    object->transform().SetPosition({10, 0, 0});
    // The turn maps local +z to world +x, so with the position a local point (0, 0, z) lands at
    // (10 + z, 0, 0).
    object->transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    auto* line = object->AddComponent<engine::BezierSplineComponent>();
    // Evenly spaced control points make z = 3t, so t = 0.5 gives 1.5 and world x 11.5.
    line->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
    ExpectNear(line->GetPoint(0.5f), {11.5f, 0, 0}, "local +z is world +x");
    ExpectNear(line->GetDirection(0.2f), {1, 0, 0}, "unit tangent");
    ExpectNear(line->GetPoint(2.0f), {13, 0, 0}, "parameter clamped");
    // World x 12 is local z 2, hence 2/3; the offset in y drops out.
    EXPECT_NEAR(line->GetClosestParam({12, 5, 0}), 2.0f / 3.0f, 1e-4f);
    ExpectNear(line->GetClosestPoint({12, 5, 0}), {12, 0, 0}, "closest point");
    // The origin lies before the start at x = 10, so the parameter stops at 0.
    EXPECT_FLOAT_EQ(line->GetClosestParam({0, 0, 0}), 0.0f);
}

TEST(BezierSplineComponent, TemplatesGiveItsPointsAndRefuseABadCount) {
    engine::RegisterComponent<engine::BezierSplineComponent>();
    test::DataFolder data;
    // Seven points make two cubic curves, 3 * 2 + 1, sharing (0, 0, 3).
    data.Write("Prefabs/Curve.json", R"({"components": [{"type": "BezierSpline",
        "fields": {"spline": {"points": [[0,0,0],[0,0,1],[0,0,2],[0,0,3],[1,0,3],[2,0,3],[3,0,3]]}}}]})");
    data.Write("Prefabs/Broken.json", R"({"components": [{"type": "BezierSpline",
        "fields": {"spline": {"points": [[0,0,0],[0,0,1]]}}}]})");
    engine::World world;
    const engine::GameObject* curve = world.resources().LoadTemplate("Prefabs/Curve");
    ASSERT_NE(curve, nullptr);
    const engine::BezierSpline& spline = curve->GetComponent<engine::BezierSplineComponent>()->spline();
    EXPECT_EQ(spline.CurveCount(), 2);
    EXPECT_FALSE(spline.loop());
    test::LogCapture log;
    EXPECT_EQ(world.resources().LoadTemplate("Prefabs/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("3n + 1 control points"));
}

}  // namespace
