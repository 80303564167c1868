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

// The reading rules of the service's replies, case by case.
TEST(MavriSON, ReadsTheReplyFormatsEdgeCases) {
    const ParseCase parseCases[] = {
        {"a=1,b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1,b=[x=2,y=3]", {{"a", "1"}, {"b", "x=2,y=3"}}},
        {"a=[1],b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1=2", {{"a", ""}, {"1", "2"}}},
        {"=x", {{"", ""}}},
        {"x", {}},
        {"a=[x", {{"a", "x"}}},
        {"a=[x,", {{"a", ""}}},
        {"a=1]b", {{"a", "1]b"}}},
        // Below depth 0 every delimiter is data until the depth is back at 0 ("[" back at 0 is
        // an outermost bracket and dropped).
        {"a=1],b=2[,c=3", {{"a", "1],b=2"}, {"c", "3"}}},
    };
    for (const ParseCase& c : parseCases) EXPECT_EQ(MavriSON::Parse(c.text), c.expected) << '"' << c.text << '"';

    const ArrayCase arrayCases[] = {
        {"[a],x,[b]", {"a", "xb"}},
        {"[[a],[b]]", {"[a],[b]"}},
        {"a,b", {}},
    };
    for (const ArrayCase& c : arrayCases) {
        EXPECT_EQ(MavriSON::ParseArray(c.text), c.expected) << '"' << c.text << '"';
    }

    const ParseCase descapsulateCases[] = {
        {"[p=1,q=2]", {{"p", "1"}, {"q", "2"}}},
        {"[", {}},
        {"", {}},
        {"[]", {}},
        // Only the first and last character go, whatever they are.
        {"xp=1y", {{"p", "1"}}},
        // One pair of brackets goes: the inner pair quotes a value of the empty key.
        {"[[ip=1,port=2]]", {{"", "ip=1,port=2"}}},
    };
    for (const ParseCase& c : descapsulateCases) {
        EXPECT_EQ(MavriSON::Descapsulate(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(MavriSON, ParseArrayMapParsesEachItemInOrder) {
    const std::vector<MavriSON::Dictionary> expected = {
        {{"build_name", "b1"}, {"region", "r1"}},
        {},
        {{"region", "r2"}, {"custom_data", "k=v"}},
    };
    EXPECT_EQ(MavriSON::ParseArrayMap("[build_name=b1,region=r1],[],[region=r2,custom_data=[k=v]]"), expected);
    EXPECT_TRUE(MavriSON::ParseArrayMap("no brackets").empty());
}

TEST(MavriSON, WritersProduceWhatTheReadersRead) {
    const MavriSON::Dictionary values = {{"a", "1"}, {"b", "x,y"}, {"c", ""}};
    EXPECT_EQ(MavriSON::SerializeKeyValue("k", "v"), "k=v");
    EXPECT_EQ(MavriSON::Serialize(values), "a=1,b=x,y,c=") << "values are not escaped";
    EXPECT_EQ(MavriSON::Serialize({}), "");
    EXPECT_EQ(MavriSON::Encapsulate(values), "[a=1,b=x,y,c=]");
    EXPECT_EQ(MavriSON::Encapsulate("text"), "[text]");
    EXPECT_EQ(MavriSON::Encapsulate(""), "[]");

    const MavriSON::Dictionary nested = {{"ip", "1.2.3.4"}, {"port", "7777"}};
    const MavriSON::Dictionary outer = {{"player_session", MavriSON::Encapsulate(MavriSON::Encapsulate(nested))},
                                        {"result", "true"}};
    const MavriSON::Dictionary read = MavriSON::Parse(MavriSON::Serialize(outer));
    EXPECT_EQ(read.at("result"), "true");
    EXPECT_EQ(MavriSON::Descapsulate(read.at("player_session")), nested);
}

TEST(MavriSON, SerializeArrayWrapsTheCallersItemsInPlace) {
    std::vector<std::string> items = {"a", "b"};
    EXPECT_EQ(MavriSON::SerializeArray(items), "[[a],[b]]");
    EXPECT_EQ(items, (std::vector<std::string>{"[a]", "[b]"}));

    std::vector<std::string> none;
    EXPECT_EQ(MavriSON::SerializeArray(none), "[]");

    const std::vector<MavriSON::Dictionary> maps = {{{"a", "1"}, {"b", "2"}}, {{"c", "3"}}};
    const std::string written = MavriSON::SerializeArrayMap(maps);
    EXPECT_EQ(written, "[[a=1,b=2],[c=3]]");
    // A pair value's outer brackets are dropped by Parse before the array is read.
    EXPECT_EQ(MavriSON::ParseArrayMap(MavriSON::Parse("list=" + written).at("list")), maps);
}

TEST(MavriSON, EncodeAndDecodeReplaceTheFourDelimiters) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"[a=1,b]", "%091a%0611%044b%093"},
        {"==", "%061%061"},
        {"100%", "100%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MavriSON::Encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(MavriSON::Decode(c.encoded), c.plain) << c.encoded;
    }
    // An encoded value survives the writers and readers.
    const std::string value = "x=[1,2]";
    const MavriSON::Dictionary read = MavriSON::Parse(MavriSON::Serialize({{"k", MavriSON::Encode(value)}}));
    EXPECT_EQ(MavriSON::Decode(read.at("k")), value);
    // Decoding does not know what was encoded: an escape met in plain text is replaced too.
    EXPECT_EQ(MavriSON::Decode("a%091b"), "a[b");
}

}  // namespace
