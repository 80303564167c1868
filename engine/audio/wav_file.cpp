/*
 * Turns the bytes of a WAVE file into mono float samples. ParseWav checks the file header and
 * walks the chunks: the format chunk goes through ReadFormat, and the first data chunk is decoded
 * with that format and ends the walk. The format therefore has to come before the data, and chunks
 * after the data are not looked at. Each failure sets the error text and returns null.
 */
#include "engine/audio/wav_file.h"

#include <string_view>

#include "engine/io/byte_reader.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 96000;

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// Consumes the four bytes even when they do not match, so a caller can't try a second tag at the
// same place.
bool Tag(ByteReader& reader, std::string_view tag) {
    const auto bytes = reader.Bytes(4);
    return bytes && std::string_view(reinterpret_cast<const char*>(bytes->data()), 4) == tag;
}

std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk, std::string& error) {
    ByteReader reader(chunk);
    const auto tag = reader.Get<std::uint16_t>();
    const auto channels = reader.Get<std::uint16_t>();
    const auto rate = reader.Get<std::uint32_t>();
    reader.Get<std::uint32_t>();  // byte rate, implied by the rest
    const auto blockAlign = reader.Get<std::uint16_t>();
    const auto bits = reader.Get<std::uint16_t>();
    // One check covers all the reads above and must come before the values are dereferenced. Extra
    // bytes at the end of the chunk are ignored.
    if (reader.failed()) {
        error = "short format chunk";
        return std::nullopt;
    }
    if (*tag != kFormatPcm) {
        error = "not PCM";
        return std::nullopt;
    }
    // The block size must agree with the other fields, for example 2 channels of 16 bits make 4
    // bytes. Decode relies on these limits for a frame size that is not zero, and the rate is
    // known to fit an int before it is cast.
    if ((*channels != 1 && *channels != 2) || (*bits != 8 && *bits != 16) || *rate < kMinRate || *rate > kMaxRate ||
        *blockAlign != *channels * (*bits / 8)) {
        error = "unsupported format (PCM 8/16-bit, 1-2 channels, 8-96 kHz)";
        return std::nullopt;
    }
    return Format{*channels, static_cast<int>(*rate), *bits};
}

// The index counts single values across channels, not bytes. 8-bit data is unsigned around 128, so
// 0 gives -1 and 128 gives 0. 16-bit data is signed with the low byte first: bytes 0x00 0xC0 form
// -16384, which gives -0.5.
float Sample(std::span<const std::uint8_t> data, std::size_t index, int bits) {
    if (bits == 8) return (static_cast<float>(data[index]) - 128.0f) / 128.0f;
    const auto value = static_cast<std::int16_t>(data[2 * index] | (data[2 * index + 1] << 8));
    return static_cast<float>(value) / 32768.0f;
}

ClipSamples Decode(const Format& format, std::span<const std::uint8_t> data) {
    const std::size_t frameBytes = static_cast<std::size_t>(format.channels) * (format.bitsPerSample / 8);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames. Empty
    // data gives a clip without samples.
    const std::size_t frames = data.size() / frameBytes;
    ClipSamples clip{format.sampleRate, std::vector<float>(frames)};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0.0f;
        for (int channel = 0; channel < format.channels; ++channel) {
            sum += Sample(data, frame * format.channels + channel, format.bitsPerSample);
        }
        // Averaging keeps stereo within -1..1: channels of 0.5 and -0.1 become 0.2.
        clip.samples[frame] = sum / static_cast<float>(format.channels);
    }
    return clip;
}

}  // namespace

std::optional<ClipSamples> ParseWav(std::span<const std::uint8_t> bytes, std::string& error) {
    ByteReader reader(bytes);
    if (!Tag(reader, "RIFF")) {
        error = "not a RIFF file";
        return std::nullopt;
    }
    // The stated size only has to be present; its value is not used, and the chunks are bounded by
    // the bytes really there.
    const auto riffSize = reader.Get<std::uint32_t>();
    if (!riffSize || !Tag(reader, "WAVE")) {
        error = "not a WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    // A chunk header takes 8 bytes, four for the name and four for the size; a shorter rest ends
    // the walk.
    while (reader.remaining() >= 8) {
        const auto id = reader.Bytes(4);
        const auto size = reader.Get<std::uint32_t>();
        const auto chunk = size ? reader.Bytes(*size) : std::nullopt;
        if (!chunk) {
            error = "chunk longer than the file";
            return std::nullopt;
        }
        // Chunks are padded to an even length; the pad byte may be missing at the very end.
        if ((*size & 1U) != 0 && reader.remaining() > 0) reader.U8();
        const std::string_view name(reinterpret_cast<const char*>(id->data()), 4);
        if (name == "fmt ") {
            // A format chunk that can't be used fails the whole file, with the reason already set
            // by ReadFormat.
            format = ReadFormat(*chunk, error);
            if (!format) return std::nullopt;
        } else if (name == "data") {
            if (!format) {
                error = "data before the format chunk";
                return std::nullopt;
            }
            return Decode(*format, *chunk);
        }
    }
    error = "no data chunk";
    return std::nullopt;
}

}  // namespace engine
