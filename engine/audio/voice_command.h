#pragma once

#include <cstdint>

#include "engine/audio/wav_file.h"

namespace engine {

// One change to the voices, posted by the main thread and applied on the audio thread. Plain
// data: clips stay owned by the main thread's clip bank for as long as the output lives.
struct VoiceCommand {
    enum class Kind : std::uint8_t {
        Play,         // the emitter's own clip, replacing the one it plays
        PlayOneShot,  // one more voice of the emitter, beside the others
        Stop,         // every voice of the emitter
        Pause,
        UnPause,
        SetLevel,  // the emitter's level (volume, 0 when muted) and pitch
        SetGroup,  // a group slot's gain and pitch ratio
    };
    Kind kind = Kind::Play;
    int emitter = 0;
    int group = 0;  // group slot; 0 is the neutral slot of sources without a group
    const ClipSamples* clip = nullptr;
    float scale = 1.0f;  // one-shot volume scale (Play, PlayOneShot); group gain (SetGroup)
    float level = 1.0f;  // source level (Play, PlayOneShot, SetLevel)
    float pitch = 1.0f;  // source pitch (Play, PlayOneShot, SetLevel); group pitch (SetGroup)
    bool loop = false;
};

}  // namespace engine
