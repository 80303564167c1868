#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace engine {
class Animation;
class AudioClip;
}  // namespace engine

// The comic before a run: the full one the first time a save plays it, the short one later.
// When it has played, the mode's game scene is loaded as the only scene, the "Exit" clip plays
// and the mode's in-run screen replaces the intro. A touch before the scene is loaded runs the
// comic faster. The sequence's clips are played from here, not automatically.
class GUIIntroIngame : public UI::GUIBase {
    ENGINE_COMPONENT(GUIIntroIngame)
public:
    static void Describe(engine::TypeBuilder<GUIIntroIngame>& type);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnCancel() override {}

    void OnScreenPointerDown();
    void PlaySoundOpenInterface();
    void PlaySoundFastOpenInterface();
    void PlaySoundCloseInterface();
    void PlaySoundBackpack();

    bool ingame() const { return m_ingame; }

private:
    void EndStep();
    engine::Routine LoadGameScene();

    engine::Ref<engine::Animation> m_sequence;
    bool m_playing = false;
    float m_delayAfterComicFinish = 3.0f;
    float m_skipTimeScale = 4.0f;
    engine::Ref<engine::AudioClip> m_intefaceOpenAudio;
    engine::Ref<engine::AudioClip> m_intefaceFastOpenAudio;
    engine::Ref<engine::AudioClip> m_intefaceCloseAudio;
    engine::Ref<engine::AudioClip> m_intefaceBackpackloseAudio;
    bool m_ingame = false;
};
