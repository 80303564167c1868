/*
 * Drives a SplineDecorator through real game objects and compares the copies it places with points
 * computed from the same spline or curve. The fixture builds a sleeping decorator with two item
 * templates; a test fills in the path and the frequency, then activates the object, which triggers
 * the placing, and reads the copies back as children of the decorator. A last group of checks
 * loads the component from JSON instead. Fields therefore have to be complete before activation,
 * since later changes need spawnstuff to take effect.
 */
#include "foundation/util/spline_decorator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "util_world.h"

namespace {

using engine::Vector3;

// Compares axis by axis with a small tolerance, because the points pass through float curve and
// matrix arithmetic and need not match bit for bit.
void ExpectSplineNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Decorating : public util_test::UtilWorld {
protected:
    Decorating() {
        // The order matters: copies cycle through the items, so even indices are lamps and odd
        // ones benches.
        for (const char* name : {"Lamp", "Bench"}) items.emplace_back(world.CreateTemplateObject(name));
        decoratorObject = world.CreateGameObject("Decorator");
        // The offset separates local from world space. A copy left at its raw spline coordinates
        // would miss its expected position by 100 on z.
        decoratorObject->transform().SetPosition({0.0f, 0.0f, 100.0f});
        decoratorObject->SetActive(false);  // fields are set before it wakes
        decorator = decoratorObject->AddComponent<SplineDecorator>();
        decorator->items = items;
    }

    static engine::BezierSpline OpenSpline() {
        // The result of Create is dereferenced unchecked, so the points given here must form a
        // spline it accepts.
        return *engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 3}, {10, 0, 7}, {10, 0, 10}});
    }
    engine::Matrix4x4 ToWorld() const { return decoratorObject->transform().localToWorldMatrix(); }
    std::vector<engine::Transform*> Copies() const { return decoratorObject->transform().children(); }

    std::vector<engine::Ref<engine::GameObject>> items;
    engine::GameObject* decoratorObject = nullptr;
    SplineDecorator* decorator = nullptr;
};

// Frequency 3 times two items gives 6 copies. Both ends are occupied, so the step is 1 / (6 - 1) =
// 0.2.
TEST_F(Decorating, AnOpenSplineGetsCopiesFromItsStartToItsEnd) {
    const engine::BezierSpline spline = OpenSpline();
    decorator->spline = spline;
    decorator->frequency = 3;
    decoratorObject->SetActive(true);

    const std::vector<engine::Transform*> copies = Copies();
    ASSERT_EQ(copies.size(), 6u);
    const float parameters[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->gameObject().name(), i % 2 == 0 ? "Lamp(Clone)" : "Bench(Clone)");
        ExpectSplineNear(copies[i]->position(), spline.GetPoint(parameters[i], ToWorld()));
    }
}

// On a loop the parameters 0 and 1 are the same place, so the step divides by the full count: 2
// times 2 items gives 4 copies at 0, 0.25, 0.5 and 0.75.
TEST_F(Decorating, ALoopSpreadsTheCopiesEvenlyAround) {
    engine::BezierSpline spline = OpenSpline();
    spline.SetLoop(true);
    decorator->spline = spline;
    decorator->frequency = 2;
    decoratorObject->SetActive(true);
    const std::vector<engine::Transform*> copies = Copies();
    ASSERT_EQ(copies.size(), 4u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        ExpectSplineNear(copies[i]->position(), spline.GetPoint(0.25f * static_cast<float>(i), ToWorld()));
    }
}

// With one copy, count minus one is zero, so the open-spline step cannot be used as a divisor. The
// copy belongs at parameter 0, the local origin moved by the decorator's 100 on z.
TEST_F(Decorating, ASingleCopySitsAtTheStart) {
    decorator->items.resize(1);
    decorator->spline = OpenSpline();
    decorator->frequency = 1;
    decoratorObject->SetActive(true);
    ASSERT_EQ(Copies().size(), 1u);
    ExpectSplineNear(Copies()[0]->position(), {0.0f, 0.0f, 100.0f});
}

TEST_F(Decorating, LookForwardTurnsEachCopyAlongThePath) {
    decorator->spline = OpenSpline();
    decorator->frequency = 1;
    decorator->lookForward = true;
    decoratorObject->SetActive(true);
    const engine::Transform& first = *Copies()[0];
    ExpectSplineNear(first.forward(), decorator->spline->GetDirection(0.0f, ToWorld()));
    const engine::Transform& last = *Copies()[1];
    ExpectSplineNear(last.forward(), decorator->spline->GetDirection(1.0f, ToWorld()));
}

TEST_F(Decorating, ACurveGetsCopiesOfTheFirstItemShortOfItsEnd) {
    const engine::BezierCurve curve({0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12});
    decorator->curve = curve;
    decorator->frequency = 4;
    decoratorObject->SetActive(true);
    std::vector<engine::Transform*> copies = Copies();
    ASSERT_EQ(copies.size(), 4u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->gameObject().name(), "Lamp(Clone)");
        ExpectSplineNear(copies[i]->position(), curve.GetPoint(0.25f * static_cast<float>(i), ToWorld()));
    }

    // The flag works as a one-shot request: the next step places once more and clears it.
    decorator->spawnstuff = true;
    world.Step();
    EXPECT_FALSE(decorator->spawnstuff);
    EXPECT_EQ(Copies().size(), 8u) << "placing again adds copies and keeps the old ones";
}

TEST(DecoratingFromATemplate, ADecoratorInATemplatePlacesAlongItsSplineAndCurve) {
    // No fixture is used here, so the types are registered by hand before the JSON refers to
    // SplineDecorator by name.
    engine::RegisterRenderingTypes();
    RegisterFoundationTypes();
    engine::World world;
    test::DataFolder data;
    data.Write("Prefabs/Lamp.json", R"({"name": "Lamp"})");
    data.Write("Prefabs/Row.json", R"({"name": "Row", "components": [{"type": "SplineDecorator", "fields": {
        "frequency": 2, "items": [{"asset": "Prefabs/Lamp"}],
        "spline": {"points": [[0, 0, 0], [0, 0, 3], [10, 0, 7], [10, 0, 10]], "loop": false},
        "curve": {"points": [[0, 0, 0], [0, 0, 4], [0, 0, 8], [0, 0, 12]]}}}]})");
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Row");
    ASSERT_NE(source, nullptr);
    const engine::GameObject* row = world.Instantiate(*source);
    const std::vector<engine::Transform*>& copies = row->transform().children();
    ASSERT_EQ(copies.size(), 4u) << "two on the spline, two on the curve";
    // Spline copies come first among the children. Index 1 is the second of two on the open
    // spline, at parameter 1; index 3 is the second on the curve, at 1/2, hence z = 6.
    ExpectSplineNear(copies[1]->position(), {10.0f, 0.0f, 10.0f});
    ExpectSplineNear(copies[3]->position(), {0.0f, 0.0f, 6.0f});
}

// A count of zero must place nothing, both on waking and on an explicit request through
// spawnstuff.
TEST_F(Decorating, NothingIsPlacedWithoutFrequencyOrItems) {
    decorator->spline = OpenSpline();
    decorator->frequency = 0;
    decoratorObject->SetActive(true);
    decorator->spawnstuff = true;
    world.Step();
    EXPECT_TRUE(Copies().empty());
}

}  // namespace
