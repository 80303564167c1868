#pragma once

#include <string>

namespace engine {

enum class AudioEventKind { Play, Stop, Pause, UnPause, PlayOneShot, Volume, Mute, MixerFloat };

// One playback change or level write, as a backend receives it.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    double time = 0.0;    // real time since start-up
    long long frame = 0;  // frame count of the world
    int emitterId = 0;    // instance id of the source or the mixer
    std::string emitter;  // object name of the source, name of the mixer
    std::string clip;     // the clip played (Play, PlayOneShot)
    std::string parameter;  // the exposed parameter written (MixerFloat)
    // Volume: the new volume; Mute: 1 or 0; PlayOneShot: the volume scale; MixerFloat: the value.
    float value = 0.0f;
};

}  // namespace engine
