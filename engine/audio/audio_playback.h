#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_event.h"
#include "engine/audio/voice_command.h"
#include "engine/audio/wav_file.h"

namespace engine {

// Turns the audio event stream into voice commands for a sound device, on the main thread.
// Loads each clip's samples once from "<data folder>/<clip path>.wav" and keeps them while it
// lives; a missing or malformed file is logged once with its path and plays silence. Keeps the
// mixers' exposed parameters: a group's gain is the product of the levels (dB) of its own and
// its ancestors' volume parameters, its pitch the product of their pitch parameters; parameters
// not written yet count as 0 dB and pitch 1.
class AudioPlayback {
public:
    using Post = std::function<void(const VoiceCommand&)>;

    explicit AudioPlayback(Post post);

    void Handle(const AudioEvent& event);
    // Null when the file is missing or malformed.
    const ClipSamples* LoadClip(std::string_view clipPath);

private:
    struct Parameter {
        int mixer = 0;
        std::string name;
        std::string groupPath;
        AudioParameterKind kind = AudioParameterKind::Volume;
        float value = 0.0f;
    };
    struct Emitter {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool mute = false;
    };

    void Play(const AudioEvent& event);
    void SetParameter(const AudioEvent& event);
    void PostLevel(int emitter);
    // The slot of a group path, posting its gain when it is new; 0 without a group or a free slot.
    int GroupSlot(std::string_view groupPath);
    void PostGroup(int slot);

    Post m_post;
    std::map<std::string, std::unique_ptr<ClipSamples>, std::less<>> m_clips;
    std::vector<std::string> m_groupPaths;  // slot i + 1
    std::vector<Parameter> m_parameters;
    std::unordered_map<int, Emitter> m_emitters;
};

}  // namespace engine
