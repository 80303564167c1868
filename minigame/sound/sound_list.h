#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

// Holds a jump and a selection clip for scene controls; its play calls sound nothing.
class SoundList : public engine::Component {
    ENGINE_COMPONENT_NAMED(SoundList, "Zorvik.MiniGame.SoundList")
public:
    static void Describe(engine::TypeBuilder<SoundList>& type) {
        type.Field("_jumpSound", &SoundList::m_jumpSound).Field("_selectionSound", &SoundList::m_selectionSound);
    }

    void PlayJump() const {}
    void PlaySelected() const {}

private:
    engine::Ref<engine::AudioClip> m_jumpSound;
    engine::Ref<engine::AudioClip> m_selectionSound;
};

}  // namespace Zorvik::MiniGame
