/*
 * Finds the audio source on its own object, then lets the derived class subscribe; an arriving
 * event ends in Play, and destruction unsubscribes.
 */
#include "run/sound/collectable_sound_event.h"

#include "engine/core/game_object.h"

void CollectableSoundEvent::Describe(engine::TypeBuilder<CollectableSoundEvent>& type) {
    type.Field("m_audio", &CollectableSoundEvent::m_audio).Field("m_eventID", &CollectableSoundEvent::m_eventID);
}

void CollectableSoundEvent::Start() {
    m_audioSource = gameObject().GetComponent<engine::AudioSource>();
    // Subscribed last, so the first event already finds the source.
    SubscriberEvent();
}

void CollectableSoundEvent::OnDestroy() { DesubscriberEvent(); }

void CollectableSoundEvent::Play() {
    engine::AudioSource* const source = m_audioSource.Get();
    if (source && m_audio.Get()) source->PlayOneShot(m_audio.Get());
}
