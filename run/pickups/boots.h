#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// The step sound of the boots prop: each step of the runner plays it; the prop's editor-bound
// events mute and unmute it.
class Boots : public engine::Component {
    ENGINE_COMPONENT(Boots)
public:
    static void Describe(engine::TypeBuilder<Boots>& type);

    void PlayStep() const;
    void OnEnableObj();
    void OnDisableObj();

private:
    engine::Ref<engine::AudioSource> m_AudioSource;
};
