/*
 * Checks the conversion between numbers and text in both directions: parsing yields an empty
 * optional for text it refuses, and formatting must lose no precision.
 */
#include "foundation/prefs/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, ParsesWholeNumbersOnly) {
    // Surrounding spaces and one sign are accepted; the rest of the text must be digits.
    // 2147483647 is the largest int, so 2147483648 is refused rather than wrapped.
    const std::pair<const char*, std::optional<int>> ints[] = {
        {"0", 0},       {"-12", -12},   {" 7 ", 7},           {"+3", 3},     {"2147483647", 2147483647},
        {"", {}},       {"  ", {}},     {"2147483648", {}},   {"1.0", {}},   {"12abc", {}},
        {"+-3", {}},    {"0x10", {}},
    };
    for (const auto& [text, expected] : ints) EXPECT_EQ(NumberText::ParseInt(text), expected) << text;

    // 1e99 is beyond the float range and gives no value instead of infinity; a decimal comma is
    // refused.
    const std::pair<const char*, std::optional<float>> floats[] = {
        {"0.5", 0.5f}, {"-2", -2.0f}, {"1e3", 1000.0f}, {" .25", 0.25f}, {"1,5", {}}, {"1e99", {}}, {"", {}},
    };
    for (const auto& [text, expected] : floats) EXPECT_EQ(NumberText::ParseFloat(text), expected) << text;
}

TEST(NumberText, FormatsTheShortestTextThatReadsBack) {
    EXPECT_EQ(NumberText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(NumberText::FormatFloat(2.0f), "2");
    // Exact equality is meant here: the text must have enough digits to restore the same float.
    for (const float value : {0.1f, 1.0f / 3.0f, 123456.789f, -1e-20f}) {
        EXPECT_EQ(NumberText::ParseFloat(NumberText::FormatFloat(value)), value);
    }
}

}  // namespace
