#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/bezier_curve.h"
#include "engine/math/bezier_spline.h"

// Places copies of object templates along a Bézier spline and/or curve given in the
// decorator's own space, once when it is created; setting `spawnstuff` places the curve copies
// again (new copies are added, old ones stay). The copies become children of the decorator.
// Every field comes from templates (the spline as {"points", "loop"}, the curve as four points)
// or is set in code before the decorator wakes.
class SplineDecorator : public engine::Component {
    ENGINE_COMPONENT(SplineDecorator)
public:
    std::optional<engine::BezierSpline> spline;
    std::optional<engine::BezierCurve> curve;
    int frequency = 0;
    bool lookForward = false;
    bool spawnstuff = false;
    std::vector<engine::Ref<engine::GameObject>> items;

    static void Describe(engine::TypeBuilder<SplineDecorator>& type);

    void Awake() override;
    void Update() override;

private:
    void PlaceOnSpline(const engine::BezierSpline& path);
    void PlaceOnCurve(const engine::BezierCurve& path);
    void Place(const engine::GameObject& item, const engine::Vector3& position, const engine::Vector3& direction);
};
