/*
 * Moves a vehicle through waiting, cruising, braking and stopped, advancing in fixed steps and
 * held in three flags that are set but never cleared here. Speeds are multiples of the runner's
 * current speed, so the vehicle stands still when the runner does. Braking is reached only through
 * a loop reset, so a vehicle without looping cruises on.
 */
#include "track/obstacles/cruiser_vehicle_controller.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/animation_curve_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

namespace {
// How much faster than the runner's speed the braking curve is run.
constexpr float kBrakeSpeedFactor = 1.5f;
// Closer than this to the stop point the vehicle snaps onto it.
constexpr float kSnapDistance = 0.05f;
}  // namespace

void CruiserVehicleController::Describe(engine::TypeBuilder<CruiserVehicleController>& type) {
    type.Field("m_InfiteLoop", &CruiserVehicleController::m_InfiteLoop)
        .Field("m_StartDistance", &CruiserVehicleController::m_StartDistance)
        .Field("m_StopDistance", &CruiserVehicleController::m_StopDistance)
        .Field("m_TravelDistance", &CruiserVehicleController::m_TravelDistance)
        .Field("m_TravelChangePosition", &CruiserVehicleController::m_TravelChangePosition)
        .Field("m_CurveDeceleration", &CruiserVehicleController::m_CurveDeceleration)
        .Field("m_DecelerationDistance", &CruiserVehicleController::m_DecelerationDistance)
        .Field("m_ChangePositionCallback", &CruiserVehicleController::m_ChangePositionCallback)
        .Field("m_Animator", &CruiserVehicleController::m_Animator)
        .Field("m_StopAnimationName", &CruiserVehicleController::m_StopAnimationName);
}

void CruiserVehicleController::Start() {
    m_StartPosition = transform().position();
    // The stop point is fixed once from the starting pose: a travel distance of 12 puts it 12
    // units ahead of the start.
    m_StopPosition = m_StartPosition + engine::Normalize(transform().forward()) * m_TravelDistance;
    const GameRules* rules = GameRules::current();
    m_character = rules ? rules->character() : nullptr;
}

void CruiserVehicleController::FixedUpdate() {
    const ZorvikCharacter* runner = m_character.Get();
    if (m_MoveCompleted || !runner) return;
    // Measured from the vehicle's start, not from where it is now, so both the start and the stop
    // distance refer to that fixed point.
    const float d = glm::distance(runner->transform().position(), m_StartPosition);
    const float step = engine::Time::fixedDeltaTime();
    // Must be tested before m_IsMove, which stays true during braking.
    if (m_Positionate) {
        Brake(runner->currentSpeed(), step);
    } else if (m_IsMove) {
        Cruise(runner->currentSpeed(), d, step);
    } else if (d <= m_StartDistance) {
        // Only sets the flag; the first movement comes in the next step.
        m_IsMove = true;
    }
}

void CruiserVehicleController::Cruise(const float runnerSpeed, const float runnerDistance, const float step) {
    const engine::Vector3 before = transform().position();
    transform().SetPosition(before + engine::Normalize(transform().forward()) * runnerSpeed * step);
    // Uses the position before this step, so the reset comes one step after the loop length was
    // passed.
    if (!m_InfiteLoop || glm::distance(before, m_StartPosition) <= m_TravelChangePosition) return;
    // The jump back precedes the callback, so listeners find the vehicle at its start. Braking
    // also begins from there, with the whole travel distance ahead.
    transform().SetPosition(m_StartPosition);
    m_ChangePositionCallback.Invoke();
    if (runnerDistance <= m_StopDistance) m_Positionate = true;
}

void CruiserVehicleController::Brake(const float runnerSpeed, const float step) {
    const float remaining = glm::distance(transform().position(), m_StopPosition);
    // Outside the deceleration distance the curve is read at 0. Inside, it advances towards 1:
    // with a distance of 3 and 1.5 remaining, a is 0.5 and the curve is read at 0.5. A
    // deceleration distance of 0 never enters the branch, so nothing divides by zero.
    float a = 1.0f;
    if (remaining < m_DecelerationDistance) {
        a = engine::Mathf::Clamp(remaining / m_DecelerationDistance, 0.0f, 1.0f);
        if (!m_IsPlayAnimation) {
            m_IsPlayAnimation = true;
            if (engine::Animator* animator = m_Animator.Get()) animator->Play(m_StopAnimationName);
        }
    }
    // At runner speed 10, a step of 0.02 and a curve value of 1, the vehicle moves 0.3 units.
    const float speed = m_CurveDeceleration.Evaluate(1.0f - a) * runnerSpeed * step * kBrakeSpeedFactor;
    transform().SetPosition(transform().position() + engine::Normalize(transform().forward()) * speed);
    // The distance was taken before this move, so the snap follows in the step after the vehicle
    // came close enough.
    if (remaining >= kSnapDistance) return;
    transform().SetPosition(m_StopPosition);
    m_MoveCompleted = true;
}
