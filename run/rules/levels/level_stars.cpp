/*
 * Turns a level's star text into sorted thresholds, and a quantity into fractional progress or a
 * whole star count. ParseThresholds yields the rising order that Progress and NumberOfStars read.
 * The functions share no state, so only the thresholds passed in link them.
 */
#include "run/rules/levels/level_stars.h"

#include <algorithm>

#include "foundation/prefs/number_text.h"
#include "run/rules/levels/level_texts.h"

namespace LevelStars {

namespace {

// The part of the span from `low` to `high` that the quantity covers, 0 to 1.
float SpanPart(const float quantity, const float low, const float high) {
    // Keeps the division below from a zero width. Thresholds 0, 10, 20 bring Progress here, as
    // their first span runs from 0 to 0.
    if (high == low) return quantity >= high ? 1.0f : 0.0f;
    return std::clamp((quantity - low) / (high - low), 0.0f, 1.0f);
}

}  // namespace

std::optional<Thresholds> ParseThresholds(std::string_view text) {
    Thresholds numbers{};
    std::size_t count = 0;
    while (true) {
        const std::size_t separator = text.find(LevelTexts::kStarsSeparator);
        const std::string_view part = text.substr(0, separator);
        // Checked before the store, so a fourth part never writes past the array. "1;2;3;" fails
        // here because its last separator leaves an empty fourth part.
        if (count == numbers.size()) return std::nullopt;
        const std::optional<int> number = NumberText::ParseInt(part);
        if (!number) return std::nullopt;
        numbers[count++] = *number;
        if (separator == std::string_view::npos) break;
        text.remove_prefix(separator + 1);
    }
    if (count != numbers.size()) return std::nullopt;
    if (numbers[0] == numbers[1] || numbers[1] == numbers[2] || numbers[0] == numbers[2]) return std::nullopt;
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::optional<float> Progress(const float quantity, const Thresholds& thresholds) {
    const auto [first, second, third] = thresholds;
    if (first < second && second < third) {
        // With thresholds 10, 20, 40 a quantity of 25 gives 1 + 1 + 5/20 = 2.25.
        return SpanPart(quantity, 0.0f, static_cast<float>(first)) +
               SpanPart(quantity, static_cast<float>(first), static_cast<float>(second)) +
               SpanPart(quantity, static_cast<float>(second), static_cast<float>(third));
    }
    // Equal thresholds act as the size of one star: with 10, 10, 10 a quantity of 25 gives 2.5.
    // Zero is handled apart because it cannot divide.
    if (first == second && second == third) {
        if (first == 0) return quantity >= 0.0f ? 3.0f : 0.0f;
        return std::clamp(quantity / static_cast<float>(first), 0.0f, 3.0f);
    }
    return std::nullopt;
}

int NumberOfStars(const float quantity, const Thresholds& thresholds) {
    const auto [first, second, third] = thresholds;
    if (quantity >= static_cast<float>(first) && quantity < static_cast<float>(second)) return 1;
    if (quantity >= static_cast<float>(second) && quantity < static_cast<float>(third)) return 2;
    if (quantity >= static_cast<float>(third)) return 3;
    return 0;
}

}  // namespace LevelStars
