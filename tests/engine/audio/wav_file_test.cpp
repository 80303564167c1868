/*
 * Checks the WAV parser on files built in memory: decoding to floats, mixing stereo down to mono,
 * and a reason in the error text for each refused file.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "support/wav_bytes.h"

namespace {

// The span only views the string's bytes, so the string must live until the call returns.
std::optional<engine::ClipSamples> Parse(const std::string& bytes, std::string& error) {
    return engine::ParseWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
}

TEST(WavFile, DecodesMonoSixteenBitSamples) {
    std::string error;
    const auto clip = Parse(test::WavBytes({0, 16384, -32768, 32767}, 22050), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate, 22050);
    ASSERT_EQ(clip->samples.size(), 4u);
    // Samples are divided by 32768: 16384 gives 0.5 and -32768 exactly -1.
    EXPECT_FLOAT_EQ(clip->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[2], -1.0f);
}

TEST(WavFile, MixesStereoDownAndSkipsUnknownChunks) {
    // Offset 36, after the 12-byte RIFF header and the 24-byte format chunk, is where the data
    // chunk starts. The literal is split so that "abc" is not read as more hex digits, and the
    // length 12 keeps its zero bytes.
    std::string bytes = test::WavBytes({16384, 0, -16384, -16384}, 44100, 2);
    // A "LIST" chunk of odd length (with its pad byte) between the format and the data.
    bytes.insert(36, std::string("LIST\x03\x00\x00\x00" "abc\x00", 12));
    std::string error;
    const auto clip = Parse(bytes, error);
    ASSERT_TRUE(clip) << error;
    // Four values are two stereo frames, each averaged: (0.5 + 0) / 2 and (-0.5 - 0.5) / 2.
    ASSERT_EQ(clip->samples.size(), 2u);
    EXPECT_FLOAT_EQ(clip->samples[0], 0.25f);
    EXPECT_FLOAT_EQ(clip->samples[1], -0.5f);
}

TEST(WavFile, RefusesMalformedFiles) {
    const std::string good = test::WavBytes({1, 2, 3, 4});
    // Overwrites bytes in place, so the other header fields keep their offsets.
    const auto with = [&good](std::size_t at, std::string value) {
        std::string bytes = good;
        bytes.replace(at, value.size(), value);
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "RIFF"},
        {"not RIFF", with(0, "RIFX"), "RIFF"},
        {"not WAVE", with(8, "AVI "), "WAVE"},
        {"compressed", with(20, std::string("\x02\x00", 2)), "PCM"},
        {"three channels", with(22, std::string("\x03\x00", 2)), "unsupported"},
        {"24-bit", with(34, std::string("\x18\x00", 2)), "unsupported"},
        {"rate too high", with(24, std::string("\x00\x00\x10\x00", 4)), "unsupported"},
        {"data longer than file", with(40, std::string("\xFF\xFF\xFF\x7F", 4)), "longer"},
        {"format chunk cut short", with(16, std::string("\x04\x00\x00\x00", 4)), "short"},
        {"no data chunk", good.substr(0, 36), "no data"},
        {"data before format", good.substr(0, 12) + good.substr(36), "before"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.bytes, error)) << c.name;
        // Checking the reason shows that the intended rule refused the file and not an earlier
        // one.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
