#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace Zorvik::MiniGame {

using ClipList = std::vector<engine::Ref<engine::AudioClip>>;

// The minigame's sound player: one music track at a time, picked at random from the in-game or
// the menu list, and one-shot effects picked at random from per-event lists. Its two switches
// are the main game's: they are copied from its sound manager when created and written through
// to it when changed. Effects and interface sounds play only while the main manager exists
// with its effects on.
class SoundManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(SoundManager, "Zorvik.MiniGame.SoundManager")
public:
    static void Describe(engine::TypeBuilder<SoundManager>& type);

    // The scene's manager, found by type on first use.
    static SoundManager* instance();

    bool sfxEnabled() const { return m_sfxEnabled; }
    void SetSfxEnabled(bool value);
    bool musicEnabled() const { return m_musicEnabled; }
    // Off also stops the music.
    void SetMusicEnabled(bool value);

    void StopMusic();
    // Starts the music source unless it plays already or music is off.
    void PlayMusic();
    void PlayInGameMusic();
    // Also asks the main manager to fade its menu music out.
    void PlayMenuMusic();

    // One clip of clips[start, max) once on the effects source (max < 0: the list's length);
    // nothing for an empty list or while effects may not sound.
    void PlayRandomClip(const ClipList& clips, int start = 0, int max = -1);
    void PlayTurning() { PlayRandomClip(m_turningClips); }
    void PlayHit() { PlayRandomClip(m_hitClips); }
    void PlayFall() { PlayRandomClip(m_fallingClips); }
    void PlaySpawning() { PlayRandomClip(m_spawningClips); }
    void PlayLightning() { PlayRandomClip(m_lightningClips, 0, kLightningClips); }
    void PlayIce() { PlayRandomClip(m_iceClips); }
    void PlayExplosion() { PlayRandomClip(m_bombClips); }

    // An interface clip once, played at time scale 1; the time scale is put back afterwards.
    void PlayUI(int index, float volume = 1.0f);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr int kLightningClips = 2;

    void PlayRandomMusic(const ClipList& clips);

    bool m_sfxEnabled = false;
    bool m_musicEnabled = false;
    ClipList m_inGameMusic;
    ClipList m_menuMusic;
    ClipList m_fallingClips;
    ClipList m_spawningClips;
    ClipList m_hitClips;
    ClipList m_bombClips;
    ClipList m_lightningClips;
    ClipList m_iceClips;
    ClipList m_turningClips;
    ClipList m_UISounds;
    engine::Ref<engine::AudioSource> m_musicSource;
    engine::Ref<engine::AudioSource> m_sfxSource;
};

}  // namespace Zorvik::MiniGame
