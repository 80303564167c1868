#include "foundation/util/mavri_son.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KxLib::MavriSON;

struct ParseCase {
    const char* text;
    MavriSON::Dictionary expected;
};

const ParseCase kParseCases[] = {
    {"", {}},
    {"network=0", {{"network", "0"}}},
    {"loaded=false", {{"loaded", "false"}}},
    {"closed=true", {{"closed", "true"}}},
    {"a=1,b=2", {{"a", "1"}, {"b", "2"}}},
    {"a=1,a=2", {{"a", "2"}}},
    {"A=1,a=2", {{"A", "1"}, {"a", "2"}}},
    {"key=", {{"key", ""}}},
    {"a= 1 ", {{"a", " 1 "}}},
    {"a=b=c", {{"a", ""}, {"b", "c"}}},
    {"a=[x,y=1],b=2", {{"a", "x,y=1"}, {"b", "2"}}},
    {"a=[[x]]", {{"a", "[x]"}}},
    {"[x]", {{"", "x"}}},
    {"abc", {}},
    {"=", {{"", ""}}},
    {"a=1,", {{"a", "1"}}},
    {"lead,a=1", {{"a", "1"}}},
    // Text after a stray closing bracket is dropped; the key keeps the value its "=" gave it.
    {"a=1]", {{"a", ""}}},
    {"a=1,b", {{"a", "1"}}},
    // Below depth 0 "=" is plain text.
    {"]]=x", {}},
};

TEST(MavriSON, ParseReadsEveryCaseOfTheTable) {
    for (const ParseCase& c : kParseCases) EXPECT_EQ(MavriSON::Parse(c.text), c.expected) << '"' << c.text << '"';
}

struct ArrayCase {
    const char* text;
    std::vector<std::string> expected;
};

const ArrayCase kArrayCases[] = {
    {"", {}},
    {"[a,b],[c]", {"a,b", "c"}},
    {"[[x]]", {"[x]"}},
    {"a,b", {}},
    {"[a]x[b]", {"a", "xb"}},
    {"[a]tail", {"a"}},
    {"[]", {""}},
};

TEST(MavriSON, ParseArrayReadsEveryCaseOfTheTable) {
    for (const ArrayCase& c : kArrayCases) {
        EXPECT_EQ(MavriSON::ParseArray(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
