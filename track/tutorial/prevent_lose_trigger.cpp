/*
 * Guards one runner at a time between entry and exit. Entry stores the runner and subscribes to
 * hits and boards; a front hit puts a reversing link into the runner's speed chain, and exit or
 * destruction unsubscribes and takes that link out again. The stored runner doubles as the sign
 * that someone is inside, and m_added records whether the link is in the chain.
 */
#include "track/tutorial/prevent_lose_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"
#include "track/track_texts.h"

void PreventLoseTrigger::Destroy() { gameObject().world().Destroy(&gameObject()); }

void PreventLoseTrigger::OnTriggerEnter(engine::Collider& other) {
    // Each further collider of a runner already inside changes nothing; a runner refused for
    // a missing motor has no speed chain to protect.
    ZorvikCharacter* runner = other.gameObject().GetComponentInParent<ZorvikCharacter>();
    if (!runner || !runner->motor() || m_character) return;
    // Stored before subscribing, because the handlers do nothing while no runner is set.
    m_character = runner;
    ListenToBoards(true);
    ListenToHits(true);
}

void PreventLoseTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    ListenToHits(false);
    ListenToBoards(false);
    // Has to come before the runner is cleared, since the link is removed through m_character.
    RemoveReversal();
    m_character = nullptr;
}

void PreventLoseTrigger::OnDestroy() {
    ListenToHits(false);
    ListenToBoards(false);
    RemoveReversal();
}

void PreventLoseTrigger::OnBoardEquipped() {
    // Only the hit handlers go; a reversal already in the chain stays until the runner leaves or
    // the trigger is destroyed.
    if (m_character) ListenToHits(false);
}

void PreventLoseTrigger::OnBoardOver() {
    if (m_character) ListenToHits(false);
}

void PreventLoseTrigger::OnCharacterFrontCollision(const engine::Collision& /*collision*/) {
    ZorvikCharacter* runner = m_character.Get();
    // A second link would cancel the first: a speed of 8 would become -8 and then 8 again, sending
    // the runner forward into the obstacle.
    if (m_added || !runner) return;
    runner->AddSpeedGetter(Reversal());
    m_added = true;
}

void PreventLoseTrigger::OnCharacterSideCollision(const engine::Collision& collision) {
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    // Only the sign of the sideways velocity counts: 2.5 gives 1, -0.5 gives -1, and exactly 0
    // counts as 1.
    runner->Crash(0.0f, collision.relativeVelocity.x >= 0.0f ? 1.0f : -1.0f);
    runner->MoveToLastLane();
}

void PreventLoseTrigger::RemoveReversal() {
    if (!m_added) return;
    // When the runner no longer exists there is no chain to clean up, but the flag is still
    // cleared below.
    if (ZorvikCharacter* runner = m_character.Get()) runner->RemoveSpeedGetter(Reversal());
    m_added = false;
}

SpeedMultiplierEntry PreventLoseTrigger::Reversal() {
    // Built anew for adding and for removing, from the same method and object both times, so no
    // entry has to be stored.
    return SpeedMultiplierEntry::Bind<&PreventLoseTrigger::GetSpeedMultiplier>(this);
}

void PreventLoseTrigger::ListenToHits(const bool add) {
    using Collisions = TovoEvent::CollisionEvents;
    Messenger::SetListening(add, Collisions::Front, Callback<engine::Collision>::Bind<&PreventLoseTrigger::OnCharacterFrontCollision>(this));
    Messenger::SetListening(add, Collisions::Side, Callback<engine::Collision>::Bind<&PreventLoseTrigger::OnCharacterSideCollision>(this));
}

void PreventLoseTrigger::ListenToBoards(const bool add) {
    using PowerUps = TovoEvent::PowerUpEvents;
    Messenger::SetListening(add, PowerUps::BoardEquipped, Callback<>::Bind<&PreventLoseTrigger::OnBoardEquipped>(this));
    // Both kinds of board share one handler, so either of them ends the protection against hits.
    Messenger::SetListening(add, PowerUps::SuperBoardEquipped, Callback<>::Bind<&PreventLoseTrigger::OnBoardEquipped>(this));
    Messenger::SetListening(add, PowerUps::BoardOver, Callback<>::Bind<&PreventLoseTrigger::OnBoardOver>(this));
}

void PreventLoseTrigger::Describe(engine::TypeBuilder<PreventLoseTrigger>& type) {
    type.Method("Destroy", &PreventLoseTrigger::Destroy)
        .Method("OnBoardEquipped", &PreventLoseTrigger::OnBoardEquipped)
        .Method("OnBoardOver", &PreventLoseTrigger::OnBoardOver);
}
