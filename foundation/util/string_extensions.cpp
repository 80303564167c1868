/*
 * Compares, searches, edits and splits text through views, copying only into the strings it
 * returns. The case-blind paths of `Equals` and `Contains` share one character test, so they agree
 * on which letters match.
 */
#include "foundation/util/string_extensions.h"

#include <algorithm>
#include <cctype>

namespace StringExtensions {

namespace {
bool EqualIgnoringCase(char a, char b) {
    // The casts matter because `std::tolower` is undefined for negative values other than EOF,
    // which a signed char can hold.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}
}  // namespace

bool Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), EqualIgnoringCase);
}

bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return source.find(toCheck) != std::string_view::npos;
    return std::search(source.begin(), source.end(), toCheck.begin(), toCheck.end(), EqualIgnoringCase) != source.end();
}

std::string ReplaceAtIndex(std::string_view source, std::size_t startIndex, std::string_view toReplace) {
    // The index is checked before the subtraction, which would otherwise wrap around as an
    // unsigned value.
    if (toReplace.empty() || startIndex > source.size() || toReplace.size() > source.size() - startIndex) {
        return std::string(source);
    }
    const std::string_view part = source.substr(startIndex, toReplace.size());
    std::string result;
    result.reserve(source.size());
    // For "a-b-c", index 1 and "+", the part is "-"; both dashes go, leaving "abc", and the insert
    // gives "a+bc".
    for (std::size_t at = 0; at < source.size();) {
        if (source.compare(at, part.size(), part) == 0) {
            at += part.size();
        } else {
            result += source[at++];
        }
    }
    // Removing matches ahead of the index can leave too little text to insert into: "abcabc" with
    // index 3 and "xyz" shrinks to nothing, so the source comes back.
    if (startIndex > result.size()) return std::string(source);
    result.insert(startIndex, toReplace);
    return result;
}

std::vector<std::string> Split(const std::string_view source, const std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = source.find_first_of(separators); at != std::string_view::npos;
         at = source.find_first_of(separators, start)) {
        pieces.emplace_back(source.substr(start, at - start));
        start = at + 1;
    }
    // The tail is added even when empty, so "a," gives two pieces.
    pieces.emplace_back(source.substr(start));
    return pieces;
}

}  // namespace StringExtensions
