#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_event.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// Plays clips: one clip of its own (Play, Stop, Pause, loop) and any number of overlapping
// one-shots. Playback runs on real time, whatever the time scale, and is advanced by the audio
// system once per frame; a clip started in a frame starts counting at the next one. Pitch does
// not change how long a clip plays. Every play, stop, volume and mute change goes to the audio
// backend. A disabled or inactive source plays nothing and stops when it is disabled.
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    AudioClip* clip() const { return m_clip.Get(); }
    // Another clip stops the source's own clip; one-shots go on.
    void SetClip(AudioClip* clip);

    // The clip from its start. Nothing without a clip; a warning on a disabled source.
    void Play();
    // The clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip once, beside whatever plays; its volume is the source volume times volumeScale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // The clip or a one-shot is playing and the source is not paused. Muted sources play on.
    bool isPlaying() const;

    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return m_pitch; }
    // Clamped to -3..3.
    void SetPitch(float pitch);
    bool mute() const { return m_mute; }
    void SetMute(bool mute);

    // The mixer group the source sends to; null when none is set or the mixer has no such group.
    const AudioMixerGroup* outputAudioMixerGroup() const;
    AudioMixer* outputMixer() const { return m_mixer.Get(); }
    void SetOutputAudioMixerGroup(AudioMixer* mixer, std::string_view group);

    // Playback position of the clip in seconds.
    float time() const { return static_cast<float>(m_position); }
    // Clamped to the clip's length.
    void SetTime(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        Ref<AudioClip> clip;
        double position = 0.0;
        long long startFrame = 0;
    };

    // Moves playback on by `seconds` of real time during frame `frame`.
    void Advance(double seconds, long long frame);
    bool CanPlay() const;
    void Emit(AudioEventKind kind, const AudioClip* clip = nullptr, float value = 0.0f) const;

    // Set up in templates.
    Ref<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    Ref<AudioMixer> m_mixer;
    std::string m_outputGroup;

    // Playback.
    bool m_playing = false;
    bool m_paused = false;
    double m_position = 0.0;
    long long m_startFrame = 0;
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine
