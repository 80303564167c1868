#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/wav_file.h"

// Sound files are content anyone can replace: any bytes must parse or be refused, never crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (const auto clip = engine::ParseWav(std::span(data, size), error)) {
        float sum = 0.0f;
        for (const float sample : clip->samples) sum += sample;
        (void)sum;
    }
    return 0;
}
