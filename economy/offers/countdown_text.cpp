/*
 * Turns a tick span into countdown text by walking a format once, copying ordinary characters and
 * writing a number for each of the four letters. One overload fills a caller's string; the other
 * wraps it to return a new one.
 */
#include "economy/offers/countdown_text.h"

#include <charconv>

#include "engine/time/clock.h"

namespace CountdownText {

namespace {

void AppendNumber(const std::int64_t value, std::string& out) {
    // A 64-bit value takes at most 20 characters with its sign. to_chars adds no terminator, so
    // the length comes from result.ptr.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

}  // namespace

void Format(const std::string_view format, const std::int64_t spanTicks, std::string& out) {
    using engine::Clock;
    out.clear();
    // Digits hold none of the four letters, so one pass equals replacing them one after another.
    for (const char c : format) {
        switch (c) {
            // Days are not wrapped and nothing is zero-padded: 90,061 seconds with "D:H:M:S" gives
            // 1:1:1:1.
            case 'D': AppendNumber(spanTicks / Clock::kTicksPerDay, out); break;
            case 'H': AppendNumber(spanTicks / Clock::kTicksPerHour % 24, out); break;
            case 'M': AppendNumber(spanTicks / Clock::kTicksPerMinute % 60, out); break;
            case 'S': AppendNumber(spanTicks / Clock::kTicksPerSecond % 60, out); break;
            default: out.push_back(c);
        }
    }
}

std::string Format(const std::string_view format, const std::int64_t spanTicks) {
    std::string out;
    Format(format, spanTicks, out);
    return out;
}

}  // namespace CountdownText
