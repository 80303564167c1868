// Feeds arbitrary text to the reader of the remote speed factor.
// Checks: no crash or read past the input; a text read as a factor gives a finite number and
// is made of decimal-number characters only.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "run/runner/distance_speed_multiplier.h"

namespace {

void Require(const bool condition) {
    if (!condition) std::abort();
}

bool IsNumberCharacter(const char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<float> factor = DistanceSpeedMultiplier::ParseFactor(text);
    if (!factor) return 0;
    Require(std::isfinite(*factor));
    for (const char c : text) Require(IsNumberCharacter(c));
    return 0;
}
