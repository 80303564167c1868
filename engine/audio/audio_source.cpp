/*
 * Keeps the playback state of a source and reports it to the audio system as events. Play, Stop,
 * Pause and the level setters change the state first; Emit then fills the system's shared next
 * event with a snapshot of the source and submits it. No samples are touched here: Advance works
 * out from real time alone when the clip and the one-shots end. A source is advanced only while it
 * is in the system's list, which it joins in OnEnable and leaves in OnDisable.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

constexpr float kMaxPitch = 3.0f;
// Frame times summed to a clip's length may fall a rounding error short of it.
constexpr double kEndEpsilon = 1e-9;

// Frame 0 stands in when there is no current world.
long long CurrentFrame() {
    const World* world = World::CurrentOrNull();
    return world ? world->time().frameCount : 0;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_clip)
        .Field("loop", &AudioSource::m_loop)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("mute", &AudioSource::m_mute)
        .Field("mixer", &AudioSource::m_mixer)
        .Field("outputGroup", &AudioSource::m_outputGroup);
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again leaves its playback and position alone.
    if (clip == m_clip.Get()) return;
    if (m_playing) {
        m_playing = false;
        Emit(AudioEventKind::Stop);
    }
    m_clip = clip;
    m_position = 0.0;
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source: " + gameObject().name());
    return false;
}

void AudioSource::Play() {
    AudioClip* const clip = m_clip.Get();
    // The clip is tested first, so a source without one logs no warning, even when it is disabled.
    if (!clip || !CanPlay()) return;
    m_playing = true;
    m_paused = false;
    m_position = 0.0;
    // Remembered so that Advance skips the rest of this frame, whose time passed before the clip
    // began.
    m_startFrame = CurrentFrame();
    Emit(AudioEventKind::Play, clip);
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_position = 0.0;
    m_oneShots.clear();
    Emit(AudioEventKind::Stop);
}

void AudioSource::Pause() {
    m_paused = true;
    Emit(AudioEventKind::Pause);
}

void AudioSource::UnPause() {
    m_paused = false;
    Emit(AudioEventKind::UnPause);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    m_oneShots.push_back({clip, 0.0, CurrentFrame()});
    Emit(AudioEventKind::PlayOneShot, clip, volumeScale);
}

// Pausing hides the playing state but does not clear it, so UnPause can go on from the same
// position.
bool AudioSource::isPlaying() const { return !m_paused && (m_playing || !m_oneShots.empty()); }

void AudioSource::SetVolume(float volume) {
    // A NaN level stays NaN, as a level computed from bad input would.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    Emit(AudioEventKind::Volume, nullptr, m_volume);
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
    Emit(AudioEventKind::Pitch, nullptr, m_pitch);
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    Emit(AudioEventKind::Mute, nullptr, mute ? 1.0f : 0.0f);
}

// The group is stored by name and looked up in the mixer at each call, so the result follows the
// mixer's current groups.
const AudioMixerGroup* AudioSource::outputAudioMixerGroup() const {
    const AudioMixer* mixer = m_mixer.Get();
    return mixer ? mixer->FindGroup(m_outputGroup) : nullptr;
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixer* mixer, std::string_view group) {
    m_mixer = mixer;
    m_outputGroup = group;
}

// Without a clip the length counts as 0, so the position becomes 0. Setting 5 s on a 3 s clip
// gives 3 s.
void AudioSource::SetTime(float seconds) {
    const AudioClip* clip = m_clip.Get();
    const double length = clip ? clip->length() : 0.0;
    m_position = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::Awake() {
    // Template values are written by hand: hold them to the same ranges as the setters.
    m_volume = std::clamp(m_volume, 0.0f, 1.0f);
    m_pitch = std::clamp(m_pitch, -kMaxPitch, kMaxPitch);
}

void AudioSource::OnEnable() { gameObject().world().audio().Add(*this); }

void AudioSource::OnDisable() {
    // A paused source reports isPlaying() as false, so the flag is tested as well; otherwise a
    // paused clip would outlive the disabling.
    if (isPlaying() || m_paused) Stop();
    gameObject().world().audio().Remove(*this);
}

void AudioSource::Advance(double seconds, long long frame) {
    if (m_paused) return;
    // A clip started in frame 10 stays at 0 when frame 10 is rendered and first moves in frame 11.
    if (m_playing && frame > m_startFrame) {
        const AudioClip* clip = m_clip.Get();
        const double length = clip ? clip->length() : 0.0;
        m_position += seconds;
        if (!clip) {
            m_playing = false;
            m_position = 0.0;
        } else if (m_position >= length - kEndEpsilon) {
            m_playing = m_loop;
            // Looping carries the overshoot into the next pass: 2.05 s into a 2 s clip goes on at
            // 0.05 s. A clip of length 0 is set to 0 instead, since fmod by zero gives NaN.
            m_position = (m_loop && length > 0.0) ? std::max(0.0, std::fmod(m_position, length)) : 0.0;
        }
    }
    // One-shots keep their own start frame and position, so overlapping ones end independently.
    // One whose clip reference has become null is dropped too.
    std::erase_if(m_oneShots, [seconds, frame](OneShot& shot) {
        if (frame <= shot.startFrame) return false;
        shot.position += seconds;
        const AudioClip* clip = shot.clip.Get();
        return !clip || shot.position >= clip->length() - kEndEpsilon;
    });
}

// Fills the event in place with assign, which reuses the text buffers the system keeps. Nothing
// between NextEvent and SubmitNextEvent may start another event, as both would write to the same
// object.
void AudioSource::Emit(AudioEventKind kind, const AudioClip* clip, float value) const {
    AudioSystem& audio = gameObject().world().audio();
    AudioEvent& event = audio.NextEvent(kind);
    event.emitterId = GetInstanceID();
    event.emitter.assign(gameObject().name());
    if (clip) {
        event.clip.assign(clip->name());
        event.clipPath.assign(clip->resourcePath());
        // Clip and group texts are filled only for events that carry a clip, so a new output group
        // reaches the backend with the next play.
        if (const AudioMixer* mixer = m_mixer.Get()) mixer->WriteGroupPath(m_outputGroup, event.groupPath);
    }
    event.value = value;
    event.volume = m_volume;
    event.pitch = m_pitch;
    event.mute = m_mute;
    event.loop = m_loop;
    audio.SubmitNextEvent();
}

}  // namespace engine
