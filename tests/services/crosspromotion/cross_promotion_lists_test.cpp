/*
 * Checks the two parsers that turn list text into pairs of store link and image link: one reads
 * fields separated by '#', the other a JSON object. Both tests are tables run through the same
 * Check function. The shared rule is all or nothing: a list with a mistake anywhere gives an error
 * and no links, while a valid list that is empty gives no links and no error.
 */
#include "services/crosspromotion/cross_promotion_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CrossPromotionLists::Link;

// The expected links are compared in order. When fails is set, the result must carry an error
// text, and each such case also expects an empty link list.
struct Case {
    const char* name;
    const char* text;
    std::vector<Link> expected;
    bool fails;
};

// The size is asserted before the loop, since indexing result.links with fewer links than expected
// would read past its end.
void Check(const Case& c, const CrossPromotionLists::Result& result) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!result.error.empty(), c.fails) << result.error;
    ASSERT_EQ(result.links.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(result.links[i].url, c.expected[i].url);
        EXPECT_EQ(result.links[i].imageUrl, c.expected[i].imageUrl);
    }
}

// The first field is the count and each pair takes two more. "3#s1#i1#" promises three pairs and
// holds one, so even the complete s1 pair is dropped. In "1###" the two fields after the count are
// present but empty, which is a valid pair.
TEST(CrossPromotionLists, AndroidListGivesEveryPairInOrderOrNothing) {
    const Case cases[] = {
        {"two pairs and a trailing separator", "2#s1#i1#s2#i2#", {{"s1", "i1"}, {"s2", "i2"}}, false},
        {"no trailing separator", "1#s1#i1", {{"s1", "i1"}}, false},
        {"fields after the pairs are ignored", "1#s1#i1#extra#more", {{"s1", "i1"}}, false},
        {"a count of zero", "0#", {}, false},
        {"empty links are links", "1###", {{"", ""}}, false},
        {"too few fields drops the pair read", "3#s1#i1#", {}, true},
        {"one link short", "1#s1", {}, true},
        {"the count is no number", "two#s1#i1#s2#i2", {}, true},
        {"the count has trailing text", "2x#s1#i1#s2#i2", {}, true},
        {"a negative count", "-1#s1#i1", {}, true},
        {"no separator at all", "garbage", {}, true},
    };
    for (const Case& c : cases) Check(c, CrossPromotionLists::ParseAndroidList(c.text));
}

// The member is looked up as "insterstitials", exactly so spelled; a list under "interstitials"
// counts as missing. One bad element fails the whole list, even when a good one came before it.
TEST(CrossPromotionLists, RemoteListReadsTheInterstitialsArray) {
    const Case cases[] = {
        {"two elements in order",
         R"({"insterstitials":[{"url":"s1","imageUrl":"i1"},{"imageUrl":"i2","url":"s2","other":3}]})",
         {{"s1", "i1"}, {"s2", "i2"}},
         false},
        {"other members are ignored", R"({"x":1,"insterstitials":[{"url":"s","imageUrl":"i"}]})", {{"s", "i"}}, false},
        {"an empty array", R"({"insterstitials":[]})", {}, false},
        {"the member missing", R"({"interstitials":[{"url":"s","imageUrl":"i"}]})", {}, true},
        {"an element without its image", R"({"insterstitials":[{"url":"s1","imageUrl":"i1"},{"url":"s2"}]})", {}, true},
        {"a link that is no text", R"({"insterstitials":[{"url":5,"imageUrl":"i"}]})", {}, true},
        {"an element that is no object", R"({"insterstitials":["s"]})", {}, true},
        {"the list is no array", R"({"insterstitials":{"url":"s","imageUrl":"i"}})", {}, true},
        {"not JSON", "{\"insterstitials\":[", {}, true},
        {"a JSON array at the top", "[]", {}, true},
    };
    for (const Case& c : cases) Check(c, CrossPromotionLists::ParseInterstitialList(c.text));
}

}  // namespace
