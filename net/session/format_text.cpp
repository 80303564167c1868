/*
 * Copies the pattern from left to right, replacing one brace pair in each pass of the loop.
 */
#include "net/session/format_text.h"

#include <vector>

std::string FormatText(const std::string_view pattern, const std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> arguments(values);
    std::string text;
    text.reserve(pattern.size());
    std::size_t position = 0;
    while (position < pattern.size()) {
        const std::size_t open = pattern.find('{', position);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // An opening brace that is never closed ends the loop, and the rest is copied as it
        // stands.
        if (close == std::string_view::npos) break;
        const std::string_view digits = pattern.substr(open + 1, close - open - 1);
        std::size_t index = 0;
        bool numeric = !digits.empty();
        for (const char digit : digits) {
            numeric = numeric && digit >= '0' && digit <= '9';
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        text.append(pattern.substr(position, open - position));
        // With the values "a" and "b", "{1}-{5}-{x}" becomes "b-{5}-{x}": 5 has no value and x is
        // no number. The index computed from non-digits is never used.
        if (numeric && index < arguments.size()) {
            text.append(arguments[index]);
        } else {
            text.append(pattern.substr(open, close - open + 1));
        }
        position = close + 1;
    }
    text.append(pattern.substr(std::min(position, pattern.size())));
    return text;
}
