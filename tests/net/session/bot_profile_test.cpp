// GCC 12 warns falsely inside std::regex at -O2 with sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "net/session/bot_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/io/file_system.h"
#include "net/session/bot_nicknames.h"

namespace {

// Draws customizations for each character in the table and checks every part's code against the
// outfit list for that character: Ruv and Daruru share one list, the other characters use the
// second.
TEST(BotProfile, CustomizationUsesTheCharactersOutfitList) {
    const engine::World world;
    // The fixed seed makes the draws repeat from run to run, which the bounds on `mixed` at the
    // end rely on.
    engine::Random::InitState(3);
    const std::regex pattern("H(\\d{3})C(\\d{3})L(\\d{3})B(\\d{3})");
    int mixed = 0;
    for (int draw = 0; draw < 400; ++draw) {
        for (const CharacterType character : BotProfile::kCharacters) {
            const std::string customization = BotProfile::DrawCustomization(character);
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(customization, parts, pattern)) << customization;
            const bool ruvOrDaruru = character == CharacterType::Ruv || character == CharacterType::Daruru;
            std::set<std::string> codes;
            for (int part = 1; part <= 4; ++part) {
                const std::string code = parts[part];
                codes.insert(code);
                if (ruvOrDaruru) {
                    EXPECT_NE(std::find(BotProfile::kOutfitsRuvDaruru.begin(), BotProfile::kOutfitsRuvDaruru.end(), code),
                              BotProfile::kOutfitsRuvDaruru.end());
                } else {
                    EXPECT_NE(std::find(BotProfile::kOutfitsVerirDori.begin(), BotProfile::kOutfitsVerirDori.end(), code),
                              BotProfile::kOutfitsVerirDori.end());
                }
            }
            // Adds 1 when the four parts hold at least two different codes; four equal codes
            // collapse to a set of size 1 and add 0.
            mixed += codes.size() > 1;
        }
    }
    // About 30 % of the draws give each part its own code (and most of those differ).
    EXPECT_GT(mixed, 300);
    // With four characters there are 400 * 4 = 1600 draws, and 30 % of them is 480. Both bounds
    // leave room for chance around that number.
    EXPECT_LT(mixed, 600);
}

TEST(BotProfile, DrawsCoverEveryTableEntry) {
    const engine::World world;
    engine::Random::InitState(4);
    const std::vector<std::string> nicknames{"One", "Two"};
    std::set<CharacterType> characters;
    std::set<std::string> countries;
    std::set<int> boards;
    std::set<std::string> names;
    std::set<MultiplayerConsumableType> pickups;
    // Accepts bot0 to bot999 without leading zeros: bot7 matches, bot07 does not.
    const std::regex id("bot(0|[1-9][0-9]{0,2})");
    for (int draw = 0; draw < 2000; ++draw) {
        const BotProfile profile = BotProfile::Draw(nicknames);
        characters.insert(profile.character);
        countries.insert(profile.country);
        boards.insert(static_cast<int>(profile.board));
        names.insert(profile.nickname);
        pickups.insert(profile.pickups.begin(), profile.pickups.end());
        ASSERT_TRUE(std::regex_match(profile.id, id)) << profile.id;
    }
    EXPECT_EQ(characters.size(), 4u);
    EXPECT_EQ(countries.size(), 17u);
    EXPECT_EQ(boards, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(names, (std::set<std::string>{"One", "Two"}));
    EXPECT_EQ(pickups, (std::set<MultiplayerConsumableType>{
                           MultiplayerConsumableType::Mine, MultiplayerConsumableType::Bubble,
                           MultiplayerConsumableType::Bazooka, MultiplayerConsumableType::SpeedBoost,
                           MultiplayerConsumableType::UltimateOrb}));
    // An empty nickname list is a valid input and gives an empty nickname.
    EXPECT_TRUE(BotProfile::Draw({}).nickname.empty());
}

TEST(BotNicknames, TableHoldsTheAuthoredNicknamesOnceEach) {
    const auto text = engine::FileSystem::ReadAllText(engine::Paths::DataPath() / "Multiplayer/BotNicknames.txt");
    ASSERT_TRUE(text);
    const auto table = BotNicknames::FromText("Multiplayer/BotNicknames", *text);
    ASSERT_NE(table, nullptr);
    // The same number is expected for the list and for the set below, so a repeated line fails the
    // second check. Adding or removing a nickname in the data file means changing both.
    EXPECT_EQ(table->nicknames().size(), 355u);
    const std::set<std::string> distinct(table->nicknames().begin(), table->nicknames().end());
    EXPECT_EQ(distinct.size(), 355u);
}

TEST(BotNicknames, LinesAreTrimmedOfCarriageReturnsAndBlankLinesSkipped) {
    // Split at the newlines, the text gives Ann with a carriage return, an empty line, Bob, a lone
    // carriage return and Cid without a final newline; three names remain.
    const auto table = BotNicknames::FromText("t", "Ann\r\n\nBob\n\r\nCid");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->nicknames(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    // Text with no usable line gives no table at all, not an empty one.
    EXPECT_EQ(BotNicknames::FromText("t", "\n\r\n"), nullptr);
}

}  // namespace
