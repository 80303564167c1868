#pragma once

#include "engine/audio/audio_event.h"

namespace engine {

// Where sources and mixers send what they do: the headless recorder, or a device backend that
// turns the same stream into sound (the SDL2 window backend plugs in here).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Submit(const AudioEvent& event) = 0;
};

}  // namespace engine
