/*
 * Checks the text form of the prefs model in both directions: parsing JSON text into an ordered
 * list of typed entries, and writing a model back as compact JSON. The parse tests compare whole
 * entry lists, so order and value type count as much as the values. The write tests fill a model
 * through Set and compare exact text, and the last test joins both halves by parsing what was just
 * written.
 */
#include "foundation/prefs/save_file_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Model = FilePlayerPrefs::FilePlayerPrefsModel;
using SaveValue = Model::Value;

TEST(SaveFileFormat, NumbersReadAsIntegersOnlyWithoutPointOrExponent) {
    const auto model = SaveFileFormat::Parse(
        R"({"data":{"i":1,"neg":-7,"zero":-0,"max":9223372036854775807,"min":-9223372036854775808,)"
        R"("real":1.0,"exp":1e2,"EXP":5E-1,"t":true,"f":false,"s":"x\u00e9\n"}})");
    ASSERT_TRUE(model);
    // The type of each literal matters here: 1.0 and 1e2 must come back as doubles although they
    // are whole numbers, while -0 comes back as integer zero and so loses its sign.
    const std::vector<Model::Entry> expected{
        {"i", std::int64_t{1}},
        {"neg", std::int64_t{-7}},
        {"zero", std::int64_t{0}},
        {"max", std::numeric_limits<std::int64_t>::max()},
        {"min", std::numeric_limits<std::int64_t>::min()},
        {"real", 1.0},
        {"exp", 100.0},
        {"EXP", 0.5},
        {"t", true},
        {"f", false},
        {"s", std::string("x\xc3\xa9\n")},
    };
    EXPECT_EQ(model->data(), expected);
}

TEST(SaveFileFormat, AcceptsWhitespaceAndTakesTheLastOfDuplicateKeysInTheFirstPlace) {
    const auto model = SaveFileFormat::Parse(" {\n \"data\" : { \"a\" : 1 , \"b\" : 2, \"a\" : \"x\" } }\n");
    ASSERT_TRUE(model);
    // The second "a" replaces the value 1 with "x" but keeps the slot of the first, so "a" still
    // stands before "b".
    EXPECT_EQ(model->data(), (std::vector<Model::Entry>{{"a", std::string("x")}, {"b", std::int64_t{2}}}));
    EXPECT_TRUE(SaveFileFormat::Parse(R"({"data":{}})"));
}

TEST(SaveFileFormat, RejectsEverythingButTheOneShape) {
    // The two long integers lie one step outside the 64-bit range and must fail instead of turning
    // into reals; 1e400 overflows a double. The byte 0xFF is not valid UTF-8, and ED A0 80 encodes
    // a surrogate. Those rows use ordinary literals because a raw string would keep the escapes as
    // text.
    const char* const cases[] = {
        "",
        "[]",
        "{}",
        "null",
        R"({"data":null})",
        R"({"data":[]})",
        R"({"Data":{}})",
        R"({"data":{},"data":{}})",
        R"({"data":{},"version":1})",
        R"({"data":{"a":null}})",
        R"({"data":{"a":[1]}})",
        R"({"data":{"a":{}}})",
        R"({"data":{"a":9223372036854775808}})",
        R"({"data":{"a":-9223372036854775809}})",
        R"({"data":{"a":1e400}})",
        R"({"data":{"a":NaN}})",
        "{\"data\":{\"a\":\"\xff\"}}",
        "{\"data\":{\"a\":\"\xed\xa0\x80\"}}",
        "{\"data\":{\"a\":\"tab\tinside\"}}",
        R"({"data":{}} {})",
        R"({"data":{"a":1})",
        R"({"data":{"a":1,}})",
    };
    for (const char* text : cases) EXPECT_FALSE(SaveFileFormat::Parse(text)) << text;
}

TEST(SaveFileFormat, WritesCompactTextInTableOrder) {
    Model model;
    EXPECT_EQ(SaveFileFormat::Serialize(model), R"({"data":{}})");
    model.Set("SessionCounter", std::int64_t{12});
    model.Set("sfxEnabled", std::int64_t{1});
    model.Set("nickname", std::string());
    model.Set("key \"quoted\"", 2.5);
    EXPECT_EQ(SaveFileFormat::Serialize(model),
              R"({"data":{"SessionCounter":12,"sfxEnabled":1,"nickname":"","key \"quoted\"":2.5}})");
}

TEST(SaveFileFormat, RealsAlwaysShowAPointOrAnExponent) {
    // Without the added ".0" a value such as 3.0 would be written as 3 and read back as an
    // integer. The rows 1e14 and 1e15 pin the place where the writer changes to an exponent.
    const std::pair<double, const char*> cases[] = {
        {3.0, "3.0"},       {-0.0, "-0.0"},       {0.5, "0.5"},      {1e14, "100000000000000.0"},
        {1e15, "1e+15"},    {0.0001, "0.0001"},   {0.00001, "1e-05"}, {123456789012345678.0, "1.2345678901234568e+17"},
        {5e-324, "5e-324"}, {-12.25, "-12.25"},
    };
    for (const auto& [value, written] : cases) {
        Model model;
        model.Set("v", value);
        EXPECT_EQ(SaveFileFormat::Serialize(model), std::string(R"({"data":{"v":)") + written + "}}");
    }
}

TEST(SaveFileFormat, EveryFiniteRealReadsBackToTheSameDouble) {
    // Includes the smallest subnormal, the largest finite double and the smallest normal one with
    // a minus sign, where a writer with too few digits would show first.
    const double cases[] = {0.0,    1.0,      -1.5,    0.1,    1.0 / 3.0, 1e21, 1e-7, 123456789012345678.0,
                            5e-324, 1.7976931348623157e308, -2.2250738585072014e-308};
    for (const double value : cases) {
        Model model;
        model.Set("v", value);
        const std::string text = SaveFileFormat::Serialize(model);
        const auto parsed = SaveFileFormat::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->data(), model.data()) << text;
    }
}

}  // namespace
