/*
 * Plays an intro clip, loads the game scene behind it, then plays an exit clip and gives way to
 * the in-game interface. Update detects the end of each clip and calls EndStep, which uses
 * m_ingame to tell the two apart: false starts LoadGameScene, true replaces the screen. Taps
 * change the global time scale, which is set back to 1 once the scene is loaded.
 */
#include "screens/tutorial/gui_intro_ingame.h"

#include <memory>
#include <string_view>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/async_operation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/common/screen_calls.h"
#include "screens/tutorial/tutorial_texts.h"

namespace {

// Fade-in of the in-game music once the intro is gone.
constexpr float kInGameMusicFade = 0.5f;

void PlayOnce(const engine::Ref<engine::AudioClip>& clip) {
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayOneShot(clip.Get());
}

}  // namespace

void GUIIntroIngame::Describe(engine::TypeBuilder<GUIIntroIngame>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_sequence", &GUIIntroIngame::m_sequence)
        .Field("m_delayAfterComicFinish", &GUIIntroIngame::m_delayAfterComicFinish)
        .Field("m_skipTimeScale", &GUIIntroIngame::m_skipTimeScale)
        .Field("m_intefaceOpenAudio", &GUIIntroIngame::m_intefaceOpenAudio)
        .Field("m_intefaceFastOpenAudio", &GUIIntroIngame::m_intefaceFastOpenAudio)
        .Field("m_intefaceCloseAudio", &GUIIntroIngame::m_intefaceCloseAudio)
        .Field("m_intefaceBackpackloseAudio", &GUIIntroIngame::m_intefaceBackpackloseAudio)
        .Method("OnScreenPointerDown", &GUIIntroIngame::OnScreenPointerDown)
        .Method("PlaySoundOpenInterface", &GUIIntroIngame::PlaySoundOpenInterface)
        .Method("PlaySoundFastOpenInterface", &GUIIntroIngame::PlaySoundFastOpenInterface)
        .Method("PlaySoundCloseInterface", &GUIIntroIngame::PlaySoundCloseInterface)
        .Method("PlaySoundBackpack", &GUIIntroIngame::PlaySoundBackpack);
}

void GUIIntroIngame::OnEnable() {
    engine::Time::SetTimeScale(1.0f);
    std::string_view clipName = TutorialTexts::kSequentialIntro;
    // The key's presence alone marks the long intro as seen. The first time it is absent, so it is
    // written and the sequential clip plays; from then on the fast one does.
    if (FilePlayerPrefs::HasKey(TutorialTexts::kEndlessIntroKey)) {
        clipName = TutorialTexts::kFastIntro;
    } else {
        FilePlayerPrefs::SetInt(TutorialTexts::kEndlessIntroKey, 1);
    }
    engine::Animation* const sequence = m_sequence.Get();
    if (!sequence) return;
    sequence->Play(clipName);
    const engine::AnimationClip* const clip = sequence->GetClip(clipName);
    // Passes on the length of the chosen clip, or 0 when the sequence has no clip of that name.
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->StopMainMenu(clip ? clip->length() : 0.0f);
}

void GUIIntroIngame::Update() {
    const engine::Animation* const sequence = m_sequence.Get();
    const bool playing = sequence && sequence->isPlaying();
    // m_playing holds the previous frame's state, so EndStep runs once per clip, in the frame
    // where playing turns to stopped, and not while the sequence stays idle.
    if (m_playing && !playing) EndStep();
    m_playing = playing;
}

void GUIIntroIngame::EndStep() {
    if (!m_ingame) {
        StartCoroutine(LoadGameScene());
        return;
    }
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    switch (Configuration::currentGameMode()) {
        case GameMode::Mission: manager->ReplaceUI(UI::ConstGUI::ingameMissions); break;
        case GameMode::Endless: manager->ReplaceUI(UI::ConstGUI::ingameEndless); break;
        // Any other mode leaves this screen in place.
        default: break;
    }
}

// The screen must live through the Single-mode load, because the steps after it still use its
// members. A null operation skips the wait.
engine::Routine GUIIntroIngame::LoadGameScene() {
    if (m_delayAfterComicFinish > 0.0f) co_await engine::WaitForSeconds(m_delayAfterComicFinish);
    const std::shared_ptr<engine::AsyncOperation> load = gameObject().world().LoadSceneAsync(
        ScreenCalls::GameSceneName(Configuration::currentGameMode()), engine::LoadSceneMode::Single);
    while (load && !load->isDone()) co_await engine::WaitForNextFrame();
    // Set before the exit clip starts, so that its end leads EndStep to the interface and not to a
    // second load.
    m_ingame = true;
    engine::Time::SetTimeScale(1.0f);
    if (engine::Animation* const sequence = m_sequence.Get()) sequence->Play(TutorialTexts::kExit);
}

// Speeds up the intro only. After the load a tap is ignored, so the faster time scale cannot carry
// over into the game.
void GUIIntroIngame::OnScreenPointerDown() {
    if (!m_ingame) engine::Time::SetTimeScale(m_skipTimeScale);
}

// In-game music starts when the screen is destroyed, whatever way it was closed.
void GUIIntroIngame::OnDestroy() {
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayInGame(kInGameMusicFade);
}

void GUIIntroIngame::PlaySoundOpenInterface() { PlayOnce(m_intefaceOpenAudio); }
void GUIIntroIngame::PlaySoundFastOpenInterface() { PlayOnce(m_intefaceFastOpenAudio); }
void GUIIntroIngame::PlaySoundCloseInterface() { PlayOnce(m_intefaceCloseAudio); }
void GUIIntroIngame::PlaySoundBackpack() { PlayOnce(m_intefaceBackpackloseAudio); }
