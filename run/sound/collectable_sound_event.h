#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// Plays a clip on the audio source of its own object when an event arrives; how it hears the
// event is up to the derived class.
class CollectableSoundEvent : public engine::Component {
    ENGINE_COMPONENT(CollectableSoundEvent)
public:
    static void Describe(engine::TypeBuilder<CollectableSoundEvent>& type);

    std::uint32_t eventID() const { return m_eventID; }

    // The clip once on the source; nothing without either.
    virtual void Play();

    void Start() override;
    void OnDestroy() override;

protected:
    virtual void SubscriberEvent() = 0;
    virtual void DesubscriberEvent() = 0;

private:
    engine::Ref<engine::AudioClip> m_audio;
    std::uint32_t m_eventID = 0;
    engine::Ref<engine::AudioSource> m_audioSource;
};
