#pragma once

#include <string>

namespace engine {

enum class AudioEventKind { Play, Stop, Pause, UnPause, PlayOneShot, Volume, Mute, MixerFloat, Pitch };

// What an exposed mixer parameter controls: a level in dB or a pitch ratio.
enum class AudioParameterKind { Volume, Pitch };

// One playback change or level write, as a backend receives it.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    double time = 0.0;    // real time since start-up
    long long frame = 0;  // frame count of the world
    int emitterId = 0;    // instance id of the source or the mixer
    std::string emitter;  // object name of the source, name of the mixer
    std::string clip;     // the clip played (Play, PlayOneShot)
    std::string clipPath;   // the clip's resource path (Play, PlayOneShot)
    std::string parameter;  // the exposed parameter written (MixerFloat)
    // The mixer group, as "<mixer>/<root group>/.../<group>": the source's output (Play,
    // PlayOneShot) or the parameter's group (MixerFloat). Empty for a source without a group.
    std::string groupPath;
    AudioParameterKind parameterKind = AudioParameterKind::Volume;  // MixerFloat
    // Volume: the new volume; Mute: 1 or 0; Pitch: the new pitch; PlayOneShot: the volume scale;
    // MixerFloat: the value.
    float value = 0.0f;
    // The source's settings when it starts a clip (Play, PlayOneShot).
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
};

}  // namespace engine
