/*
 * Converts an obstacle between module coordinates (sideways, height, distance along the street)
 * and a pose on the street's curve. Placement turns the distance into a curve parameter, keeps it
 * in m_time and builds position and rotation from the curve there. The authoring methods go the
 * other way and measure the present pose against the curve at its closest parameter.
 * AdjustRotationToModulePosition reads m_time without computing it, so one of the placing methods
 * has to set it first. A street without a curve leaves the pose and the stored coordinates as they
 * are.
 */
#include "track/obstacles/obstacle_controller.h"

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

// The street's curve frame at a parameter: centre-line point, direction and right axis
// (world up x direction, not normalised).
struct CurveFrame {
    Vector3 point{0.0f};
    Vector3 direction{0.0f};
    Vector3 right{0.0f};
};

CurveFrame FrameAt(const engine::BezierSplineComponent& curve, const float t) {
    CurveFrame frame;
    curve.GetPointAndDirection(t, frame.point, frame.direction);
    // The operand order decides which side counts as positive: with up as +y and a direction of +z
    // the result is +x. Swapping the operands would put every obstacle on the opposite side of the
    // street.
    frame.right = engine::Cross(Vec3::up, frame.direction);
    return frame;
}

}  // namespace

Vector3 ObstacleController::GetRespawnPosition(const Vector3& point) const {
    const engine::BezierSplineComponent* path = m_respawnPath.Get();
    return path ? path->GetClosestPoint(point) : point;
}

void ObstacleController::AdjustToModulePos(const StreetController* street) {
    // With no curve to follow, the module z is used directly as a local coordinate instead of
    // being turned into a curve parameter, and m_time keeps its old value.
    if (!street) {
        if (m_adjustPosition) transform().SetLocalPosition(m_modulePosition);
        if (m_adjustRotation) transform().SetLocalEulerAngles(m_moduleRotation);
        return;
    }
    // Set here as well as in the position part, because that part is skipped when m_adjustPosition
    // is false and the rotation still needs the parameter.
    m_time = TimeOnStreet(*street);
    if (m_adjustPosition) AdjustPositionToModulePosition(*street);
    AdjustRotationToModulePosition(*street);
}

void ObstacleController::AdjustPositionToModulePosition(const StreetController& street) {
    m_time = TimeOnStreet(street);
    const engine::BezierSplineComponent* curve = street.pathCurve();
    if (!curve) return;
    const CurveFrame frame = FrameAt(*curve, m_time);
    // The module z only selects the frame. For (1.5, 0.5, 30) on a street of length 60 the
    // parameter is 0.5, and the obstacle lands at that curve point plus 1.5 times right and 0.5
    // up.
    transform().SetPosition(frame.point + frame.right * m_modulePosition.x + Vec3::up * m_modulePosition.y);
}

void ObstacleController::AdjustRotationToModulePosition(const StreetController& street) {
    const engine::BezierSplineComponent* curve = street.pathCurve();
    if (!m_adjustRotation || !curve) return;
    const Vector3 direction = curve->GetDirection(m_time);
    // The street's orientation stands on the left, so the module angles are applied relative to
    // the street's direction and turn with it in a bend.
    transform().SetRotation(engine::Quat::LookRotation(direction, Vec3::up) * engine::Quat::Euler(m_moduleRotation));
}

void ObstacleController::SetAdjustPosition(const bool value, const StreetController* street) {
    if (!value) return;
    const StreetController* on = StreetOrUnder(street);
    const engine::BezierSplineComponent* curve = on ? on->pathCurve() : nullptr;
    if (!curve) return;
    const Vector3 position = transform().position();
    m_time = curve->GetClosestParam(position);
    const CurveFrame frame = FrameAt(*curve, m_time);
    const Vector3 offset = position - frame.point;
    // Stores z so that TimeOnStreet gets the same parameter back: 0.25 on a street of length 80 is
    // stored as 20, and 20 / 80 is 0.25 again.
    m_modulePosition = {engine::Dot(offset, engine::Normalize(frame.right)), engine::Dot(offset, Vec3::up),
                        m_time * on->streetLength()};
}

void ObstacleController::SetAdjustRotation(const bool value, const StreetController* street) {
    if (!value) {
        m_adjustRotation = false;
        return;
    }
    const StreetController* on = StreetOrUnder(street);
    const engine::BezierSplineComponent* curve = on ? on->pathCurve() : nullptr;
    // Leaves before anything is written, so without a street or curve a call with true changes
    // neither the angles nor the flag.
    if (!curve) return;
    const Vector3 direction = curve->GetDirection(curve->GetClosestParam(transform().position()));
    const engine::Quaternion frame = engine::Quat::LookRotation(direction, Vec3::up);
    // Takes the street's orientation out of the world rotation, which is the inverse of the
    // product in AdjustRotationToModulePosition.
    m_moduleRotation = engine::Quat::EulerAngles(engine::Quat::Inverse(frame) * transform().rotation());
    m_adjustRotation = true;
}

void ObstacleController::AdjustToT(const StreetController& street) {
    const engine::BezierSplineComponent* curve = street.pathCurve();
    if (!curve) return;
    const CurveFrame frame = FrameAt(*curve, m_time);
    const Vector3 offset = transform().position() - frame.point;
    const Vector3 along{engine::Dot(offset, engine::Normalize(frame.right)), engine::Dot(offset, Vec3::up),
                        engine::Dot(offset, engine::Normalize(frame.direction))};
    m_modulePosition = {along.x, along.y, m_time * street.streetLength()};
    transform().SetPosition(frame.point + along);
}

void ObstacleController::Reset() {
    SetAdjustPosition(true, nullptr);
    SetAdjustRotation(true, nullptr);
}

float ObstacleController::TimeOnStreet(const StreetController& street) const {
    const float length = street.streetLength();
    // A z of 30 on a length of 120 gives 0.25. The result is not clamped, so a z beyond the
    // street's length gives a parameter above 1.
    return length > 0.0f ? m_modulePosition.z / length : 0.0f;
}

const StreetController* ObstacleController::StreetOrUnder(const StreetController* street) const {
    return street ? street : PathController::GetStreetAt(transform().position(), true);
}

void ObstacleController::Describe(engine::TypeBuilder<ObstacleController>& type) {
    type.Field("m_adjustPosition", &ObstacleController::m_adjustPosition)
        .Field("m_adjustRotation", &ObstacleController::m_adjustRotation)
        .Field("m_modulePosition", &ObstacleController::m_modulePosition)
        .Field("m_moduleRotation", &ObstacleController::m_moduleRotation)
        .Field("m_time", &ObstacleController::m_time)
        .Field("m_ignoreFlip", &ObstacleController::m_ignoreFlip)
        .Field("m_flipScale", &ObstacleController::m_flipScale)
        .Field("m_indestructible", &ObstacleController::m_indestructible)
        .Field("m_killOnWalkOver", &ObstacleController::m_killOnWalkOver)
        .Field("m_respawnPath", &ObstacleController::m_respawnPath);
}
