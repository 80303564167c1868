/*
 * Drives the monkey's chase in two phases timed by m_FallowTimer: it closes in and keeps near the
 * runner, then slows until the gap is wide enough to leave. Each Update measures the gap, sets the
 * speed in Pace, queues copies of the runner's moves and performs those that are due on
 * m_MonkeyTimer. FixedUpdate lifts the jump and crouch locks that Perform sets, so one move of the
 * runner is copied once. Both a finished chase and a hard crash end in Leave, which notifies the
 * handlers and deactivates the object.
 */
#include "run/kinematics/monkey_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"

using engine::Vector3;

void MonkeyController::Describe(engine::TypeBuilder<MonkeyController>& type) {
    type.Field("m_Animator", &MonkeyController::m_Animator)
        .Field("m_Motor", &MonkeyController::m_Motor)
        .Field("m_MinDistance", &MonkeyController::m_MinDistance)
        .Field("m_MaxDistance", &MonkeyController::m_MaxDistance)
        .Field("m_FallowTime", &MonkeyController::m_FallowTime)
        .Field("m_DelayCopyMove", &MonkeyController::m_DelayCopyMove);
}

void MonkeyController::Start() {
    Messenger::AddListener(TovoEvent::GameStateEvents::Lose, Callback<>::Bind<&MonkeyController::OnLose>(this));
}

void MonkeyController::OnDestroy() {
    Messenger::RemoveListener(TovoEvent::GameStateEvents::Lose, Callback<>::Bind<&MonkeyController::OnLose>(this));
}

void MonkeyController::RemoveOnFallowCompleted(const Callback<>& handler) {
    // Takes off one entry, the latest that matches. An unknown handler changes nothing.
    if (const auto index = m_onFallowCompleted.FindLast(handler)) m_onFallowCompleted.RemoveAt(*index);
}

void MonkeyController::FallowTarget() {
    if (!m_FallowTarget) StartChase();
    m_FallowTimer = 0.0f;
}

void MonkeyController::StartChase() {
    ZorvikCharacter* runner = Runner();
    KinematicRigidbodyCharacterMotor* motor = m_Motor.Get();
    // Returning before the flag is set leaves the monkey not chasing, so the next FallowTarget
    // tries the whole start again.
    if (!runner || !runner->motor() || !motor) return;
    m_FallowTarget = true;
    // The monkey enters at the far end of its range: with the runner at 100 and a maximum distance
    // of 6 it starts at 94. This must come before the path lookup, which reads the distance back
    // from the motor.
    motor->SetCurrentDistance(runner->currentDistance() - m_MaxDistance);
    motor->SetCurrentSpeed(runner->currentSpeed());
    if (const PathController* path = PathController::Instance()) {
        Vector3 position = path->GetPosition(motor->currentDistance(), runner->motor()->targetLane(), true, false);
        // The height comes from the runner, not from the path point.
        position.y = runner->transform().position().y;
        transform().SetPosition(position);
    }
    Vector3 velocity = motor->velocity();
    // Vertical speed left from an earlier run is cleared so that the chase doesn't begin with a
    // fall or a jump.
    velocity.y = 0.0f;
    motor->SetVelocity(velocity);
    motor->StartMovement();
    if (engine::Animator* rig = m_Animator.Get()) rig->SetBool(kIsRun, true);
}

void MonkeyController::NotFallowTarget() {
    // Copies left in the queue would be overdue in the next chase and all fire at once.
    m_Actions.clear();
    if (KinematicRigidbodyCharacterMotor* motor = m_Motor.Get()) motor->StopMovement();
    if (engine::Animator* rig = m_Animator.Get()) rig->SetBool(kIsRun, false);
}

void MonkeyController::ForceTargetPosition() {
    NotFallowTarget();
    if (const ZorvikCharacter* runner = Runner()) {
        transform().SetPositionAndRotation(runner->transform().position(), runner->transform().rotation());
    }
}

void MonkeyController::AddAction(MonkeyMovement movement, float dataExtra) {
    // QueueCopies asks again every frame while the runner's state differs, so without this check
    // one lane change would queue many copies. The first entry keeps its due time: queued at 10.0
    // with a delay of 0.2, it is due at 10.2.
    const bool pending = std::any_of(m_Actions.begin(), m_Actions.end(),
                                     [movement](const MonkeyAction& queued) { return queued.action == movement; });
    if (!pending) m_Actions.push_back({m_MonkeyTimer + m_DelayCopyMove, movement, dataExtra});
}

ZorvikCharacter* MonkeyController::Runner() {
    if (!m_TovoCharacter) {
        const GameRules* rules = GameRules::current();
        m_TovoCharacter = rules ? rules->character() : nullptr;
    }
    return m_TovoCharacter.Get();
}

void MonkeyController::Update() {
    // Fills m_TovoCharacter when it is empty. Pace, QueueCopies, FixedUpdate and OnLose read that
    // member directly and don't look the runner up themselves.
    Runner();
    const float deltaTime = engine::Time::deltaTime();
    // This clock runs outside a chase too, while m_FallowTimer below advances just during one.
    m_MonkeyTimer += deltaTime;
    const ZorvikCharacter* runner = m_TovoCharacter.Get();
    if (!m_FallowTarget || !runner || !m_Motor) return;
    const float gap = runner->currentDistance() - m_Motor->currentDistance();
    m_FallowTimer += deltaTime;
    // On false the monkey has already left and its queue is empty, so nothing more is done this
    // frame.
    if (!Pace(gap)) return;
    QueueCopies();
    PerformDueActions();
}

bool MonkeyController::Pace(float gap) {
    const float runnerSpeed = m_TovoCharacter->currentSpeed();
    if (m_FallowTimer < m_FallowTime) {
        // At a runner speed of 10 the monkey runs at 15 and closes a gap of 6 to 2 in 0.8 seconds,
        // then matches the runner.
        m_Motor->SetCurrentSpeed(gap > m_MinDistance ? runnerSpeed * kCatchUpFactor : runnerSpeed);
        return true;
    }
    // With the chase time over it runs at half speed, so the gap grows while the runner moves. At
    // 10 against 5, a gap of 2 reaches 6 after 0.8 seconds, and the monkey leaves.
    if (gap < m_MaxDistance) {
        m_Motor->SetCurrentSpeed(runnerSpeed * kFallBackFactor);
        return true;
    }
    Leave();
    return false;
}

void MonkeyController::QueueCopies() {
    const ZorvikCharacter* runner = m_TovoCharacter.Get();
    const KinematicRigidbodyCharacterMotor* runnerMotor = runner->motor();
    if (m_Motor->targetLane() > runnerMotor->targetLane()) AddAction(MonkeyMovement::MoveLeft, 0.0f);
    if (m_Motor->targetLane() < runnerMotor->targetLane()) AddAction(MonkeyMovement::MoveRight, 0.0f);
    // The runner's vertical speed is taken when the copy is queued, not when it is performed,
    // since it will have changed by then.
    if (m_Motor->allowJump() && runnerMotor->isJump()) AddAction(MonkeyMovement::Jump, runner->velocity().y);
    if (m_Motor->allowCrouch() && runner->isCrouching()) AddAction(MonkeyMovement::Crouch, 0.0f);
}

void MonkeyController::PerformDueActions() {
    // Compacts the queue in place and keeps its order; kept never passes i, so no unread entry is
    // overwritten. At clock 10.3 with entries due at 10.2 and 10.5, the first is performed and the
    // second moves to slot 0.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        const MonkeyAction action = m_Actions[i];
        if (action.time <= m_MonkeyTimer) {
            Perform(action);
        } else {
            m_Actions[kept++] = action;
        }
    }
    m_Actions.resize(kept);
}

void MonkeyController::Perform(const MonkeyAction& action) {
    engine::Animator* rig = m_Animator.Get();
    switch (action.action) {
        case MonkeyMovement::Jump:
            m_Motor->Jump(action.dataExtra);
            // The lock stops QueueCopies from queuing the same jump again while the runner is
            // still in the air. FixedUpdate lifts it and lowers the animator's jump flag once the
            // runner's jump is over.
            m_Motor->SetAllowJump(false);
            if (rig) rig->SetBool(kJump, true);
            break;
        case MonkeyMovement::MoveLeft:
            m_Motor->MoveLeft();
            if (rig) rig->SetTrigger(kMoveLeft);
            break;
        case MonkeyMovement::MoveRight:
            m_Motor->MoveRight();
            if (rig) rig->SetTrigger(kMoveRight);
            break;
        case MonkeyMovement::Crouch:
            m_Motor->Crouch();
            if (rig) rig->SetTrigger(kCrouch);
            m_Motor->SetAllowCrouch(false);
            break;
    }
}

void MonkeyController::FixedUpdate() {
    const ZorvikCharacter* runner = m_TovoCharacter.Get();
    KinematicRigidbodyCharacterMotor* motor = m_Motor.Get();
    if (!runner || !runner->motor() || !motor) return;
    if (!motor->allowJump() && !runner->motor()->isJump()) {
        engine::Animator* rig = m_Animator.Get();
        if (rig && rig->GetBool(kJump)) rig->SetBool(kJump, false);
        motor->SetAllowJump(true);
    }
    if (!motor->allowCrouch() && !runner->isCrouching()) motor->SetAllowCrouch(true);
}

void MonkeyController::OnLose() {
    const ZorvikCharacter* runner = m_TovoCharacter.Get();
    ZK::CharacterArmature* armature = runner ? runner->armature() : nullptr;
    engine::Animator* rig = armature ? armature->animator() : nullptr;
    // Forward crash values are compared as signed numbers: -4 sends the monkey away, while -3 and
    // -1 let it go on. With no runner or rig to read, nothing happens.
    if (!rig || rig->GetFloat(kForwardCrash) >= kHardCrash) return;
    m_FallowTimer = m_FallowTime;
    Leave();
}

// The flag is cleared and the motor stopped before the handlers run, so they see a chase that has
// ended. Deactivation comes last, so a chase started from inside a handler would still end up on
// an inactive object.
void MonkeyController::Leave() {
    m_FallowTarget = false;
    NotFallowTarget();
    Complete();
    // Out of the game until the next chase or cut-scene: a stopped monkey left behind would
    // stand on streets the spawner takes away and fall without end.
    gameObject().SetActive(false);
}

void MonkeyController::Complete() {
    // A handler may unsubscribe itself: call a copy of the chain.
    const HandlerChain<> handlers = m_onFallowCompleted;
    handlers.Invoke();
}

void MonkeyController::OnCollisionEnter(const engine::Collision& collision) {
    KinematicRigidbodyCharacterMotor* motor = m_Motor.Get();
    if (!motor) return;
    if (const PathController* path = PathController::Instance()) {
        // The monkey is turned along the path first because the contact normals below are
        // converted into its own frame. A zero direction has no rotation and is skipped.
        const Vector3 direction = path->GetDirection(motor->currentDistance());
        if (engine::Magnitude(direction) > 0.0f) transform().SetRotation(engine::Quat::LookRotation(direction));
    }
    engine::Physics& physics = gameObject().world().physics();
    const engine::CapsuleCollider* capsule = motor->collider();
    for (const engine::ContactPoint& contact : collision.contacts) {
        const engine::Collider* other = contact.otherCollider.Get();
        if (!capsule || !other) continue;
        const Vector3 n = transform().InverseTransformDirection(contact.normal);
        // Keeps the ground solid: a floor normal has y near 1 and fails the first test, while a
        // wall with y at 0.1 passes. The negative dot product limits this to surfaces the velocity
        // points into.
        if (std::abs(n.y) < kMaxContactNormalY && engine::Dot(n, motor->velocity()) < 0.0f) {
            // The pair stays ignored afterwards, as nothing in this class turns the collision back
            // on.
            physics.IgnoreCollision(*capsule, *other);
        }
    }
}
