// Feeds arbitrary text to the reader of a level's remote star thresholds.
// Checks: no crash or read past the input; thresholds read are strictly rising, and the text
// has exactly two separators; the progress they make of any quantity lies within 0..3.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "run/rules/levels/level_stars.h"

namespace {

void Require(const bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<LevelStars::Thresholds> stars = LevelStars::ParseThresholds(text);
    if (!stars) return 0;
    const auto [first, second, third] = *stars;
    Require(first < second && second < third);
    Require(std::count(text.begin(), text.end(), ';') == 2);
    for (const float quantity : {-1.0e9f, -1.0f, 0.0f, 0.5f, static_cast<float>(first), static_cast<float>(third), 1.0e9f}) {
        const std::optional<float> progress = LevelStars::Progress(quantity, *stars);
        Require(progress && std::isfinite(*progress) && *progress >= 0.0f && *progress <= 3.0f);
    }
    return 0;
}
