#pragma once

#include <string>
#include <string_view>
#include <vector>

// How two texts are compared: byte by byte, or with ASCII letters folded to one case.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

namespace StringExtensions {

// True when both texts are equal under the comparison.
bool Equals(std::string_view a, std::string_view b, StringComparison comparison);
// True when `toCheck` occurs in `source` under the comparison.
bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison);

// Takes the part of `source` at `startIndex` as long as `toReplace`, removes every occurrence
// of it from `source`, then inserts `toReplace` at `startIndex`; for a part that occurs once
// this replaces the characters at `startIndex`. Returns `source` unchanged when `toReplace` is
// empty, when the part runs past the end, or when the removals leave fewer than `startIndex`
// characters.
std::string ReplaceAtIndex(std::string_view source, std::size_t startIndex, std::string_view toReplace);

// The pieces of `source` between any of the `separators` characters, empty pieces kept: "a,,b"
// gives a, "" and b; an empty source gives one empty piece.
std::vector<std::string> Split(std::string_view source, std::string_view separators);

}  // namespace StringExtensions
