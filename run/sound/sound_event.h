#pragma once

#include "engine/core/type_registry.h"
#include "run/sound/collectable_sound_event.h"

class Collectable;

// Plays its clip whenever its event, whose payload is one collectable, is broadcast.
class SoundEvent : public CollectableSoundEvent {
    ENGINE_COMPONENT(SoundEvent)
public:
    static void Describe(engine::TypeBuilder<SoundEvent>& type);

    void Play(Collectable* collectable);
    using CollectableSoundEvent::Play;

protected:
    // An event of another payload is refused by the dispatcher here, at subscription.
    void SubscriberEvent() override;
    void DesubscriberEvent() override;

private:
    bool m_subscribed = false;
};
