#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"

// The horn of a vehicle, sounded and stopped by the vehicle's animation events or by bindings
// such as a trigger ahead of it.
class TovoSound : public engine::Component {
    ENGINE_COMPONENT(TovoSound)
public:
    static void Describe(engine::TypeBuilder<TovoSound>& type);

    // Seeds the horn's own draw, so that a horn never shifts the run's random stream.
    void Awake() override;
    // While the source is idle, a clip drawn uniformly from the horns plays on it; nothing
    // without horns.
    void PlayHorn();
    void StopHorn();

private:
    engine::RandomGenerator m_draw;
    std::vector<engine::Ref<engine::AudioClip>> m_audioHorn;
    engine::Ref<engine::AudioSource> m_audioSource;
};
