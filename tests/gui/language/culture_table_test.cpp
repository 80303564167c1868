/*
 * Checks how numbers are written for a culture: the table of separators and digits read from JSON,
 * the parsing of format strings such as "N2", and the resulting digits. Lookups of unknown codes
 * fall back to an invariant format, whereas malformed tables are refused as a whole with an error
 * text.
 */
#include "gui/language/culture_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Language::CultureTable;
using Language::NumberFormat;
using Language::NumericFormat;

TEST(CultureTable, ReadsEveryCultureOfTheGameData) {
    // Every code of the language-code table but Hindi's shared "en".
    EXPECT_EQ(CultureTable::Current().size(), 21u);
    EXPECT_EQ(CultureTable::Current().Find("es").groupSeparator, ".");
    EXPECT_EQ(CultureTable::Current().Find("es").decimalSeparator, ",");
}

TEST(CultureTable, GivesTheInvariantFormatForAnUnlistedCode) {
    std::string error;
    const auto table = CultureTable::Parse(R"({"cultures": {"es": {"groupSeparator": ".", "decimalSeparator": ",",
                                                                    "decimalDigits": 3}}})",
                                           error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Find("es").decimalDigits, 3);
    // An unlisted code is not an error: Find still returns a usable format, with the invariant
    // separators and two decimals.
    const NumberFormat& invariant = table->Find("xx");
    EXPECT_EQ(invariant.groupSeparator, ",");
    EXPECT_EQ(invariant.decimalSeparator, ".");
    EXPECT_EQ(invariant.decimalDigits, 2);
}

TEST(CultureTable, RefusesIncompleteOrOutOfRangeEntries) {
    // The entries go from a wrong document shape to single bad values: an empty code, a missing or
    // empty separator, one of nine characters, and digit counts that are too large, negative or
    // fractional.
    const char* documents[] = {
        "",
        "[]",
        R"({"cultures": []})",
        R"({"cultures": {"es": 1}})",
        R"({"cultures": {"": {"groupSeparator": ".", "decimalSeparator": ",", "decimalDigits": 2}}})",
        R"({"cultures": {"es": {"decimalSeparator": ",", "decimalDigits": 2}}})",
        R"({"cultures": {"es": {"groupSeparator": ".", "decimalSeparator": "", "decimalDigits": 2}}})",
        R"({"cultures": {"es": {"groupSeparator": "123456789", "decimalSeparator": ",", "decimalDigits": 2}}})",
        R"({"cultures": {"es": {"groupSeparator": ".", "decimalSeparator": ",", "decimalDigits": 16}}})",
        R"({"cultures": {"es": {"groupSeparator": ".", "decimalSeparator": ",", "decimalDigits": -1}}})",
        R"({"cultures": {"es": {"groupSeparator": ".", "decimalSeparator": ",", "decimalDigits": 2.5}}})",
    };
    for (const char* document : documents) {
        // Declared inside the loop so that a message from an earlier document cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(CultureTable::Parse(document, error)) << document;
        EXPECT_FALSE(error.empty()) << document;
    }
}

// The letter may be in either case. A missing precision stays nullopt, distinct from zero, so that
// the choice of a default is left open. Two digits are the limit: 99 passes, 100 does not, and
// signs are refused.
TEST(NumericFormat, ParsesNAndFWithAnOptionalPrecision) {
    EXPECT_TRUE(NumericFormat::Parse("N")->grouped);
    EXPECT_EQ(NumericFormat::Parse("N")->precision, std::nullopt);
    EXPECT_EQ(NumericFormat::Parse("n3")->precision, 3);
    EXPECT_FALSE(NumericFormat::Parse("F99")->grouped);
    EXPECT_EQ(NumericFormat::Parse("F99")->precision, 99);
    for (const char* refused : {"", "D", "N100", "N-1", "N+1", "Nx", "#,#", "G"}) {
        EXPECT_EQ(NumericFormat::Parse(refused), std::nullopt) << refused;
    }
}

// Halves move away from zero, so 2.5 gives 3 where rounding to even would give 2. A carry can
// lengthen the number: 999.5 becomes 1,000 and gains a separator. The value 1e20 does not fit a
// 64-bit integer, and negative zero loses its sign.
TEST(NumberFormat, RoundsTheExactValueHalfAwayFromZero) {
    const NumberFormat format;
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {999999.995, 2, "999,999.99"},  // the double lies just below the half
        {999.5, 0, "1,000"},
        {0.0049999, 2, "0.00"},
        {9.999, 2, "10.00"},
        {1e20, 0, "100,000,000,000,000,000,000"},
        {-0.0, 2, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(format.FormatReal(c.value, c.decimals, true), c.expected) << c.value;
    EXPECT_EQ(format.FormatReal(1234.5, 1, false), "1234.5");
    EXPECT_EQ(format.FormatReal(std::numeric_limits<double>::quiet_NaN(), 2, true), "NaN");
    EXPECT_EQ(format.FormatReal(-std::numeric_limits<double>::infinity(), 2, true), "-Infinity");
    // The smallest value has no positive counterpart in long long, so its digits cannot be had by
    // simply negating it.
    EXPECT_EQ(format.FormatInteger(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
}

}  // namespace
