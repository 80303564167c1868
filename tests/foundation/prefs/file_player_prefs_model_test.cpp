/*
 * Checks that the ordered key table keeps lookup and order in step when entries are removed,
 * replaced, appended, copied and cleared.
 */
#include "foundation/prefs/file_player_prefs_model.h"

#include <gtest/gtest.h>

namespace {

using Model = FilePlayerPrefs::FilePlayerPrefsModel;

TEST(FilePlayerPrefsModel, RemovingAKeyKeepsTheOthersFindableInOrder) {
    Model model;
    for (const char* key : {"a", "b", "c", "d"}) model.Set(key, std::string(key));
    EXPECT_TRUE(model.Remove("b"));
    EXPECT_FALSE(model.Remove("b"));
    // Removing "b" moved "c" from position 1 + 1 = 2 to 1. Set must replace it there; a position
    // left over from before would hit "d".
    model.Set("c", std::int64_t{3});
    model.Set("e", true);

    const std::vector<Model::Entry> expected{
        {"a", std::string("a")}, {"c", std::int64_t{3}}, {"d", std::string("d")}, {"e", true}};
    EXPECT_EQ(model.data(), expected);
    for (const auto& [key, value] : expected) {
        ASSERT_NE(model.Find(key), nullptr) << key;
        EXPECT_EQ(*model.Find(key), value) << key;
    }
    EXPECT_EQ(model.Find("b"), nullptr);

    // The copy must own its entries and its lookup, so clearing the source leaves "d" findable in
    // it.
    const Model copy = model;
    model.Clear();
    EXPECT_EQ(model.Find("a"), nullptr);
    EXPECT_EQ(*copy.Find("d"), Model::Value(std::string("d")));
}

}  // namespace
