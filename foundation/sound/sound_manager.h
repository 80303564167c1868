#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_service.h"
#include "engine/core/type_registry.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/events/id.h"

namespace ZK {

// The game's one persistent audio player: music with fades, sound effects and interface
// sounds, the player's "effects on" and "music on" switches, effects silenced while the game
// is paused, and per-character-set replacement of clips. The first manager created registers
// itself and survives scene loads; a later one destroys its own object. All lookups and
// replacements act on working copies of the default databases, which are never changed.
class SoundManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(SoundManager, "ZK.SoundManager")
public:
    static void Describe(engine::TypeBuilder<SoundManager>& type);

    // The registered manager; null before the first one or after it is destroyed.
    static SoundManager* Instance() { return engine::SceneService<SoundManager>::Current(); }
    // Registers `instance` when none is registered, with its working copies, and keeps its
    // object across scene loads. Returns the registered manager.
    static SoundManager* GenerateSingletonInstance(SoundManager* instance);

    // Effects and interface sounds: the mixer levels and the saved switch (not saved to disk).
    bool sfxEnabled() const { return m_sfxEnabled; }
    void SetSfxEnabled(bool value);
    // Music: fades in (restarting the clip) or fades out and mutes; the saved switch.
    bool musicEnabled() const { return m_musicEnabled; }
    void SetMusicEnabled(bool value);
    // Unmutes, plays the current clip from its start and fades it in over 2 s.
    void DesmutarMusic();
    // Fades out over 2 s, then mutes (the clip plays on silently).
    void MuteMusic();

    // Nothing when the music source already holds the clip; otherwise the clip goes on the
    // source and, with music on and the source not muted, plays with a fade-in.
    void PlayMusicClip(engine::AudioClip* clip, float timeTransition);
    // The clip of that id from the working music database, as PlayMusicClip.
    void PlayMainMenu(float timeTransition, ID clipId);
    void PlayMainMenu();
    void PlayMenuAlternative();
    // Fades the music out, then stops it.
    void StopMainMenu(float timeTransition = kDefaultTransition);
    // The next in-game track (RockNRoll, Groovin, Sport, again ...) goes on the source, even
    // with music off; with music on it plays with a fade-in.
    void PlayInGame(float timeTransition = 1.0f);
    // The last in-game track again from its start; nothing while music is off or muted.
    void ContinueIngame(float timeTransition);

    void PlayOneShotSfx(engine::AudioClip* clip);
    void PlayOneShot(engine::AudioClip* clip);
    void PlayButtonGeneric();
    void PlayBuyNoCoins();
    void PlayBuyUpgrade();
    void PlayChangeSkin();
    void PlayDragInScroll();
    void PlayBuyComplete();
    void PlayShowStar();
    void PlayDoubleReward();

    Tovo::DAO::SoundDataBase* musicDataBase() const { return m_musicDatabase.get(); }
    Tovo::DAO::SoundDataBase* soundDatabase() const { return m_SoundDatabase.get(); }
    // Every record of `db` replaces the path of the working record with its id (appended
    // when missing). Nothing for null.
    void ReplaceMusicDataBase(const Tovo::DAO::SoundDataBase* db);
    void ReplaceSoundDataBase(const Tovo::DAO::SoundDataBase* db);
    static void ReplaceAudioClip(Tovo::DAO::SoundDataBase& target, const Tovo::DAO::SoundData& record);
    // A fresh copy of the default music, then ReplaceMusicDataBase(db).
    void ReplaceDefaultMusicDataBase(const Tovo::DAO::SoundDataBase* db);

    // Game-state handlers: effects silent while paused; back when the game runs again.
    virtual void OnGamePaused();
    virtual void OnGameResumed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kDefaultTransition = 2.0f;
    // The game resumes for the effects once the time scale is at least this.
    static constexpr float kRunningTimeScale = 0.1f;
    static constexpr int kInGameTracks = 3;

    void InitializeSoundData();
    void ChangeStateSFX(bool on) const;
    void ChangeStateUI(bool on) const;
    void PlayUISound(ID soundId);
    void PutAndPlay(engine::AudioClip* clip, float timeTransition);
    void PlayIfMusicOn(float timeTransition);
    void VolumenUpAudio(float time, std::function<void()> callback);
    void VolumenDownAudio(float time, std::function<void()> callback);
    engine::Routine FadeIn(float time, std::function<void()> callback);
    engine::Routine FadeOut(float time, std::function<void()> callback);
    engine::Routine RestoreEffectsWhenRunning();

    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
    engine::Ref<engine::AudioClip> m_LastAudioMusic;
    engine::Coroutine m_resumeWait;
    engine::Ref<engine::AudioMixer> m_audioMixer;
    engine::Ref<engine::AudioSource> m_audioSourceMusic;
    engine::Ref<Tovo::DAO::SoundDataBase> m_defaultMusicDatabase;
    std::unique_ptr<Tovo::DAO::SoundDataBase> m_musicDatabase;
    int m_nextMusicIngame = 0;
    engine::Coroutine m_fadeOut;
    engine::Coroutine m_fadeIn;
    engine::Ref<engine::AudioSource> m_audioSourceSfx;
    engine::Ref<engine::AudioSource> m_audioSourceUI;
    engine::Ref<Tovo::DAO::SoundDataBase> m_defaultSoundDatabase;
    std::unique_ptr<Tovo::DAO::SoundDataBase> m_SoundDatabase;
    bool m_subscribed = false;
};

}  // namespace ZK
