/*
 * Connects the base's Play to a messenger event carrying a collectable; the payload itself is
 * ignored.
 */
#include "run/sound/sound_event.h"

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"

namespace {

// The cast picks the overload with the payload. Adding and removing both build the callback here,
// so they name the same handler.
Callback<Collectable*> Handler(SoundEvent* sound) {
    return Callback<Collectable*>::Bind<static_cast<void (SoundEvent::*)(Collectable*)>(&SoundEvent::Play)>(sound);
}

}  // namespace

void SoundEvent::Describe(engine::TypeBuilder<SoundEvent>& type) { type.Base<CollectableSoundEvent>(); }

void SoundEvent::Play(Collectable*) { CollectableSoundEvent::Play(); }

void SoundEvent::SubscriberEvent() {
    Messenger::AddListener(eventID(), Handler(this));
    m_subscribed = true;
}

void SoundEvent::DesubscriberEvent() {
    if (!m_subscribed) return;
    Messenger::RemoveListener(eventID(), Handler(this));
    m_subscribed = false;
}
