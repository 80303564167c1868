#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/sound/sound_character.h"

// The step sound of the boots prop: each step of the runner plays it in place of the runner's
// own footstep; the prop's editor-bound events mute and unmute it.
class Boots : public engine::Component {
    ENGINE_COMPONENT(Boots)
public:
    static void Describe(engine::TypeBuilder<Boots>& type);

    void PlayStep() const;
    void OnEnableObj();
    void OnDisableObj();

    // Takes over the footsteps of the runner's sounds found below the prop's root, and gives
    // them back.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<ZK2::Sound::SoundCharacter> m_SoundCharacter;
};
