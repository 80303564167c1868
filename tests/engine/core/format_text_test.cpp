/*
 * Pins how numbered placeholders in a pattern are replaced by values, using tables of pattern,
 * values and expected text. Braces that do not form a placeholder with a matching value come out
 * unchanged.
 */
#include "engine/core/format_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* pattern;
    std::vector<std::string_view> values;
    const char* expected;
};

TEST(FormatText, ReplacesEachPlaceholderByItsValue) {
    const Case cases[] = {
        {"Player Accepted: {0}, SessionId: {1}", {"Ann", "p-1"}, "Player Accepted: Ann, SessionId: p-1"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"no placeholder", {}, "no placeholder"},
        {"{0}", {""}, ""},
        // A value is never read as a pattern.
        {"{0}", {"{1}"}, "{1}"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FormatText(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(FormatText, ReadsIndexesOfSeveralDigits) {
    const std::vector<std::string_view> values{"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11"};
    // All digits up to the closing brace form the index: {1}0 is value 1 and then a plain 0, while
    // {01} reads as 1.
    EXPECT_EQ(engine::FormatText("{10}|{11}|{1}0|{01}", values), "v10|v11|v10|v1");
}

TEST(FormatText, KeepsAPlaceholderWithoutAValueAsWritten) {
    // With one value just index 0 exists, so {2} stays. The very long index exceeds 64 bits and
    // must not wrap round to a valid one.
    const Case cases[] = {
        {"{2} and {0}", {"a"}, "{2} and a"},
        {"{12}", {"a", "b"}, "{12}"},
        {"{0}", {}, "{0}"},
        {"{99999999999999999999999999}", {"a"}, "{99999999999999999999999999}"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FormatText(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(FormatText, CopiesOtherBracesAsPlainText) {
    // Doubling a brace is no escape: in {{0}} the inner {0} becomes a and the outer pair is
    // copied.
    const Case cases[] = {
        {"{x} {} { } {", {"a"}, "{x} {} { } {"},
        {"}{0}}", {"a"}, "}a}"},
        {"{{0}}", {"a"}, "{a}"},
        {"expected {\"keys\": [...]} {0", {"a"}, "expected {\"keys\": [...]} {0"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FormatText(c.pattern, c.values), c.expected) << c.pattern;
}

}  // namespace
