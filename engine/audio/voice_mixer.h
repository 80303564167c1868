#pragma once

#include <array>
#include <span>

#include "engine/audio/voice_command.h"

namespace engine {

// 10^(dB/20); -80 dB and below is silence.
float DecibelsToGain(float decibels);

// Sums playing voices into a mono float buffer at the output rate: each voice's gain is its
// scale times its emitter's level times its group's gain, its step through the clip is the
// emitter's pitch times the group's pitch times clip rate over output rate (linear resampling,
// backwards for a negative pitch). Loops wrap; other voices end at their clip's end. Fixed
// storage: applying commands and mixing never allocate. Single-threaded: the audio thread owns it.
class VoiceMixer {
public:
    static constexpr int kMaxVoices = 32;
    static constexpr int kMaxGroups = 16;

    explicit VoiceMixer(int outputRate);

    // A voice beyond kMaxVoices is dropped; a group slot out of range reads as slot 0.
    void Apply(const VoiceCommand& command);
    // Overwrites `out` with the mix, clamped to -1..1, and moves the voices on.
    void Mix(std::span<float> out);

    int outputRate() const { return m_outputRate; }
    int activeVoices() const;

private:
    struct Voice {
        const ClipSamples* clip = nullptr;  // null: the slot is free
        int emitter = 0;
        int group = 0;
        bool oneShot = false;
        bool loop = false;
        bool paused = false;
        double position = 0.0;  // in clip samples
        float scale = 1.0f;
        float level = 1.0f;
        float pitch = 1.0f;
    };
    struct Group {
        float gain = 1.0f;
        float pitch = 1.0f;
    };

    void Start(const VoiceCommand& command);
    // Mixes one voice into `out`; false once it has ended.
    bool MixVoice(Voice& voice, std::span<float> out) const;
    template <class F>
    void ForEmitter(int emitter, F&& change);

    int m_outputRate;
    std::array<Voice, kMaxVoices> m_voices{};
    std::array<Group, kMaxGroups> m_groups{};
};

}  // namespace engine
