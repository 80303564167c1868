/*
 * Moves the pivot along the curve found on this component's own object, turning it to face the
 * direction of travel. On request it also measures two curves, that one and the separately
 * assigned spline, by adding up straight pieces between sampled points.
 */
#include "devtools/utilities/debug_bezier_path.h"

#include <glm/geometric.hpp>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

void DebugBezierPath::Describe(engine::TypeBuilder<DebugBezierPath>& type) {
    type.Field("spline", &DebugBezierPath::spline)
        .Field("pivot", &DebugBezierPath::pivot)
        .Field("speed", &DebugBezierPath::speed)
        .Field("lengthTestStep", &DebugBezierPath::lengthTestStep)
        .Field("getLength", &DebugBezierPath::getLength)
        .Field("curveLength", &DebugBezierPath::curveLength)
        .Field("splineLength", &DebugBezierPath::splineLength);
}

void DebugBezierPath::Awake() { m_curve = GetComponent<engine::BezierSplineComponent>(); }

float DebugBezierPath::MeasureLength(const engine::BezierSplineComponent* const curve, const float step) {
    if (!curve) return 0.0f;
    // Written as a negated test so that NaN is refused along with zero and negative steps. A step
    // of 0 would never end the loop below.
    if (!(step > 0.0f)) {
        engine::Log::Warning("DebugBezierPath: the length step must be above 0");
        return 0.0f;
    }
    float length = 0.0f;
    engine::Vector3 previous = curve->GetPoint(0.0f);
    // Steps are counted rather than summed, so rounding cannot add or lose one.
    for (int i = 1; static_cast<float>(i - 1) * step < 1.0f; ++i) {
        const engine::Vector3 point = curve->GetPoint(static_cast<float>(i) * step);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

void DebugBezierPath::Update() {
    const engine::BezierSplineComponent* const curve = m_curve.Get();
    currentPoint += speed * engine::Time::deltaTime();
    // Speed is in curve parameter per second, so 0.5 takes two seconds end to end. Passing the end
    // restarts at exactly 0: 1.02 becomes 0, not 0.02.
    if (currentPoint > 1.0f) currentPoint = 0.0f;
    if (engine::GameObject* const moved = pivot.Get(); moved && curve) {
        engine::Transform& target = moved->transform();
        engine::Vector3 point;
        engine::Vector3 direction;
        curve->GetPointAndDirection(currentPoint, point, direction);
        target.SetPosition(point);
        // A direction of almost no length gives no heading to look along, so the pivot keeps its
        // last rotation.
        if (glm::length(direction) > 1e-5f) target.SetRotation(engine::Quat::LookRotation(direction));
    }
    if (getLength) {
        getLength = false;
        curveLength = MeasureLength(curve, lengthTestStep);
        splineLength = MeasureLength(spline.Get(), lengthTestStep);
    }
}
