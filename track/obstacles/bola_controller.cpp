/*
 * Swings the ball between two rotations fixed at Start, with a sine whose phase is driven by the
 * runner's distance instead of by the clock. Each physics step first applies the phase from the
 * stored arrival time, then computes that time afresh for the next step. The crash lane shifts the
 * phase, which decides where in the swing the ball is when the distance reaches zero.
 */
#include "track/obstacles/bola_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {
// The phase of the Right crash lane; Center is half of it.
constexpr float kFullOffset = 3.0f;
}  // namespace

void BolaController::Describe(engine::TypeBuilder<BolaController>& type) {
    type.Field("m_velocity", &BolaController::m_velocity)
        .Field("m_angle", &BolaController::m_angle)
        .Field("crashLane", &BolaController::crashLane);
}

float BolaController::GetOffset(const Lanes lane) {
    switch (lane) {
        case Lanes::Center: return kFullOffset / 2.0f;
        case Lanes::Right: return kFullOffset;
        case Lanes::Random: return engine::Random::Range(0.0f, kFullOffset);
        // Left, like a value outside the enum, ends at the 0 below.
        case Lanes::Left: break;
    }
    return 0.0f;
}

engine::Quaternion BolaController::calculateAngle(const float angle) const {
    engine::Vector3 euler = transform().eulerAngles();
    euler.z += angle;
    // One correction is enough for small angles: 350 plus 20 gives 370, which becomes 10.
    if (euler.z > 180.0f) {
        euler.z -= 360.0f;
    } else if (euler.z < -180.0f) {
        euler.z += 360.0f;
    }
    return engine::Quat::Euler(euler);
}

void BolaController::Start() {
    // Both ends are taken from the authored rotation, so they must be computed before FixedUpdate
    // first turns the ball.
    m_startRotation = calculateAngle(m_angle);
    m_endRotation = calculateAngle(-m_angle);
    const GameRules* rules = GameRules::current();
    m_character = rules ? rules->character() : nullptr;
    m_streetReference = PathController::GetStreetAt(transform().position(), true);
    obstacleController = gameObject().GetComponentInParent<ObstacleController>();
    m_offset = GetOffset(crashLane);
    Messenger::AddListener(TovoEvent::GameStateEvents::Revive, Callback<ReviveType>::Bind<&BolaController::OnGameRevive>(this));
}

void BolaController::OnDestroy() {
    // The binding holds this object, so it has to be removed with the same event and method before
    // the object goes.
    Messenger::RemoveListener(TovoEvent::GameStateEvents::Revive,
                              Callback<ReviveType>::Bind<&BolaController::OnGameRevive>(this));
}

// Drops the remembered top speed, which the maximum in FixedUpdate would otherwise keep. The ball
// then holds still until the runner moves again.
void BolaController::OnGameRevive(ReviveType /*reviveType*/) { m_characterSpeed = 0.0f; }

void BolaController::FixedUpdate() {
    const ZorvikCharacter* runner = m_character.Get();
    const PathController* path = PathController::Instance();
    const ObstacleController* obstacle = obstacleController.Get();
    if (!runner || !path || !obstacle) return;
    m_characterSpeed = std::max(m_characterSpeed, runner->currentSpeed());
    // The swing time divides by the speed: without one the ball stays as it is.
    if (m_characterSpeed <= 0.0f) return;
    // Time multiplied by speed is the distance left, so at velocity 10 every 10 units add 1
    // radian. At distance zero the quarter turn makes the sine a cosine of the offset: 0 gives
    // blend 1, the end rotation; 1.5 gives about 0.54, near the middle; 3 gives nearly 0, the
    // start rotation.
    const float phase = m_offset + m_startTime * m_characterSpeed * m_velocity / 100.0f + std::numbers::pi_v<float> / 2.0f;
    transform().SetRotation(engine::Quat::Lerp(m_startRotation, m_endRotation, (std::sin(phase) + 1.0f) * 0.5f));
    m_characterDistance = path->GetGlobalDistance(m_streetReference.Get(), obstacle->modulePosition().z);
    m_startTime = (m_characterDistance - runner->currentDistance()) / m_characterSpeed + engine::Time::deltaTime();
}
