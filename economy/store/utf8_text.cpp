#include "economy/store/utf8_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace KxLib::Store::Utf8Text {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Lead {
    std::size_t length;        // bytes of the whole sequence; 0 for a byte that cannot lead
    std::uint8_t secondLow;    // the range of the second byte, narrower after E0, ED, F0, F4
    std::uint8_t secondHigh;
};

constexpr Lead LeadOf(const std::uint8_t byte) {
    if (byte < 0x80) return {1, 0, 0};
    if (byte < 0xC2) return {0, 0, 0};
    if (byte < 0xE0) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte < 0xF0) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte < 0xF4) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// How many bytes from `at` form a well-formed sequence, or the maximal subpart to replace
// (negated); at least one byte is always taken.
std::ptrdiff_t MeasureSequence(const std::span<const std::uint8_t> bytes, const std::size_t at) {
    const Lead lead = LeadOf(bytes[at]);
    if (lead.length == 0) return -1;
    std::size_t taken = 1;
    while (taken < lead.length && at + taken < bytes.size()) {
        const std::uint8_t byte = bytes[at + taken];
        const bool fits = taken == 1 ? byte >= lead.secondLow && byte <= lead.secondHigh : byte >= 0x80 && byte <= 0xBF;
        if (!fits) break;
        ++taken;
    }
    const auto length = static_cast<std::ptrdiff_t>(taken);
    return taken == lead.length ? length : -length;
}

}  // namespace

std::string Decode(const std::span<const std::uint8_t> bytes) {
    const auto* const chars = reinterpret_cast<const char*>(bytes.data());
    // Plain ASCII, the usual case, is copied as it is.
    if (std::all_of(bytes.begin(), bytes.end(), [](const std::uint8_t byte) { return byte < 0x80; })) {
        return std::string(chars, bytes.size());
    }
    std::string text;
    text.reserve(bytes.size() + kReplacement.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::ptrdiff_t measured = MeasureSequence(bytes, at);
        if (measured > 0) {
            text.append(chars + at, static_cast<std::size_t>(measured));
            at += static_cast<std::size_t>(measured);
        } else {
            text.append(kReplacement);
            at += static_cast<std::size_t>(-measured);
        }
    }
    return text;
}

}  // namespace KxLib::Store::Utf8Text
