/*
 * Plays the minigame's music and effects through two audio sources, one for each kind. Music
 * requests pick a clip, put it on the music source and go through PlayMusic, which checks this
 * object's own music switch. Effects and interface sounds ask PrefsManager::GetSound at each call
 * instead, so they follow the main manager's current setting rather than m_sfxEnabled.
 */
#include "minigame/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/sound/sound_manager.h"
#include "minigame/minigame_texts.h"
#include "minigame/scene/prefs_manager.h"

namespace Zorvik::MiniGame {

namespace {
using Service = engine::SceneService<SoundManager>;
}  // namespace

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Field("_inGameMusic", &SoundManager::m_inGameMusic)
        .Field("_menuMusic", &SoundManager::m_menuMusic)
        .Field("_fallingClips", &SoundManager::m_fallingClips)
        .Field("_spawningClips", &SoundManager::m_spawningClips)
        .Field("_hitClips", &SoundManager::m_hitClips)
        .Field("_bombClips", &SoundManager::m_bombClips)
        .Field("_lightningClips", &SoundManager::m_lightningClips)
        .Field("_iceClips", &SoundManager::m_iceClips)
        .Field("_turningClips", &SoundManager::m_turningClips)
        .Field("_UISounds", &SoundManager::m_UISounds)
        .Field("musicSource", &SoundManager::m_musicSource)
        .Field("sfxSource", &SoundManager::m_sfxSource);
}

SoundManager* SoundManager::instance() { return Service::Find(); }

// Without a main manager both switches keep their initial false, so PlayMusic starts nothing.
void SoundManager::Awake() {
    if (const ZK::SoundManager* const main = ZK::SoundManager::Instance()) {
        SetSfxEnabled(main->sfxEnabled());
        SetMusicEnabled(main->musicEnabled());
    }
}

void SoundManager::Start() {
    if (ZK::SoundManager* const main = ZK::SoundManager::Instance()) main->StopMainMenu();
}

void SoundManager::OnDestroy() { Service::Unregister(*this); }

void SoundManager::SetSfxEnabled(const bool value) {
    if (ZK::SoundManager* const main = ZK::SoundManager::Instance()) main->SetSfxEnabled(value);
    m_sfxEnabled = value;
}

// Switching on only lifts the block: the music starts again with the next PlayMusic call.
void SoundManager::SetMusicEnabled(const bool value) {
    if (ZK::SoundManager* const main = ZK::SoundManager::Instance()) main->SetMusicEnabled(value);
    if (!value) StopMusic();
    m_musicEnabled = value;
}

void SoundManager::StopMusic() {
    engine::AudioSource* const source = m_musicSource.Get();
    if (source && source->isPlaying()) source->Stop();
}

void SoundManager::PlayMusic() {
    engine::AudioSource* const source = m_musicSource.Get();
    if (source && !source->isPlaying() && m_musicEnabled) source->Play();
}

void SoundManager::PlayRandomMusic(const ClipList& clips) {
    if (clips.empty()) return;
    engine::AudioClip* const clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))].Get();
    // The clip is set even while music is off, so a later PlayMusic has a track ready.
    if (engine::AudioSource* const source = m_musicSource.Get()) source->SetClip(clip);
    PlayMusic();
}

void SoundManager::PlayInGameMusic() { PlayRandomMusic(m_inGameMusic); }

void SoundManager::PlayMenuMusic() {
    if (ZK::SoundManager* const main = ZK::SoundManager::Instance()) main->StopMainMenu();
    PlayRandomMusic(m_menuMusic);
}

// The limit is capped at the list's length. PlayLightning passes 0 and 2: with five clips the pick
// is index 0 or 1, with a single clip the end drops to 1 and index 0 is left. A start at or past
// the end plays nothing.
void SoundManager::PlayRandomClip(const ClipList& clips, const int start, const int max) {
    if (clips.empty() || !PrefsManager::GetSound()) return;
    const int end = max < 0 ? static_cast<int>(clips.size()) : std::min(max, static_cast<int>(clips.size()));
    if (start >= end) return;
    engine::AudioSource* const source = m_sfxSource.Get();
    if (source) source->PlayOneShot(clips[engine::Random::Range(start, end)].Get());
}

void SoundManager::PlayUI(const int index, const float volume) {
    if (!PrefsManager::GetSound() || m_UISounds.empty()) return;
    // Checked after the sound gate, so a bad index is logged only while effects are on and the
    // list has clips.
    if (index < 0 || index >= static_cast<int>(m_UISounds.size())) {
        engine::Log::Warning(engine::FormatText(MiniGameTexts::kNoUISound, {std::to_string(index)}));
        return;
    }
    // Putting back the saved value rather than 1 keeps a paused game at time scale 0 after a
    // button sound.
    const float saved = engine::Time::timeScale();
    engine::Time::SetTimeScale(1.0f);
    if (engine::AudioSource* const source = m_sfxSource.Get()) source->PlayOneShot(m_UISounds[index].Get(), volume);
    engine::Time::SetTimeScale(saved);
}

}  // namespace Zorvik::MiniGame
