/*
 * Announces the board phase when a collider with the player tag enters, and keeps one subscription
 * to the board event until such a collider leaves or the trigger is destroyed.
 */
#include "track/tutorial/board_tutorial_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/tutorial_phase.h"
#include "track/track_texts.h"

void BoardTutorialTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    // Subscribed before the announcement, so the handler is already in place when the phase
    // starts.
    Listen(true);
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseStarted, TutorialPhase::Board);
}

void BoardTutorialTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(TrackTexts::kPlayerTag)) Listen(false);
}

void BoardTutorialTrigger::Listen(const bool add) {
    // Makes repeated calls harmless: two entries followed by one exit add the handler once and
    // remove it once.
    if (add == m_listening) return;
    const auto handler = Callback<>::Bind<&BoardTutorialTrigger::OnBoardEquipped>(this);
    Messenger::SetListening(add, TovoEvent::PowerUpEvents::BoardEquipped, handler);
    m_listening = add;
}

void BoardTutorialTrigger::Describe(engine::TypeBuilder<BoardTutorialTrigger>& type) {
    type.Field("m_destroyTrigger", &BoardTutorialTrigger::m_destroyTrigger);
}
