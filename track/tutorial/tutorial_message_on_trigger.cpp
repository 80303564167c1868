#include "track/tutorial/tutorial_message_on_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "track/track_texts.h"

void TutorialMessageOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (m_spoken || !other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    m_spoken = true;
    // The removal is asked first: an id of another payload type fails once, not at every entry.
    gameObject().world().Destroy(this);
    Messenger::Broadcast<TutorialPhase>(m_eventId, m_tutorialPhase);
}

void TutorialMessageOnTrigger::Describe(engine::TypeBuilder<TutorialMessageOnTrigger>& type) {
    type.Field("m_eventId", &TutorialMessageOnTrigger::m_eventId)
        .Field("m_tutorialPhase", &TutorialMessageOnTrigger::m_tutorialPhase);
}
