/*
 * Expands numbered placeholders in one left-to-right pass over the pattern, copying the text
 * between them unchanged. Inserted values are appended and not scanned again, so braces inside a
 * value stay plain text.
 */
#include "engine/core/format_text.h"

namespace engine {

namespace {

bool IsDigit(const char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatText(const std::string_view pattern, const std::span<const std::string_view> values) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t position = 0;
    while (position < pattern.size()) {
        const std::size_t open = pattern.find('{', position);
        if (open == std::string_view::npos) break;
        text.append(pattern.substr(position, open - position));
        std::size_t end = open + 1;
        // The index saturates past the value count, so a long digit run cannot overflow.
        std::size_t index = 0;
        while (end < pattern.size() && IsDigit(pattern[end])) {
            // With two values, "{12345}" takes the index to 1, then 12, and holds there; 12 is
            // past the count, so the text stays as written.
            if (index <= values.size()) index = index * 10 + static_cast<std::size_t>(pattern[end] - '0');
            ++end;
        }
        const bool placeholder = end > open + 1 && end < pattern.size() && pattern[end] == '}';
        if (placeholder && index < values.size()) {
            text.append(values[index]);
            position = end + 1;
        } else {
            // Only the brace is consumed, so "{{0}" gives "{" followed by the first value.
            text += '{';
            position = open + 1;
        }
    }
    text.append(pattern.substr(position));
    return text;
}

std::string FormatText(const std::string_view pattern, const std::initializer_list<std::string_view> values) {
    return FormatText(pattern, std::span<const std::string_view>(values.begin(), values.size()));
}

}  // namespace engine
