/*
 * Drives a music, an effects and an interface source with clips, those asked for by id coming from
 * working copies of the default databases. Awake settles which manager is registered and makes the
 * copies; Start then applies the saved switches and subscribes to the game-state events, and
 * OnDestroy undoes the subscription. Music requests put a clip on the source and end in one of two
 * fade coroutines, which share the source's volume, so starting one direction stops the other.
 * Effects and interface sounds are switched through mixer levels instead, which lets a pause
 * silence effects without touching the player's setting.
 */
#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/world.h"
#include "engine/core/time.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/audio_id.h"
#include "foundation/sound/sound_switches.h"
#include "foundation/sound/sound_texts.h"

namespace ZK {

namespace {

// Levels are switched, not scaled.
constexpr float kOnDb = 0.0f;
constexpr float kOffDb = -80.0f;

using Tovo::DAO::SoundData;
using Tovo::DAO::SoundDataBase;

// Real seconds of this frame for a fade: faster when the game is sped up, never slower.
float FadeStep() {
    // At scale 2 a 0.02 s frame counts as 0.04 s; at scale 0 it still counts as 0.02 s, so fades
    // keep moving while game time stands still.
    const float scale = engine::Time::timeScale();
    return engine::Time::unscaledDeltaTime() * (scale > 1.0f ? scale : 1.0f);
}

// Capped at exactly 1, which the fade loops test for with !=. A zero or negative duration gives 1
// at once and avoids the division.
float Progress(float elapsed, float duration) { return duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f; }

// A missing default yields an empty database rather than null, so replacements still have a copy
// to add records to.
std::unique_ptr<SoundDataBase> CopyOf(const SoundDataBase* database) {
    return database ? database->Clone() : std::make_unique<SoundDataBase>();
}

void ReplaceAll(SoundDataBase* target, const SoundDataBase* source) {
    if (!target || !source) return;
    for (const SoundData& record : source->data()) SoundManager::ReplaceAudioClip(*target, record);
}

// Null when the manager has no working copy (a copy that is about to destroy itself).
engine::AudioClip* ClipOf(SoundDataBase* database, ID soundId) {
    return database ? database->GetAudioClipById(soundId) : nullptr;
}

}  // namespace

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Field("m_audioMixer", &SoundManager::m_audioMixer)
        .Field("m_audioSourceMusic", &SoundManager::m_audioSourceMusic)
        .Field("m_defaultMusicDatabase", &SoundManager::m_defaultMusicDatabase)
        .Field("m_audioSourceSfx", &SoundManager::m_audioSourceSfx)
        .Field("m_audioSourceUI", &SoundManager::m_audioSourceUI)
        .Field("m_defaultSoundDatabase", &SoundManager::m_defaultSoundDatabase);
}

// ---- Lifetime -------------------------------------------------------------------------------

SoundManager* SoundManager::GenerateSingletonInstance(SoundManager* instance) {
    if (!instance) return Instance();
    engine::World& world = instance->gameObject().world();
    // This check precedes InitializeSoundData, so a later manager returns from here without
    // working copies; ClipOf allows for that.
    if (SoundManager* registered = engine::SceneService<SoundManager>::Current(world)) return registered;
    engine::SceneService<SoundManager>::Register(*instance);
    instance->InitializeSoundData();
    world.DontDestroyOnLoad(instance->gameObject());
    return instance;
}

void SoundManager::InitializeSoundData() {
    m_musicDatabase = CopyOf(m_defaultMusicDatabase.Get());
    m_SoundDatabase = CopyOf(m_defaultSoundDatabase.Get());
}

void SoundManager::Awake() {
    if (GenerateSingletonInstance(this) != this) engine::Destroy(&gameObject());
}

void SoundManager::Start() {
    // A copy waiting for its destruction does nothing.
    if (Instance() != this) return;
    m_sfxEnabled = SoundSwitches::Read(SoundTexts::kSfxEnabledKey);
    m_musicEnabled = SoundSwitches::Read(SoundTexts::kMusicEnabledKey);
    if (engine::AudioSource* music = m_audioSourceMusic.Get()) music->SetMute(!m_musicEnabled);
    // The interface group is not routed through the effects group (pausing must not silence the
    // pause screen's buttons), so the saved switch sets both levels, as the setter does.
    ChangeStateSFX(m_sfxEnabled);
    ChangeStateUI(m_sfxEnabled);
    using GameState = TovoEvent::GameStateEvents;
    Messenger::AddListener(GameState::GamePaused, Callback<>::Bind<&SoundManager::OnGamePaused>(this));
    Messenger::AddListener(GameState::GameResumed, Callback<>::Bind<&SoundManager::OnGameResumed>(this));
    Messenger::AddListener(GameState::GameAborted, Callback<>::Bind<&SoundManager::OnGameResumed>(this));
    m_subscribed = true;
}

void SoundManager::OnDestroy() {
    if (!m_subscribed) return;
    using GameState = TovoEvent::GameStateEvents;
    Messenger::RemoveListener(GameState::GamePaused, Callback<>::Bind<&SoundManager::OnGamePaused>(this));
    Messenger::RemoveListener(GameState::GameResumed, Callback<>::Bind<&SoundManager::OnGameResumed>(this));
    Messenger::RemoveListener(GameState::GameAborted, Callback<>::Bind<&SoundManager::OnGameResumed>(this));
    m_subscribed = false;
}

// ---- Switches -------------------------------------------------------------------------------

void SoundManager::ChangeStateSFX(bool on) const {
    // Moves the mixer level only. m_sfxEnabled keeps the player's choice, which OnGameResumed
    // reads to decide whether effects may return.
    if (engine::AudioMixer* mixer = m_audioMixer.Get()) mixer->SetFloat(SoundTexts::kSfxVolume, on ? kOnDb : kOffDb);
}

void SoundManager::ChangeStateUI(bool on) const {
    if (engine::AudioMixer* mixer = m_audioMixer.Get()) mixer->SetFloat(SoundTexts::kUIVolume, on ? kOnDb : kOffDb);
}

void SoundManager::SetSfxEnabled(bool value) {
    ChangeStateSFX(value);
    ChangeStateUI(value);
    m_sfxEnabled = value;
    SoundSwitches::Write(SoundTexts::kSfxEnabledKey, value);
}

void SoundManager::SetMusicEnabled(bool value) {
    // Set before the fade: MuteMusic mutes only after two seconds, and until then this flag is
    // what keeps PlayIfMusicOn and ContinueIngame from starting a track.
    m_musicEnabled = value;
    if (value) {
        DesmutarMusic();
    } else {
        MuteMusic();
    }
    SoundSwitches::Write(SoundTexts::kMusicEnabledKey, value);
}

void SoundManager::DesmutarMusic() {
    if (engine::AudioSource* music = m_audioSourceMusic.Get()) {
        music->SetMute(false);
        music->Play();
    }
    VolumenUpAudio(kDefaultTransition, {});
}

void SoundManager::MuteMusic() {
    VolumenDownAudio(kDefaultTransition, [this] {
        if (engine::AudioSource* music = m_audioSourceMusic.Get()) music->SetMute(true);
    });
}

// ---- Music ----------------------------------------------------------------------------------

void SoundManager::PlayIfMusicOn(float timeTransition) {
    engine::AudioSource* music = m_audioSourceMusic.Get();
    if (!music || !m_musicEnabled || music->mute()) return;
    music->Play();
    VolumenUpAudio(timeTransition, {});
}

void SoundManager::PutAndPlay(engine::AudioClip* clip, float timeTransition) {
    engine::AudioSource* music = m_audioSourceMusic.Get();
    if (!music) return;
    // The clip is set even when music is off, so DesmutarMusic has it ready to play once music is
    // switched on.
    music->SetClip(clip);
    PlayIfMusicOn(timeTransition);
}

void SoundManager::PlayMusicClip(engine::AudioClip* clip, float timeTransition) {
    const engine::AudioSource* music = m_audioSourceMusic.Get();
    if (!music || music->clip() == clip) return;
    PutAndPlay(clip, timeTransition);
}

void SoundManager::PlayMainMenu(float timeTransition, ID clipId) {
    const engine::AudioSource* music = m_audioSourceMusic.Get();
    if (!music) return;
    engine::AudioClip* clip = ClipOf(m_musicDatabase.get(), clipId);
    if (music->clip() && music->clip() == clip) return;
    PutAndPlay(clip, timeTransition);
}

void SoundManager::PlayMainMenu() { PlayMainMenu(kDefaultTransition, AudioID::Music::Menu::MenuGeneric); }

void SoundManager::PlayMenuAlternative() {
    PlayMainMenu(kDefaultTransition, AudioID::Music::Menu::MenuCharacterSpecific);
}

void SoundManager::StopMainMenu(float timeTransition) {
    // The stop waits in the callback, since stopping first would cut the sound before the fade. A
    // fade-in started meanwhile cancels it.
    VolumenDownAudio(timeTransition, [this] {
        if (engine::AudioSource* music = m_audioSourceMusic.Get()) music->Stop();
    });
}

void SoundManager::PlayInGame(float timeTransition) {
    engine::AudioSource* music = m_audioSourceMusic.Get();
    if (!music) return;
    engine::AudioClip* clip = ClipOf(m_musicDatabase.get(), AudioID::Music::InGameMusicIds[m_nextMusicIngame]);
    music->SetClip(clip);
    // Remembered apart from the source, so ContinueIngame can return to this track after menu
    // music has taken its place there.
    m_LastAudioMusic = clip;
    // The rotation advances even when music is off: 0, 1, 2, then (2 + 1) % 3 = 0.
    m_nextMusicIngame = (m_nextMusicIngame + 1) % kInGameTracks;
    PlayIfMusicOn(timeTransition);
}

void SoundManager::ContinueIngame(float timeTransition) {
    engine::AudioSource* music = m_audioSourceMusic.Get();
    if (!music || !m_musicEnabled || music->mute()) return;
    // With an empty source and no remembered track there is nothing to go back to, so the rotation
    // supplies one.
    if (!music->clip() && !m_LastAudioMusic) {
        PlayInGame(timeTransition);
        return;
    }
    music->SetClip(m_LastAudioMusic.Get());
    music->Play();
    VolumenUpAudio(timeTransition, {});
}

// ---- Fades ----------------------------------------------------------------------------------

void SoundManager::VolumenUpAudio(float time, std::function<void()> callback) {
    // Both fades write the same volume each frame, so the opposite one must stop first. Its
    // callback is dropped with it, which cancels a pending mute or stop.
    StopCoroutine(m_fadeOut);
    m_fadeIn = StartCoroutine(FadeIn(time, std::move(callback)));
}

void SoundManager::VolumenDownAudio(float time, std::function<void()> callback) {
    StopCoroutine(m_fadeIn);
    m_fadeOut = StartCoroutine(FadeOut(time, std::move(callback)));
}

// From volume 0.5 with time 2, elapsed begins at 1 and the fade needs one more second. A source
// already at full volume finishes in a single step.
engine::Routine SoundManager::FadeIn(float time, std::function<void()> callback) {
    engine::AudioSource* music = m_audioSourceMusic.Get();
    // A NaN volume would carry through elapsed into progress, which would then never equal 1, so
    // the loop could not complete the fade.
    if (music && std::isnan(music->volume())) music->SetVolume(0.0f);
    // From the current level: a half-loud source is half way through the fade.
    float elapsed = music ? music->volume() * time : 0.0f;
    float progress = 0.0f;
    while (music && music->clip() && progress != 1.0f) {
        elapsed += FadeStep();
        progress = Progress(elapsed, time);
        music->SetVolume(progress);
        co_await engine::WaitForEndOfFrame();
        // Looked up again after the wait, since the source may have gone in between; the loop
        // condition then ends the fade.
        music = m_audioSourceMusic.Get();
    }
    // Runs also when there was no source or clip to fade, so a caller's follow-up does not depend
    // on a fade having happened.
    if (callback) callback();
}

engine::Routine SoundManager::FadeOut(float time, std::function<void()> callback) {
    engine::AudioSource* music = m_audioSourceMusic.Get();
    if (music && std::isnan(music->volume())) music->SetVolume(1.0f);
    // From a lower level the fade is shorter in proportion and falls at the full fade's rate.
    const float start = music ? music->volume() : 1.0f;
    // From volume 0.5 with time 2 this is 1 s; half a second in, progress is 0.5 and the volume
    // 0.25. A volume of 0 gives duration 0, which Progress finishes in one step.
    const float duration = start * time;
    float elapsed = 0.0f;
    float progress = 0.0f;
    while (music && music->clip() && progress != 1.0f) {
        elapsed += FadeStep();
        progress = Progress(elapsed, duration);
        music->SetVolume(start * (1.0f - progress));
        co_await engine::WaitForEndOfFrame();
        music = m_audioSourceMusic.Get();
    }
    if (callback) callback();
}

// ---- Effects and interface sounds -----------------------------------------------------------

void SoundManager::PlayOneShotSfx(engine::AudioClip* clip) {
    if (engine::AudioSource* source = m_audioSourceSfx.Get()) source->PlayOneShot(clip);
}

void SoundManager::PlayOneShot(engine::AudioClip* clip) {
    if (engine::AudioSource* source = m_audioSourceUI.Get()) source->PlayOneShot(clip);
}

void SoundManager::PlayUISound(ID soundId) { PlayOneShot(ClipOf(m_SoundDatabase.get(), soundId)); }

void SoundManager::PlayButtonGeneric() { PlayUISound(AudioID::Sound::UI::ButtonGeneric); }
void SoundManager::PlayBuyNoCoins() { PlayUISound(AudioID::Sound::UI::BuyNoCoins); }
void SoundManager::PlayBuyUpgrade() { PlayUISound(AudioID::Sound::UI::BuyUpgrade); }
void SoundManager::PlayChangeSkin() { PlayUISound(AudioID::Sound::UI::ChangeSkin); }
void SoundManager::PlayDragInScroll() { PlayUISound(AudioID::Sound::UI::Scroll); }
void SoundManager::PlayBuyComplete() { PlayUISound(AudioID::Sound::UI::BuyComplete); }
void SoundManager::PlayShowStar() { PlayUISound(AudioID::Sound::UI::ShowStar); }
void SoundManager::PlayDoubleReward() { PlayUISound(AudioID::Sound::UI::DoubleReward); }

// ---- Databases ------------------------------------------------------------------------------

void SoundManager::ReplaceAudioClip(SoundDataBase& target, const SoundData& record) {
    std::vector<SoundData>& records = target.data();
    // Finds the first record with the id; if an id occurs twice, the later ones keep their path.
    auto found = std::find_if(records.begin(), records.end(),
                              [&record](const SoundData& candidate) { return candidate.id == record.id; });
    // Inserting may move the vector's storage, so found must take the returned iterator before
    // ChangePath uses it.
    if (found == records.end()) found = records.insert(records.end(), SoundData(record.id));
    found->ChangePath(record.GetPath());
}

void SoundManager::ReplaceMusicDataBase(const SoundDataBase* db) { ReplaceAll(m_musicDatabase.get(), db); }

void SoundManager::ReplaceSoundDataBase(const SoundDataBase* db) { ReplaceAll(m_SoundDatabase.get(), db); }

void SoundManager::ReplaceDefaultMusicDataBase(const SoundDataBase* db) {
    // Starting over from the default drops earlier replacements, so a null db leaves the plain
    // defaults. The old copy is freed here, so a pointer taken from musicDataBase() must not be
    // kept across this call.
    m_musicDatabase = CopyOf(m_defaultMusicDatabase.Get());
    ReplaceMusicDataBase(db);
}

// ---- Pause and resume -----------------------------------------------------------------------

void SoundManager::OnGamePaused() { ChangeStateSFX(false); }

void SoundManager::OnGameResumed() {
    if (!m_sfxEnabled) return;
    // A second resume or abort replaces a wait still running, so at most one is pending.
    StopCoroutine(m_resumeWait);
    m_resumeWait = StartCoroutine(RestoreEffectsWhenRunning());
}

// Polls once a frame, so a resume announced while the scale is still 0 leaves effects silent until
// the scale reaches 0.1.
engine::Routine SoundManager::RestoreEffectsWhenRunning() {
    while (engine::Time::timeScale() < kRunningTimeScale) co_await engine::WaitForNextFrame();
    // The player may have switched effects off meanwhile.
    if (m_sfxEnabled) ChangeStateSFX(true);
}

}  // namespace ZK
