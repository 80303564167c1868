/*
 * Pins PercentEncode with a table: unreserved characters stay, other bytes become % and two
 * upper-case hex digits, and an existing escape is encoded again, so %41 gives %2541.
 */
#include "platform/http/url_encode.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentEncode, KeepsOnlyUnreservedBytes) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"com.example-game_2~x", "com.example-game_2~x"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
        {"two words+plus", "two%20words%2Bplus"},
        {"https://h/p", "https%3A%2F%2Fh%2Fp"},
        {"%41", "%2541"},
        {"\xc3\xb1", "%C3%B1"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::PercentEncode(c.text), c.expected) << c.text;
}

}  // namespace
