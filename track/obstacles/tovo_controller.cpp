/*
 * Drives a vehicle by a single number, its global path distance, which counts down toward the
 * start of the path. Start subscribes to the game events and defers Init by a frame; Init works
 * out the starting distance and sets m_initialized and m_active last. FixedUpdate waits for both
 * flags, then lets PathController turn the distance into a position and a heading.
 */
#include "track/obstacles/tovo_controller.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"
#include "track/track_texts.h"

void TovoController::Describe(engine::TypeBuilder<TovoController>& type) {
    type.Field("m_pivot", &TovoController::m_pivot).Field("m_speed", &TovoController::m_speed);
}

void TovoController::Awake() {
    m_initialized = false;
    m_rigidbody = gameObject().GetComponentInChildren<engine::Rigidbody>();
}

void TovoController::Start() {
    Subscribe(true);
    StartCoroutine(StartRoutine());
}

engine::Routine TovoController::StartRoutine() {
    co_await engine::WaitForNextFrame();
    Init();
}

// Binds the same methods on the same object as Start did, so the messenger drops them before this
// object is gone.
void TovoController::OnDestroy() { Subscribe(false); }

void TovoController::Subscribe(const bool add) {
    Messenger::SetListening(add, TovoEvent::GameStateEvents::Lose, Callback<>::Bind<&TovoController::OnGameLose>(this));
    Messenger::SetListening(add, TovoEvent::GameStateEvents::Revive,
                            Callback<ReviveType>::Bind<&TovoController::OnGameRevive>(this));
}

void TovoController::OnGameLose() {
    if (m_initialized) m_active = false;
}

void TovoController::OnGameRevive(ReviveType /*reviveType*/) {
    // Ignored before set-up, so a revive cannot start a vehicle that has no distance yet, such as
    // a parked one.
    if (m_initialized) m_active = true;
}

void TovoController::Init() {
    // FixedUpdate places the body itself, so forces and gravity must not move it; this comes
    // before the speed test so that parked vehicles are held too.
    if (engine::Rigidbody* body = m_rigidbody.Get()) body->SetIsKinematic(true);
    if (m_speed == 0.0f) return;
    if (!m_pivot) m_pivot = &gameObject();
    const GameRules* rules = GameRules::current();
    ZorvikCharacter* runner = rules ? rules->character() : nullptr;
    m_character = runner;
    const engine::Vector3 pivotPosition = m_pivot->transform().position();
    const StreetController* street = PathController::GetStreetAt(pivotPosition, true);
    const PathController* path = PathController::Instance();
    if (!street || !path) {
        engine::Log::Error(engine::FormatText(TrackTexts::kTovoNoFloor, {gameObject().name()}));
        return;
    }
    const ObstacleController* obstacle = GetComponent<ObstacleController>();
    if (!runner || !obstacle) {
        engine::Log::Error(engine::FormatText(TrackTexts::kTovoIncomplete, {gameObject().name()}));
        return;
    }
    if (!TakeInitialSpeed(*runner)) return;
    const engine::Vector3& module = obstacle->modulePosition();
    // module.z is taken as a local distance on the street under the pivot, so both distances build
    // on the same street start.
    m_tovoGlobalDistance = path->GetGlobalDistance(street, module.z);
    const float pivotTime = PathController::GetLocalTimeAt(pivotPosition);
    m_pivotGlobalDistance = path->GetGlobalDistance(street, pivotTime * street->streetLength());
    m_targetX = module.x;
    m_targetY = module.y;
    m_initialized = true;
    m_active = true;
    // With the module at 200, the pivot at 150, the runner at 50 with speed 10 and m_speed 5, this
    // gives 200 + 5 * 100 / 10 = 250. The runner needs 10 seconds to the pivot, in which the
    // vehicle covers 50 and arrives at 200.
    m_distance = m_tovoGlobalDistance +
                 m_speed * (m_pivotGlobalDistance - runner->currentDistance()) / m_charInitialSpeed;
}

bool TovoController::TakeInitialSpeed(const ZorvikCharacter& runner) {
    m_charInitialSpeed = runner.currentSpeed();
    // Later steps divide by this speed, so a standing runner leaves the vehicle uninitialized.
    if (m_charInitialSpeed > 0.0f) return true;
    engine::Log::Warning(engine::FormatText(TrackTexts::kTovoRunnerStill, {gameObject().name()}));
    return false;
}

void TovoController::FixedUpdate() {
    engine::Rigidbody* body = m_rigidbody.Get();
    const ZorvikCharacter* runner = m_character.Get();
    const PathController* path = PathController::Instance();
    if (!m_initialized || !m_active || !body || !runner || !path) return;
    const float runnerSpeed = runner->currentSpeed();
    if (runnerSpeed > 0.0f && runner->velocity() != engine::Vec3::zero) {
        // Scaling by the speed ratio keeps the meeting point when the runner speeds up: at 20
        // instead of 10, a vehicle of speed 5 covers 0.2 in a step of 0.02 seconds.
        m_distance -= engine::Time::fixedDeltaTime() * m_speed * (runnerSpeed / m_charInitialSpeed);
    }
    // The body keeps its rotation while the path runs straight.
    const engine::Vector3 direction = path->GetDirection(m_distance);
    if (direction != engine::Vec3::zero && direction != m_facing) {
        m_facing = direction;
        body->MoveRotation(engine::Quat::LookRotation(-direction, engine::Vec3::up));
    }
    // Overflow is allowed because the starting distance can lie beyond the last street; the point
    // is then on its straight extension.
    body->MovePosition(path->GetPosition(m_distance, m_targetX, true, false) + engine::Vec3::up * m_targetY);
}
