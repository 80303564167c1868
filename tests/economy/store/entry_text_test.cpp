/*
 * Checks the conversions between stored entry texts and floats, truth values and 64-bit integers.
 * The tables pair an input with its expected result, and a refused text is expected as an empty
 * optional rather than as some default value. Formatting and parsing are also chained to show
 * which floats survive a write followed by a read.
 */
#include "economy/store/entry_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace KxLib::Store;

// In these cases plain notation holds from 0.0001 up to 9999999; beyond that the text switches to
// an exponent of two digits, as 10000000 gives 1E+07 and 0.00001 gives 1E-05. Negative zero loses
// its sign.
TEST(EntryText, FormatsFloatsInGeneralFormWithSevenSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0F, "0"},
        {-0.0F, "0"},
        {1.0F, "1"},
        {3.0F, "3"},
        {-3.0F, "-3"},
        {2.5F, "2.5"},
        {0.1F, "0.1"},
        {1.0F / 3.0F, "0.3333333"},
        {250.75F, "250.75"},
        {9999999.0F, "9999999"},
        {10000000.0F, "1E+07"},
        {12345678.0F, "1.234568E+07"},
        {-12345678.0F, "-1.234568E+07"},
        {3.4028235e38F, "3.402823E+38"},
        {0.0001F, "0.0001"},
        {0.00001F, "1E-05"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(EntryText::FormatFloat(value), text) << value;
}

TEST(EntryText, WholeStocksReadBackExactly) {
    for (const float value : {0.0F, 1.0F, 7.0F, 250.0F, 100000.0F, 9999999.0F, -5.0F}) {
        EXPECT_EQ(EntryText::ParseFloat(EntryText::FormatFloat(value)), value);
    }
    // 12345678 is written as 1.234568E+07, which reads back as 12345680, so a stock of eight
    // digits can change across a save.
    EXPECT_EQ(EntryText::ParseFloat(EntryText::FormatFloat(12345678.0F)), 12345680.0F)
        << "seven significant digits";
}

// One sign may lead, blanks around the number are dropped, and digits may be missing on one side
// of the point. Underflow gives 0, as for 1E-50, while overflow such as 1e39 is refused because a
// float ends near 3.4e38. Infinity has to be spelled out.
TEST(EntryText, ParsesFloatTextsAndRefusesOthers) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"3", 3.0F},
        {"  3 \t", 3.0F},
        {"+1.5", 1.5F},
        {"-0.25", -0.25F},
        {".5", 0.5F},
        {"5.", 5.0F},
        {"1.234568E+07", 12345680.0F},
        {"1e3", 1000.0F},
        {"1E-50", 0.0F},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5x", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"++1", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan(1)", std::nullopt},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(EntryText::ParseFloat(text), value) << '"' << text << '"';
    // NaN compares unequal to itself, so a row in the table above would fail even on the right
    // result.
    const std::optional<float> nan = EntryText::ParseFloat("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(EntryText, ParsesTruthValuesInAnyCaseWithBlanksAround) {
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"True", true},   {"False", false}, {"true", true},       {"FALSE", false},  {" tRuE\n", true},
        {"", std::nullopt}, {"1", std::nullopt}, {"yes", std::nullopt}, {"Tru", std::nullopt},
        {"True False", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(EntryText::ParseBool(text), value) << '"' << text << '"';
    EXPECT_EQ(EntryText::FormatBool(true), "True");
    EXPECT_EQ(EntryText::FormatBool(false), "False");
}

// The limits are tested on both sides: 9223372036854775807 is accepted, and one more is refused
// instead of wrapping or clamping. Fractions and exponents are refused too, so 1e3 is no integer
// here although ParseFloat takes it.
TEST(EntryText, ParsesSigned64BitIntegersWithinRange) {
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", 0},
        {"-1", -1},
        {" +7 ", 7},
        {"638412345678901234", 638412345678901234},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"+-1", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(EntryText::ParseInt64(text), value) << '"' << text << '"';
    EXPECT_EQ(EntryText::FormatInt64(-1), "-1");
    EXPECT_EQ(EntryText::FormatInt64(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
