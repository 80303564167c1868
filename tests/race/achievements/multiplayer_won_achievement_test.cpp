/*
 * Checks that a multiplayer win unlocks its achievement, both in the games service and as a
 * broadcast. The fixture sets up a signed-in local service and a manager, and each test then ends
 * the race at a chosen place and looks at the service's percentage and the list of broadcast ids.
 * The last test replaces the hand-made manager with the one from the game's prefab.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../race_fixture.h"
#include "engine/core/scene_service.h"
#include "platform/games/local_games_service.h"
#include "race/achievements/multiplayer_won_achievement.h"
#include "run/achievements/achievement_manager.h"

namespace {

using Tovo::Achievement::Achievement;
using Tovo::Achievement::AchievementManager;
using Tovo::Achievement::MultiplayerWonAchievement;

constexpr const char* kServiceId = "svc-won";

// A local race with the games service signed in and an achievement manager holding the won
// achievement; counts the unlock broadcasts.
class WonAchievement : public test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // The service must be signed in and know the achievement id before a race ends, as Percent
        // dereferences the service's record for it.
        games.SignIn(false, {});
        games.DefineAchievement(kServiceId);
        won = world.CreateGameObject("Won")->AddComponent<MultiplayerWonAchievement>();
        test::SetField(*won, "m_achievementId", std::string("won"));
        test::SetField(*won, "_platformId", Achievement::PlatformId{"", kServiceId, ""});
        StartManager({won});
        Messenger::AddListener(TovoEvent::SocialEvents::achievementUnlock, counter);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be removed before the fixture goes
        // away.
        Messenger::RemoveListener(TovoEvent::SocialEvents::achievementUnlock, counter);
        RaceTest::TearDown();
    }
    void StartManager(const std::vector<engine::Ref<Achievement>>& achievements) {
        auto* const manager = world.CreateGameObject("Achievements")->AddComponent<AchievementManager>();
        // The list is set before the step, so that the manager already holds its achievements when
        // it first runs.
        test::SetField(*manager, "m_achievements", achievements);
        Steps(1);
    }
    // The local player ends the race at `place`.
    void GameOverAt(const int place) const {
        // Places count from 0, so 0 is the win. The place is set before the broadcast because
        // listeners read it while GameOver is being delivered.
        session->localPlayerInfo()->SetPlayerPosition(static_cast<std::uint8_t>(place));
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameOver);
    }
    double Percent(const std::string& id) const { return games.achievement(id)->percentCompleted; }

    platform::LocalGamesService games;
    // Declared after `games`, so the installation ends before the service it refers to is
    // destroyed.
    engine::ServiceRegistry::Scope<platform::GamesService> gamesScope = world.services().Install<platform::GamesService>(games);
    MultiplayerWonAchievement* won = nullptr;
    std::vector<std::string> unlocked;
    const Callback<Achievement*> counter =
        Callback<Achievement*>::Bind(&unlocked, [this](Achievement* achievement) { unlocked.push_back(achievement->achievementID()); });
};

TEST_F(WonAchievement, AWinUnlocksOnceAndStopsWatching) {
    ASSERT_NE(session->localPlayerInfo(), nullptr);
    GameOverAt(0);
    EXPECT_EQ(Percent(kServiceId), 100.0);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"won"}));
    // A second win must not broadcast again.
    GameOverAt(0);
    EXPECT_EQ(unlocked.size(), 1u) << "no longer watching";
}

// Each row breaks a single condition and leaves the others as in a winning race, so a failure
// points at the condition named by the row.
TEST_F(WonAchievement, NothingWithoutEveryCondition) {
    const struct {
        const char* name;
        int place;
        bool signedIn;
        bool raceRules;
    } cases[] = {
        {"second place", 1, true, true},
        {"last place", 2, true, true},
        {"signed out", 0, false, true},
        {"no race rules", 0, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (!row.signedIn) games.SignOut();
        if (!row.raceRules) {
            // Endless-style rules are the current ones.
            engine::SceneService<GameRules>::Register(*world.CreateGameObject("Plain")->AddComponent<GameRules>());
        }
        GameOverAt(row.place);
        EXPECT_EQ(Percent(kServiceId), 0.0);
        EXPECT_TRUE(unlocked.empty());
        // Sign-in and race rules are restored after every row, whichever one was broken, so the
        // next row starts from a state that could win.
        games.SignIn(false, {});
        engine::SceneService<GameRules>::Register(*rules);
    }
    GameOverAt(0);
    EXPECT_EQ(unlocked.size(), 1u) << "still watching after the races it did not win";
}

TEST_F(WonAchievement, TheGamesAchievementsCarryTheWinUnderItsServiceId) {
    const std::string serviceId = "CgkIzorvik0local_achievement_03";
    games.DefineAchievement(serviceId);
    // The fixture's manager is removed at once, so that it is gone before the prefab brings its
    // own.
    world.DestroyImmediate(&AchievementManager::instance()->gameObject());
    const engine::GameObject* const authored = world.resources().LoadTemplate("Prefabs/Achievements/Achievements");
    ASSERT_NE(authored, nullptr);
    world.Instantiate(*authored);
    Steps(1);
    GameOverAt(0);
    EXPECT_EQ(Percent(serviceId), 100.0);
    // Looks for the id among the unlocks instead of comparing the whole list, so other
    // achievements unlocked by the same win do not matter.
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "ganar_una_partida_multijugador"), unlocked.end());
}

}  // namespace
