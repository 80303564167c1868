#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded samples of a sound file: mono floats in -1..1 at the file's rate.
struct ClipSamples {
    int sampleRate = 0;
    std::vector<float> samples;
};

// Parses a RIFF/WAVE file of 8- or 16-bit PCM, mono or stereo (stereo is mixed down), 8 kHz to
// 96 kHz. Every chunk length is checked against the bytes before it is read or anything is
// allocated; unknown chunks are skipped. Null, with the reason in `error`, for anything else.
std::optional<ClipSamples> ParseWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
