/*
 * Each frame Update turns the follower to its target and hands the motor a velocity made from the
 * offset to that target, the fall velocity and the speed factor. FixedUpdate builds the fall
 * velocity in m_gravity, and a coroutine moves m_speed, so the three meet in Update. Messenger
 * events supply the target and start the intro animation, then end it with MoveAway as the
 * callback. Without a target or a motor Update does nothing, which is how Halt stops the pursuit.
 */
#include "run/kinematics/enemy_follower_ai.h"

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/runner/character_motor.h"
#include "run/runner/zorvik_character.h"

using engine::Vector3;

namespace {
constexpr float kMinFacing = 1e-5f;
}

void EnemyFollowerAI::Describe(engine::TypeBuilder<EnemyFollowerAI>& type) {
    type.Field("m_motor", &EnemyFollowerAI::m_motor)
        .Field("m_armature", &EnemyFollowerAI::m_armature)
        .Field("m_speed", &EnemyFollowerAI::m_speed)
        .Field("m_nearSpeed", &EnemyFollowerAI::m_nearSpeed)
        .Field("m_farSpeed", &EnemyFollowerAI::m_farSpeed)
        .Field("m_target", &EnemyFollowerAI::m_target);
}

void EnemyFollowerAI::Awake() { Subscribe(true); }

void EnemyFollowerAI::OnDisable() { Subscribe(false); }

// Adding and removing go through the same two bindings, so what Awake registers is what OnDisable
// takes off.
void EnemyFollowerAI::Subscribe(bool add) {
    using GameState = TovoEvent::GameStateEvents;
    const auto mainInitialized = Callback<>::Bind<&EnemyFollowerAI::OnMainInitialized>(this);
    const auto gameStart = Callback<>::Bind<&EnemyFollowerAI::OnGameStart>(this);
    Messenger::SetListening(add, GameState::MainInitialized, mainInitialized);
    Messenger::SetListening(add, GameState::GameStart, gameStart);
}

void EnemyFollowerAI::OnMainInitialized() {
    if (const ZorvikCharacter* runner = gameObject().world().FindObjectOfType<ZorvikCharacter>()) {
        m_target = &runner->gameObject();
    }
    if (ZK::CharacterArmature* rig = m_armature.Get()) rig->BeginIntroAnimation();
}

void EnemyFollowerAI::OnGameStart() {
    ZK::CharacterArmature* rig = m_armature.Get();
    if (!rig) return;
    rig->EndIntroAnimation(Callback<>::Bind<&EnemyFollowerAI::MoveAway>(this));
}

void EnemyFollowerAI::GlideSpeed(float goal) {
    ExtensionMethods::StartCoroutineSafe(*this, m_speedGlide, SpeedGlide(goal, kSpeedGlideTime));
}

engine::Routine EnemyFollowerAI::SpeedGlide(float goal, float duration) {
    // Starting from the current factor lets a glide that replaces another go on without a jump.
    // From 8 to 1 over one second, the factor is 4.5 at half time.
    const float from = m_speed;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        m_speed = engine::Mathf::Lerp(from, goal, elapsed / duration);
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The last step in the loop stops short of the goal, so it is set exactly here. A duration of
    // zero skips the loop, and with it the division, and lands here at once.
    m_speed = goal;
}

void EnemyFollowerAI::Halt() {
    // The motor is zeroed by hand because Update returns early once the target is gone and would
    // send no further velocity.
    if (CharacterMotor* motor = m_motor.Get()) motor->Move(engine::Vec3::zero);
    m_target = nullptr;
}

void EnemyFollowerAI::Crash(float /*forwardImpact*/, int animationType) {
    if (ZK::CharacterArmature* rig = m_armature.Get()) rig->SetAnimationId(animationType);
    Halt();
}

void EnemyFollowerAI::Move(const Vector3& localMovementVelocity) {
    if (CharacterMotor* motor = m_motor.Get()) motor->Move(localMovementVelocity);
}

std::vector<engine::Collider*> EnemyFollowerAI::SearchTarget(float radius, int mask) const {
    std::vector<engine::Collider*> found;
    gameObject().world().physics().OverlapSphere(transform().position(), radius, found, mask,
                                                 engine::QueryTriggerInteraction::Ignore);
    return found;
}

void EnemyFollowerAI::Update() {
    const engine::GameObject* target = m_target.Get();
    CharacterMotor* motor = m_motor.Get();
    if (!target || !motor) return;
    const Vector3 toTarget = target->transform().position() - transform().position();
    const Vector3 flat(toTarget.x, 0.0f, toTarget.z);
    // The height difference is dropped so the body stays upright. The limit is on the squared
    // length, so offsets under about 0.003 units keep the old rotation instead of giving
    // LookRotation a near-zero direction.
    if (engine::SqrMagnitude(flat) > kMinFacing) transform().SetRotation(engine::Quat::LookRotation(flat));
    // The offset is not normalised, so pace grows with distance: 2 units away at factor 8 asks for
    // 16 units per second, and 1 unit away for 8.
    motor->Move(transform().InverseTransformDirection((toTarget + m_gravity) * m_speed));
    if (ZK::CharacterArmature* rig = m_armature.Get()) {
        rig->SetMovementLocalVelocity(motor->localMovementVelocity());
        rig->SetGroundState(motor->treadWeight());
    }
}

void EnemyFollowerAI::FixedUpdate() {
    const CharacterMotor* motor = m_motor.Get();
    if (!motor) return;
    const engine::Physics& physics = gameObject().world().physics();
    const engine::GameObject* target = m_target.Get();
    // A positive dot product with the reversed gravity means the target is higher than the
    // follower. Fall velocity is then dropped, so it doesn't work against the climb.
    const bool targetAbove =
        target && engine::Dot(target->transform().position() - transform().position(), -physics.gravity()) > 0.0f;
    if (motor->isGrounded() || targetAbove) {
        m_gravity = engine::Vec3::zero;
        return;
    }
    m_gravity += physics.gravity() * engine::Time::fixedDeltaTime();
}
