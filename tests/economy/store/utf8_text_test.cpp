/*
 * Checks that decoding bytes as UTF-8 leaves valid text as it is and puts U+FFFD in place of
 * invalid parts.
 */
#include "economy/store/utf8_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string Decode(const std::string& bytes) {
    const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
    return KxLib::Store::Utf8Text::Decode(raw);
}

TEST(Utf8Text, KeepsWellFormedTextAndReplacesEachMaximalIllFormedPart) {
    const std::string r = "\xEF\xBF\xBD";
    // One replacement stands for the longest start of a valid sequence, not for each byte. E2 82
    // could still become a character, so together they give one; 80 can never follow E0, so E0 80
    // 80 gives three.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"Stock", "Stock"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        {"\xFF", r},
        {"a\x80" "b", "a" + r + "b"},
        {"\xC0\xAF", r + r},                   // overlong lead bytes never start a sequence
        {"\xE0\x80\x80", r + r + r},           // overlong three-byte form
        {"\xED\xA0\x80", r + r + r},           // surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},   // above U+10FFFF
        {"\xE2\x82", r},                       // cut short: one replacement for the part
        {"\xE2\x82" "A", r + "A"},
        {"\xF0\x9F\x8E", r},
        {"\xC3", r},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Decode(bytes), text);
}

}  // namespace
