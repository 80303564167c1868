#pragma once

#include <array>
#include <optional>
#include <string_view>

// Star thresholds of a mission level and the progress in stars a quantity makes.
namespace LevelStars {

using Thresholds = std::array<int, 3>;

// Three whole numbers joined by ";", pairwise different, sorted ascending; none for any other
// text (not three parts, a part that is not a plain integer, a repeated number).
std::optional<Thresholds> ParseThresholds(std::string_view text);

// Progress in stars, 0 to 3: for rising thresholds the sum of the three spans' parts reached,
// for equal thresholds the quantity over the threshold; none for thresholds that are neither.
// A span of zero width counts whole once the quantity reaches its end, else nothing.
std::optional<float> Progress(float quantity, const Thresholds& thresholds);

// 1, 2 or 3 when the quantity lies in the span of that star, else 0.
int NumberOfStars(float quantity, const Thresholds& thresholds);

}  // namespace LevelStars
