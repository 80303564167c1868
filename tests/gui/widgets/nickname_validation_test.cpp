/*
 * Loads ban lists from XML strings, then asks which words were kept, which nicknames contain one
 * and which match one exactly. The list is static state of NicknameValidation and outlasts a test,
 * so each test loads its own document before it asks anything.
 */
#include "gui/widgets/nickname_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

// The second list sits one level deeper and holds an empty entry in both spellings, so one
// document covers depth, order and skipping.
constexpr const char* kBanList = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <bannedlist><w>BAD</w><w>lower</w><w>ÑOÑO</w></bannedlist>
  <group><bannedlist><w>WORST</w><w></w><w/></bannedlist></group>
</root>)";

TEST(NicknameValidation, ReadsEveryBannedListAtAnyDepthInDocumentOrderSkippingEmptyEntries) {
    NicknameValidation::LoadXMLBanList(kBanList);
    ASSERT_NE(NicknameValidation::data(), nullptr);
    EXPECT_EQ(*NicknameValidation::data(), (std::vector<std::string>{"BAD", "lower", "ÑOÑO", "WORST"}));
}

TEST(NicknameValidation, FindsUpperCaseEntriesInsideNicknamesOfAnyCase) {
    NicknameValidation::LoadXMLBanList(kBanList);
    // Case is folded on the nickname's side only: "xXBaDboyXx" is found through "BAD", but the
    // stored "lower" is not matched even by the nickname "lower".
    const struct {
        const char* nick;
        bool banned;
    } cases[] = {
        {"bad", true},          {"xXBaDboyXx", true}, {"theworstone", true}, {"ñoño", true},
        {"good", false},        {"lower", false},     {"LOWER", false},      {"", false},
        {"B A D", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameValidation::ContainingWords(c.nick), c.banned) << c.nick;
}

TEST(NicknameValidation, AnEmptyEntryDoesNotRefuseEveryNickname) {
    // An empty string occurs in any string, so a single kept empty entry would refuse "Player1".
    NicknameValidation::LoadXMLBanList("<bannedlist><w></w><w>  </w></bannedlist>");
    EXPECT_FALSE(NicknameValidation::ContainingWords("Player1"));
}

TEST(NicknameValidation, AnUnreadableDocumentIsLoggedAndLeavesAnEmptyList) {
    // A good list goes in first, so the empty one below shows that a failed load drops the old
    // words.
    NicknameValidation::LoadXMLBanList(kBanList);
    test::LogCapture log;
    NicknameValidation::LoadXMLBanList("<bannedlist><w>BAD</w>");
    EXPECT_TRUE(log.Contains("ban list"));
    ASSERT_NE(NicknameValidation::data(), nullptr);
    EXPECT_TRUE(NicknameValidation::data()->empty());
    EXPECT_FALSE(NicknameValidation::ContainingWords("BAD"));
}

TEST(NicknameValidation, BinarySearchMatchesTheLowerCasedNickExactlyInASortedList) {
    // A binary search needs ascending order; in UTF-8 the bytes of "ñ" sort after the ASCII
    // letters.
    NicknameValidation::LoadXMLBanList("<bannedlist><w>alpha</w><w>beta</w><w>gamma</w><w>ñu</w></bannedlist>");
    EXPECT_TRUE(NicknameValidation::BinarySearch("BETA"));
    EXPECT_TRUE(NicknameValidation::BinarySearch("alpha"));
    EXPECT_TRUE(NicknameValidation::BinarySearch("ÑU"));
    EXPECT_FALSE(NicknameValidation::BinarySearch("bet"));
    EXPECT_FALSE(NicknameValidation::BinarySearch("betamax"));
    NicknameValidation::LoadXMLBanList("<bannedlist/>");
    EXPECT_FALSE(NicknameValidation::BinarySearch(""));
}

}  // namespace
