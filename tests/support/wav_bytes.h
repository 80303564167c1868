/*
 * Builds a complete WAV file in memory: a 44-byte header written field by field, then the samples,
 * with each number stored low byte first whatever the host's byte order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// The bytes of a 16-bit PCM WAV file holding `samples` (interleaved when stereo).
inline std::string WavBytes(const std::vector<std::int16_t>& samples, int sampleRate = 22050, int channels = 1) {
    std::string bytes;
    const auto u32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&bytes](std::uint32_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out its own tag and size field, 8 bytes: three mono samples give a
    // dataSize of 6, so 42 here and 50 bytes in all.
    u32(36 + dataSize);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint32_t>(channels));
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    u16(static_cast<std::uint32_t>(channels * 2));
    u16(16);
    bytes += "data";
    u32(dataSize);
    // The unsigned cast keeps the bit pattern, so -2 is written as FE FF.
    for (const std::int16_t sample : samples) u16(static_cast<std::uint16_t>(sample));
    return bytes;
}

}  // namespace test
