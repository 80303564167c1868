/*
 * Checks the filling of numbered placeholders in localised texts and the conversion of written
 * line-break escapes. Whatever cannot be filled must stay in the text exactly as written, with a
 * false result telling the caller so.
 */
#include "gui/language/composite_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using Language::FormatValue;

// Starts from an empty string, since AppendComposite adds to its output, and checks the
// completeness result along with the text.
std::string Format(std::string_view text, const std::vector<FormatValue>& values, bool expectComplete = true) {
    std::string out;
    EXPECT_EQ(Language::AppendComposite(out, text, values), expectComplete) << text;
    return out;
}

TEST(CompositeFormat, ReplacesItemsByTheirValues) {
    const std::vector<FormatValue> values = {7, "runner", 2.5f, 1234567.891, -3LL};
    // A positive width pads on the left, a negative one on the right, and a width that is too
    // small cuts nothing. Number formats leave text unchanged, and the unsupported X falls back to
    // the plain number.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Level {0}", "Level 7"},
        {"{1} {0} {1}", "runner 7 runner"},
        {"{2}|{3}|{4}", "2.5|1234567.891|-3"},
        {"[{0,4}] [{0,-4}] [{1,2}]", "[   7] [7   ] [runner]"},
        {"{3:N2} {3:F0} {0:N1} {1:N2}", "1,234,567.89 1234568 7.0 runner"},
        {"{0:X}", "7"},
        {"{{0}} is {0}", "{0} is 7"},
        {"no placeholders", "no placeholders"},
        {"{ 0}", "{ 0}"},
    };
    for (const auto& c : cases) {
        const bool complete = std::string_view(c.text) != "{ 0}";
        EXPECT_EQ(Format(c.text, values, complete), c.expected) << c.text;
    }
}

TEST(CompositeFormat, CountsCharactersNotBytesWhenAligning) {
    // Five characters but seven bytes in UTF-8: width 6 needs one space, while counting bytes
    // would add none.
    EXPECT_EQ(Format("[{0,6}]", {"Größe"}), "[ Größe]");
}

TEST(CompositeFormat, LeavesItemsWithoutValuesAsWrittenAndLogs) {
    test::LogCapture log;
    EXPECT_EQ(Format("{0} of {1} and {2,3:N0}", {5}, false), "5 of {1} and {2,3:N0}");
    EXPECT_TRUE(log.Contains("Localised text \"{0} of {1} and {2,3:N0}\" has placeholders that 1 value(s) cannot fill"));
}

TEST(CompositeFormat, LeavesMalformedItemsAndLoneBracesAsWritten) {
    test::LogCapture log;
    // The last two are well formed but have an index and a width beyond the accepted range.
    const char* texts[] = {"{", "}", "a } b", "{x}", "{0", "{0,}", "{0,-}", "{1000000}", "{0,1001}"};
    for (const char* text : texts) {
        std::string out;
        EXPECT_FALSE(Language::AppendComposite(out, text, std::vector<FormatValue>{1, 2}));
        EXPECT_EQ(out, text);
    }
    // A brace inside a format breaks the item; what follows is read afresh.
    std::string out;
    // The inner brace ends the first item as plain text "{0:N", then {1} gives 2 and the last
    // brace stands alone.
    EXPECT_FALSE(Language::AppendComposite(out, "{0:N{1}}", std::vector<FormatValue>{1, 2}));
    EXPECT_EQ(out, "{0:N2}");
}

TEST(CompositeFormat, TurnsBackslashNIntoLineBreaks) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"one\\ntwo", "one\ntwo"}, {"\\n\\n", "\n\n"}, {"a\\\\nb", "a\\\nb"}, {"end\\", "end\\"}, {"n\\", "n\\"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        Language::ReplaceEscapedLineBreaks(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

}  // namespace
