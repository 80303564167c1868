#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class BezierSplineComponent;
class GameObject;
}  // namespace engine

// A test of the Bézier curve on its object: moves a pivot along it and measures the length of
// the curve and of an optional spline in straight steps.
class DebugBezierPath : public engine::Component {
    ENGINE_COMPONENT(DebugBezierPath)
public:
    static void Describe(engine::TypeBuilder<DebugBezierPath>& type);

    void Awake() override;
    void Update() override;

    // The summed distances between the points at 0, step, 2 step, ... until the parameter
    // reaches 1 or more; 0 without a curve or with a step that is not positive.
    static float MeasureLength(const engine::BezierSplineComponent* curve, float step);

    engine::Ref<engine::BezierSplineComponent> spline;
    engine::Ref<engine::GameObject> pivot;
    float speed = 1.0f;
    float lengthTestStep = 0.01f;
    bool getLength = false;
    float curveLength = 0.0f;
    float splineLength = 0.0f;
    float currentPoint = 0.0f;

private:
    engine::Ref<engine::BezierSplineComponent> m_curve;
};
