#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// The horn of a vehicle, sounded and stopped by the vehicle's animation events.
class TovoSound : public engine::Component {
    ENGINE_COMPONENT(TovoSound)
public:
    static void Describe(engine::TypeBuilder<TovoSound>& type);

    // While the source is idle, a clip drawn uniformly from the horns plays on it; nothing
    // without horns.
    void PlayHorn();
    void StopHorn();

private:
    std::vector<engine::Ref<engine::AudioClip>> m_audioHorn;
    engine::Ref<engine::AudioSource> m_audioSource;
};
