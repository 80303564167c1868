#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// Plays one of its audio sources when a clip event calls "PlaySFX" with the source's index;
// an index out of range plays nothing.
class AnimationEventSFX : public engine::Component {
    ENGINE_COMPONENT(AnimationEventSFX)
public:
    static constexpr std::string_view kPlaySFX = "PlaySFX";

    static void Describe(engine::TypeBuilder<AnimationEventSFX>& type);
    void PlaySFX(int id);

    std::vector<engine::Ref<engine::AudioSource>> m_audios;
};
