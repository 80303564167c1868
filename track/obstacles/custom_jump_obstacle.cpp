/*
 * Turns jump requests made inside the trigger into an animated jump and switches the obstacle's
 * collider during it. Entering the trigger subscribes to jump attempts and front collisions; a
 * coroutine follows the animator state, then restores the runner and unsubscribes. A request made
 * while that coroutine runs goes into a flag shared by the world's obstacles, which the next one
 * reads when the player enters its trigger.
 */
#include "track/obstacles/custom_jump_obstacle.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/service_registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/track_texts.h"

namespace {
// How long a jump asked for during a custom jump is carried.
constexpr double kCarryJumpSeconds = 0.5;
// Fractions of the jump state's length: the collider is handled from the first, on from the second.
constexpr float kColliderHandledFrom = 0.13f;
constexpr float kColliderOnFrom = 0.85f;
}  // namespace

void CustomJumpObstacle::Describe(engine::TypeBuilder<CustomJumpObstacle>& type) {
    type.Field("col", &CustomJumpObstacle::col);
}

CustomJumpObstacle::SharedJump& CustomJumpObstacle::shared() const {
    return gameObject().world().services().Get<SharedJump>();
}

bool CustomJumpObstacle::carriedJump() const { return shared().jump; }

void CustomJumpObstacle::Start() {
    const GameRules* rules = GameRules::current();
    m_character = rules ? rules->character() : nullptr;
}

// The message callbacks are bound to this object and must not outlive it.
void CustomJumpObstacle::OnDestroy() { Subscribe(false); }

void CustomJumpObstacle::Subscribe(const bool add) {
    // Makes repeated calls harmless: entering twice registers once, and the several paths that
    // unsubscribe can overlap.
    if (m_listening == add) return;
    m_listening = add;
    Messenger::SetListening(add, TovoEvent::CollisionEvents::Front,
                            Callback<engine::Collision>::Bind<&CustomJumpObstacle::OnCharacterFrontCollision>(this));
    Messenger::SetListening(add, TovoEvent::CharacterEvents::AttemptToJump,
                            Callback<>::Bind<&CustomJumpObstacle::OnCharacterJumpAttempt>(this));
}

void CustomJumpObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    Subscribe(true);
    // The flag is read only on entry; once the pending routine has started, the flag expiring does
    // not stop it.
    if (shared().jump) StartCoroutine(PendingJumpRoutine());
}

void CustomJumpObstacle::OnTriggerExit(engine::Collider& other) {
    // Leaving during a custom jump keeps the subscription, so a further request can still be
    // carried. The jump routine unsubscribes when it ends.
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag) || customJumpRunning()) return;
    Subscribe(false);
}

void CustomJumpObstacle::OnCharacterJumpAttempt() {
    if (customJumpRunning()) {
        shared().jump = true;
        StartCoroutine(ForgetJumpRoutine());
        return;
    }
    // A request handled here uses up the carried one, so it cannot start another jump at the next
    // obstacle.
    shared().jump = false;
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    ZK::CharacterArmature* rig = runner->armature();
    KinematicRigidbodyCharacterMotor* motor = runner->motor();
    if (runner->currentLane() == 0.0f && rig && rig->groundState() == 1.0f && motor) {
        // Blocks the motor's own jump while the rig plays the custom one; CustomJumpRoutine lifts
        // both settings.
        motor->SetBlockJump(true);
        rig->SetCustomJump(true);
    }
    m_CustomJumpRoutine = StartCoroutine(CustomJumpRoutine());
}

void CustomJumpObstacle::OnCharacterFrontCollision(const engine::Collision& /*contact*/) {
    // A crash gives the runner its normal jump back without waiting for the animation to end.
    if (const ZorvikCharacter* runner = m_character.Get(); runner && runner->motor()) runner->motor()->SetBlockJump(false);
    Subscribe(false);
}

bool CustomJumpObstacle::InJumpState() const {
    ZorvikCharacter* runner = m_character.Get();
    engine::Animator* animator = runner && runner->armature() ? runner->armature()->animator() : nullptr;
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(TrackTexts::kCustomJumpState);
}

engine::Routine CustomJumpObstacle::CustomJumpRoutine() {
    // Waits at least one frame, because the animator does not enter the jump state at the moment
    // of the request.
    do {
        co_await engine::WaitForEndOfFrame();
    } while (!InJumpState());
    while (InJumpState()) {
        // The chain of pointers can be followed unchecked because InJumpState has just tested each
        // of them, with no suspension in between.
        const engine::AnimatorStateInfo state = m_character->armature()->animator()->GetCurrentAnimatorStateInfo(0);
        engine::Collider* collider = col.Get();
        if (collider && state.normalizedTime > kColliderHandledFrom * state.length) {
            // For a state of length 1 the collider is left alone up to 0.13, off until 0.85 and on
            // after that.
            collider->SetEnabled(state.normalizedTime > kColliderOnFrom * state.length);
        }
        co_await engine::WaitForEndOfFrame();
    }
    // Fetched again because the runner may have gone during the waits, which also ends the loop
    // above.
    if (const ZorvikCharacter* runner = m_character.Get()) {
        if (runner->motor()) runner->motor()->SetBlockJump(false);
        if (runner->armature()) runner->armature()->SetCustomJump(false);
    }
    Subscribe(false);
}

engine::Routine CustomJumpObstacle::PendingJumpRoutine() {
    do {
        // Lets the jump still playing from the previous obstacle finish, so the carried request
        // starts a new one instead of falling into the old state.
        co_await engine::WaitForEndOfFrame();
    } while (InJumpState());
    // Goes through the normal request path, which clears the shared flag and checks lane and
    // ground anew.
    OnCharacterJumpAttempt();
}

engine::Routine CustomJumpObstacle::ForgetJumpRoutine() {
    co_await engine::WaitForSeconds(kCarryJumpSeconds);
    // Without this expiry an old request would trigger a jump at an obstacle reached much later.
    shared().jump = false;
}
