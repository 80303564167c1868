#include "run/leaderboard/leaderboard_manager.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/games/local_games_service.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/highscore_checker.h"
#include "run/rules/mission_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "services/social/gpgs_ids.h"
#include "../rules/mode_rules_fixture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;
using Posts = std::vector<std::pair<std::string, std::int64_t>>;

class LeaderboardManagerTest : public ModeRulesTest {
protected:
    LeaderboardManagerTest() {
        m_games.SignIn(false, {});
        world.CreateGameObject("Leaderboard")->AddComponent<LeaderboardManager>();
    }

    static void Distance(const float distance) { Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, distance); }
    std::string Board() { return GPGSIds::Load(world.resources()).leaderboard_top_runners; }

    platform::LocalGamesService m_games;
    engine::ServiceRegistry::Scope<platform::GamesService> m_gamesScope =
        world.services().Install<platform::GamesService>(m_games);
};

TEST_F(LeaderboardManagerTest, AnEndlessRunPostsItsNewBestTruncatedOnceAtGameOver) {
    struct Case {
        float storedBest;
        float distance;
        Posts posts;
    };
    ASSERT_FALSE(Board().empty());
    const Case cases[] = {{600.0F, 523.9F, {}}, {100.0F, 523.9F, {{Board(), 523}}}, {0.0F, 0.75F, {{Board(), 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        FilePlayerPrefs::SetFloat("HighScore", c.storedBest);
        const std::size_t before = m_games.postedScores().size();
        ZK::EndlessGameRules& endless = MakeModeRules<ZK::EndlessGameRules>();
        Distance(c.distance);
        EXPECT_EQ(m_games.postedScores().size(), before) << "nothing before the run ends";
        Messenger::Broadcast<>(GameState::GameOver);
        const Posts posted(m_games.postedScores().begin() + static_cast<std::ptrdiff_t>(before), m_games.postedScores().end());
        EXPECT_EQ(posted, c.posts);
        // The next case's runner must be the scene's only high-score tracker.
        if (ZorvikCharacter* const runner = endless.character()) world.Destroy(&runner->gameObject());
        world.Destroy(&endless.gameObject());
        Steps(1);
    }
}

TEST_F(LeaderboardManagerTest, AMissionRunPostsNothingWhateverItsDistance) {
    MakeModeRules<ZK::MissionGameRules>();
    auto* const tracker = world.CreateGameObject("Tracker")->AddComponent<ZK::Endless::HighscoreChecker>();
    Distance(900.0F);
    ASSERT_TRUE(tracker->highscoreMadeInCurrentRun());
    Messenger::Broadcast<>(GameState::GameOver);
    EXPECT_TRUE(m_games.postedScores().empty());
}

TEST_F(LeaderboardManagerTest, ADestroyedManagerPostsNothing) {
    FilePlayerPrefs::SetFloat("HighScore", 1.0F);
    world.DestroyImmediate(&world.FindObjectOfType<LeaderboardManager>()->gameObject());
    MakeModeRules<ZK::EndlessGameRules>();
    Distance(50.0F);
    Messenger::Broadcast<>(GameState::GameOver);
    EXPECT_TRUE(m_games.postedScores().empty());
}

}  // namespace
}  // namespace test
