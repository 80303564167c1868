/*
 * Mixes voices held in a fixed array, where a null clip marks a free slot. Apply changes voices or
 * groups between buffers; Start claims a free slot, and Mix adds each unpaused voice to the output
 * and frees those that have ended. Voices store their group as a slot number, so a SetGroup
 * command also changes voices that are already playing.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kSilenceDb = -80.0f;
}  // namespace

float DecibelsToGain(const float decibels) {
    // Written as a negated comparison so that NaN gives silence too. Above the limit, 0 dB gives 1
    // and -20 dB gives 0.1.
    if (!(decibels > kSilenceDb)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// A rate of at least 1 keeps the division in MixVoice from dividing by zero.
VoiceMixer::VoiceMixer(const int outputRate) : m_outputRate(std::max(1, outputRate)) {}

int VoiceMixer::activeVoices() const {
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.clip; }));
}

template <class F>
void VoiceMixer::ForEmitter(const int emitter, F&& change) {
    for (Voice& voice : m_voices) {
        // Free slots are skipped because their emitter number is left over from an earlier voice
        // or is the default 0.
        if (voice.clip && voice.emitter == emitter) change(voice);
    }
}

void VoiceMixer::Apply(const VoiceCommand& command) {
    switch (command.kind) {
        case VoiceCommand::Kind::Play:
        case VoiceCommand::Kind::PlayOneShot:
            Start(command);
            break;
        case VoiceCommand::Kind::Stop:
            ForEmitter(command.emitter, [](Voice& voice) { voice.clip = nullptr; });
            break;
        case VoiceCommand::Kind::Pause:
        case VoiceCommand::Kind::UnPause: {
            const bool paused = command.kind == VoiceCommand::Kind::Pause;
            ForEmitter(command.emitter, [paused](Voice& voice) { voice.paused = paused; });
            break;
        }
        case VoiceCommand::Kind::SetLevel:
            ForEmitter(command.emitter, [&command](Voice& voice) {
                voice.level = command.level;
                voice.pitch = command.pitch;
            });
            break;
        case VoiceCommand::Kind::SetGroup:
            if (command.group >= 0 && command.group < kMaxGroups) m_groups[command.group] = {command.scale, command.pitch};
            break;
    }
}

void VoiceMixer::Start(const VoiceCommand& command) {
    const bool oneShot = command.kind == VoiceCommand::Kind::PlayOneShot;
    // The emitter's own clip is cleared before the new one is checked, so playing a null or empty
    // clip still ends the old one. Its one-shots go on.
    if (!oneShot) {
        ForEmitter(command.emitter, [](Voice& voice) {
            if (!voice.oneShot) voice.clip = nullptr;
        });
    }
    // MixVoice relies on at least one sample, as wrapping a loop takes the remainder by the sample
    // count.
    if (!command.clip || command.clip->samples.empty()) return;
    const auto free = std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return !v.clip; });
    if (free == m_voices.end()) return;
    const int group = command.group >= 0 && command.group < kMaxGroups ? command.group : 0;
    // Played backwards, a clip starts at its end.
    const double start = command.pitch < 0.0f ? static_cast<double>(command.clip->samples.size()) - 1.0 : 0.0;
    Voice& voice = *free;
    // Resets what the lines below do not set, such as a paused flag left by the slot's last voice.
    voice = Voice{};
    voice.clip = command.clip;
    voice.emitter = command.emitter;
    voice.group = group;
    voice.oneShot = oneShot;
    voice.loop = command.loop && !oneShot;
    voice.position = start;
    voice.scale = command.scale;
    voice.level = command.level;
    voice.pitch = command.pitch;
}

void VoiceMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : m_voices) {
        if (voice.clip && !voice.paused && !MixVoice(voice, out)) voice.clip = nullptr;
    }
    // Clamped once after all voices are summed, so that loud voices can still cancel out: 0.8 and
    // 0.7 give 1, but adding -0.6 gives 0.9.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

bool VoiceMixer::MixVoice(Voice& voice, std::span<float> out) const {
    const Group& group = m_groups[voice.group];
    const std::vector<float>& samples = voice.clip->samples;
    const auto count = static_cast<double>(samples.size());
    const float gain = voice.scale * voice.level * group.gain;
    // The leading double keeps the rate ratio from being cut to an integer. A 22050 Hz clip at
    // pitch 1 on a 44100 Hz output moves 0.5 samples per step.
    const double step = static_cast<double>(voice.pitch) * group.pitch * voice.clip->sampleRate / m_outputRate;
    double position = voice.position;
    for (float& sample : out) {
        // Checked before each read, so the index below stays inside the clip. With 100 samples, a
        // loop wraps 100.5 to 0.5 and -0.5 to 99.5; the second step is needed because fmod keeps
        // the sign.
        if (position >= count || position < 0.0) {
            if (!voice.loop) return false;
            position = std::fmod(position, count);
            if (position < 0.0) position += count;
        }
        const auto index = static_cast<std::size_t>(position);
        const auto frac = static_cast<float>(position - static_cast<double>(index));
        // The last sample blends into the first in a loop, and is held otherwise.
        const std::size_t next = index + 1 < samples.size() ? index + 1 : (voice.loop ? 0 : index);
        // Linear blend: at position 2.25 between samples of 0.4 and 0.8 the value is 0.5, before
        // the gain.
        sample += gain * (samples[index] + (samples[next] - samples[index]) * frac);
        position += step;
    }
    // Saved only when the buffer was filled; a voice that ended is freed by Mix, which makes its
    // position irrelevant.
    voice.position = position;
    return true;
}

}  // namespace engine
