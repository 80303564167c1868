/*
 * Checks that the achievement and leaderboard ids load from the build's resources, that parsing
 * accepts a partial set but refuses malformed input, and that the ids turn into the achievement
 * list given to the games service.
 */
#include "services/social/gpgs_ids.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/log_capture.h"

namespace {

TEST(GPGSIds, TheBuildConfiguresEveryId) {
    engine::World world;
    const GPGSIds ids = GPGSIds::Load(world.resources());
    for (const std::string* id : {&ids.achievement_vestir_un_avatar_por_completo, &ids.achievement_completar_100_niveles_rio,
                                  &ids.achievement_ganar_una_partida_multijugador, &ids.achievement_comprar_un_avatar,
                                  &ids.achievement_completar_10_niveles, &ids.leaderboard_top_runners}) {
        EXPECT_FALSE(id->empty());
    }
}

TEST(GPGSIds, TheServiceIsToldOfTheFiveAchievementsWithTheLevelCountsIncremental) {
    engine::World world;
    const GPGSIds ids = GPGSIds::Load(world.resources());
    // The number is the step count of an incremental achievement, and 0 marks a plain one: the
    // 100-level and 10-level goals carry 100 and 10. The comparison also fixes the order.
    const std::vector<platform::AchievementDefinition> expected = {
        {ids.achievement_vestir_un_avatar_por_completo, 0}, {ids.achievement_completar_100_niveles_rio, 100},
        {ids.achievement_ganar_una_partida_multijugador, 0}, {ids.achievement_comprar_un_avatar, 0},
        {ids.achievement_completar_10_niveles, 10}};
    EXPECT_EQ(ids.Achievements(), expected);
    const std::optional<GPGSIds> partial = GPGSIds::Parse(R"({"achievement_comprar_un_avatar": "buy"})");
    ASSERT_TRUE(partial.has_value());
    // Ids left empty by a partial configuration are skipped, so one given id yields a list of one.
    EXPECT_EQ(partial->Achievements(), (std::vector<platform::AchievementDefinition>{{"buy", 0}}));
}

TEST(GPGSIds, ParseKeepsGivenMembersAndRefusesAnythingElse) {
    const std::optional<GPGSIds> partial = GPGSIds::Parse(R"({"leaderboard_top_runners": "board"})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->leaderboard_top_runners, "board");
    EXPECT_TRUE(partial->achievement_comprar_un_avatar.empty());
    test::LogCapture log;
    // Refused are empty text, a non-object, invalid JSON, an unknown member and a known member
    // that is not a string. One bad member rejects the whole text.
    for (const char* text : {"", "[]", "not json", R"({"other": "x"})", R"({"leaderboard_top_runners": 5})"}) {
        EXPECT_FALSE(GPGSIds::Parse(text).has_value()) << text;
    }
    EXPECT_TRUE(log.Contains("GPGSIds"));
}

}  // namespace
