/*
 * Follows a level from its template to a finished run. Level::Load fills a template from saved
 * prefs and remote config, a live copy counts game events with its own counter, and rising
 * progress sends mission events and is saved. The templates are cached between loads, as are the
 * prefs, so a test that wants fresh values calls UnloadAll or ResetFilePrefs before loading or
 * reading again. Saved and remote values have to be in place before the load.
 */
#include "run/rules/levels/level.h"

#include <filesystem>

#include "foundation/prefs/file_player_prefs.h"
#include "run/rules/levels/level_fixture.h"
#include "run/rules/objectives/objective_counter.h"
#include "run/pickups/collectable.h"
#include "support/file_write_counter.h"
#include "track/obstacles/obstacle_controller.h"

namespace {

using test::LevelTest;
using Thresholds = LevelStars::Thresholds;

Thresholds ThresholdsOf(const Level& level) {
    return {level.firstStarQuantity(), level.secondStarQuantity(), level.thirdStarQuantity()};
}

TEST_F(LevelTest, LoadGivesTheTemplateWithItsSavedState) {
    // Written before the load, since the level picks up its saved progress and unlocked flag while
    // loading.
    FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 1.5f);
    FilePlayerPrefs::SetInt("LevelData_A001_Unlocked", 1);
    Level* const level = Level::Load("City1/Level1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelId(), "A001");
    EXPECT_EQ(level->levelNumber(), 1);
    EXPECT_EQ(ThresholdsOf(*level), (Thresholds{500, 1000, 2000}));
    EXPECT_FLOAT_EQ(level->maxProgress(), 1.5f);
    EXPECT_TRUE(level->unlocked());
    EXPECT_EQ(level->gameObject().scene(), nullptr) << "the template is not instantiated";
    ASSERT_NE(level->spawnScript(), nullptr);
    EXPECT_TRUE(log.Contains("Level A001 LoadRemoteConfig"));
}

TEST_F(LevelTest, LoadFindsNothingOutsideLevelTemplates) {
    // Besides missing templates, the list holds an objective that is no level, paths that climb
    // out of the folder, an absolute path, a backslash and an empty path. "City1/../City1/Level1"
    // would resolve to a real level and is still refused, so the form of the path decides, not
    // where it ends up.
    for (const char* path : {"City1/Missing", "Objectives/RunDistance", "../Prefabs/DemoCoin", "/City1/Level1",
                             "City1\\Level1", "City1/../City1/Level1", ""}) {
        EXPECT_EQ(Level::Load(path), nullptr) << path;
    }
    EXPECT_TRUE(log.Contains("refused resource path ../Prefabs/DemoCoin"));
}

TEST_F(LevelTest, RemoteStarsReplaceTheThresholdsOnlyWhenValid) {
    struct Case {
        const char* remote;
        Thresholds expected;
    };
    const Case cases[] = {
        {"30;10;20", {10, 20, 30}}, {" 7;3 ;5", {3, 5, 7}},    {"10;10;20", {500, 1000, 2000}},
        {"10;20", {500, 1000, 2000}}, {"1;2;x", {500, 1000, 2000}}, {"1;2;3;", {500, 1000, 2000}},
        {"", {500, 1000, 2000}},
    };
    for (const Case& c : cases) {
        // Without this the cached template of the previous case would come back with the
        // thresholds it already had, and the new remote value would go unread.
        world.resources().UnloadAll();
        SetRemote({{"level_stars_A001", c.remote}});
        log.Clear();
        const Level* const level = Level::Load("City1/Level1");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(ThresholdsOf(*level), c.expected) << c.remote;
        // An empty remote value counts as absent and is not logged, while an invalid one is logged
        // as found and then leaves the template's 500, 1000, 2000 in place.
        EXPECT_EQ(log.Contains(std::string("Level Star Info found: ") + c.remote), *c.remote != '\0') << c.remote;
    }
}

// A remote name that cannot be loaded leaves the template's own RunDistance counter in place, so a
// level keeps a counter in each of these cases. The "found" line is logged before the name is
// known to be usable, hence it appears for the refused paths too.
TEST_F(LevelTest, RemoteObjectiveReplacesTheCounterWhenItsTemplateExists) {
    struct Case {
        const char* remote;
        const char* counter;
        const char* logged;
    };
    const Case cases[] = {
        {"CollectCoins", "CollectCoins", "Level Loaded Objective: CollectCoins"},
        {"Missing", "RunDistance", "Couldn't load Level Objective"},
        {"../../Prefabs/DemoCoin", "RunDistance", "refused resource path ../../Prefabs/DemoCoin"},
        {"/etc/passwd", "RunDistance", "refused resource path /etc/passwd"},
    };
    for (const Case& c : cases) {
        world.resources().UnloadAll();
        SetRemote({{"level_objective_A001", c.remote}});
        log.Clear();
        const Level* const level = Level::Load("City1/Level1");
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->objectiveCounter(), nullptr) << c.remote;
        EXPECT_EQ(level->objectiveCounter()->gameObject().name(), c.counter) << c.remote;
        EXPECT_TRUE(log.Contains(std::string("Level Objective Info found: ") + c.remote)) << c.remote;
        EXPECT_TRUE(log.Contains(c.logged)) << c.remote;
    }
}

TEST_F(LevelTest, ALiveLevelCountsWithItsOwnCounterInstance) {
    const Level* const level = Level::Load("City1/Level1");
    Level* const live = LiveLevel("City1/Level1");
    ASSERT_NE(live, nullptr);
    ObjectiveCounter* const counter = live->objectiveCounter();
    ASSERT_NE(counter, nullptr);
    // A counter shared with the template would carry its quantity over to other copies of the same
    // level, so the live level must own one below its transform.
    EXPECT_NE(counter, level->objectiveCounter());
    EXPECT_EQ(counter->gameObject().transform().parent(), &live->transform());
    EXPECT_EQ(live->objectiveDescription(), "rundistance");
    Distance(250);
    EXPECT_FLOAT_EQ(live->progressQuantity(), 250.0f);
    // The first threshold is 500, so 250 is half of the first span.
    EXPECT_FLOAT_EQ(live->progress(), 0.5f);
    EXPECT_FLOAT_EQ(level->objectiveCounter()->quantity(), 0.0f) << "the template counts nothing";
}

// Traces one run against 10, 20, 40. A distance of 25 gives 1 + 1 + 5/20 = 2.25, which beats the
// best of 0 and sends Stars ahead of Progress. The same distance again sends Progress alone, and
// 40 reaches 3 and adds Completed at the end.
TEST_F(LevelTest, ProgressRaisesStarsOnlyAboveTheBestAndCompletesOnce) {
    SetRemote({{"level_stars_A001", "10;20;40"}});
    test::MissionEvents events;
    Level* const live = LiveLevel("City1/Level1");
    ASSERT_NE(live, nullptr);
    Distance(25);
    EXPECT_FLOAT_EQ(live->progress(), 2.25f);
    EXPECT_EQ(live->GetNumberStars(), 2);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"Stars", "Progress"}));
    EXPECT_EQ(events.levels().front(), live);
    events.Clear();
    Distance(25);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"Progress"})) << "not above the best";
    events.Clear();
    Distance(40);
    EXPECT_FLOAT_EQ(live->progress(), 3.0f);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"Stars", "Progress", "Completed"}));
    events.Clear();
    // Once complete, the level ignores both a larger quantity and a forced drop to 0, so Completed
    // cannot be sent a second time.
    Distance(80);
    live->objectiveCounter()->ForceQuantity(0);
    EXPECT_TRUE(events.heard().empty()) << "frozen at three stars";
    EXPECT_FLOAT_EQ(live->progress(), 3.0f);
}

TEST_F(LevelTest, ARunBelowTheSavedBestKeepsTheBest) {
    FilePlayerPrefs::SetFloat("LevelData_A001_Progress", 2.0f);
    SetRemote({{"level_stars_A001", "10;20;40"}});
    test::MissionEvents events;
    Level* const live = LiveLevel("City1/Level1");
    ASSERT_NE(live, nullptr);
    // 15 gives 1 + 5/10 = 1.5, below the saved 2.0. Progress and the star count describe this run,
    // while maxProgress keeps the best one.
    Distance(15);
    EXPECT_FLOAT_EQ(live->progress(), 1.5f);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"Progress"}));
    EXPECT_FLOAT_EQ(live->maxProgress(), 2.0f);
    EXPECT_EQ(live->GetNumberStars(), 1);
}

TEST_F(LevelTest, ThresholdsWithAZeroStartGiveWholeStarsNotNaN) {
    SetRemote({{"level_stars_A001", "0;5;10"}});
    Level* const live = LiveLevel("City1/Level1");
    ASSERT_NE(live, nullptr);
    // The first span runs from 0 to 0 and has no width, so it counts whole once reached and gives
    // 1. At 7.5 the sum is 1 + 1 + 2.5/5 = 2.5.
    Distance(0);
    EXPECT_FLOAT_EQ(live->progress(), 1.0f);
    Distance(7.5f);
    EXPECT_FLOAT_EQ(live->progress(), 2.5f);
}

TEST_F(LevelTest, SavedProgressSurvivesAReloadOfTheSaveFile) {
    SetRemote({{"level_stars_A001", "10;20;40"}});
    Level* const live = LiveLevel("City1/Level1");
    ASSERT_NE(live, nullptr);
    Distance(25);
    // Destroying the live level is what saves it here, since the test never calls SaveData; the
    // step lets the destruction finish before the file is looked for.
    world.Destroy(&live->gameObject());
    world.Step();
    EXPECT_TRUE(std::filesystem::exists(FilePlayerPrefs::GetPathToSave()));
    // Both caches have to go: the prefs so that values come from the file, and the template so
    // that the level reads them again.
    FilePlayerPrefs::ResetFilePrefs();
    world.resources().UnloadAll();
    Level* const reloaded = Level::Load("City1/Level1");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FLOAT_EQ(reloaded->maxProgress(), 2.25f);
}

TEST_F(LevelTest, SavingWritesTheFileOnlyAfterAChange) {
    Level* const level = Level::Load("City1/Level1");
    ASSERT_NE(level, nullptr);
    // This first save makes sure that nothing is left to write, so the counter below starts from a
    // settled file.
    level->SaveData();
    const std::filesystem::path file = FilePlayerPrefs::GetPathToSave();
    test::FileWriteCounter writes(file.parent_path(), file.filename().string());
    // If the watch could not be set up, a count of 0 would prove nothing, so the test stops here.
    ASSERT_TRUE(writes.watching());
    level->SaveData();
    EXPECT_EQ(writes.Count(), 0);
    level->levelData().SetProgress(1.0f);
    level->SaveData();
    EXPECT_EQ(writes.Count(), 1);
    level->levelData().SetProgress(1.0f);
    level->SaveData();
    EXPECT_EQ(writes.Count(), 1) << "the same value is no change";
}

TEST_F(LevelTest, UnlockSavesTheFlagAndLeavesTheLastLevelForTheNextSave) {
    test::MissionEvents events;
    Level* const level = Level::Load("City1/Level3");
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->unlocked());
    level->Unlock();
    EXPECT_TRUE(level->unlocked());
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"Unlocked"}));
    EXPECT_EQ(events.levels(), (std::vector<Level*>{level}));
    EXPECT_EQ(FilePlayerPrefs::GetInt("LastLevelComplete", 0), 3);
    // Dropping the cached prefs shows what reached the file. The unlocked flag comes back as 1,
    // while LastLevelComplete was set in memory alone and falls back to its default of 0.
    FilePlayerPrefs::ResetFilePrefs();
    EXPECT_EQ(FilePlayerPrefs::GetInt("LevelData_A003_Unlocked", 0), 1);
    EXPECT_EQ(FilePlayerPrefs::GetInt("LastLevelComplete", 0), 0) << "not written by the unlock";
}

TEST_F(LevelTest, CounterTemplatesAreWiredToTheGameEventsBySubscribers) {
    Level* const coins = LiveLevel("City1/Level2");
    ASSERT_NE(coins, nullptr);
    auto* const coin = world.CreateGameObject("Coin")->AddComponent<Collectable>();
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Coin, coin);
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Coin, coin);
    EXPECT_FLOAT_EQ(coins->progressQuantity(), 2.0f);

    Level* const jumps = LiveLevel("City1/Level3");
    ASSERT_NE(jumps, nullptr);
    engine::GameObject* const obstacle = world.CreateGameObject("Barrier");
    obstacle->AddComponent<ObstacleController>();
    // One complete jump: take-off, passing over the obstacle, and landing. The landing closes the
    // jump, so calling this twice makes two separate jumps.
    const auto over = [obstacle] {
        Messenger::Broadcast<>(TovoEvent::CharacterEvents::Jumped);
        Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::JumpOver, obstacle);
        Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, nullptr);
    };
    over();
    EXPECT_FLOAT_EQ(jumps->progressQuantity(), 0.0f) << "counting starts in game";
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    over();
    over();
    EXPECT_FLOAT_EQ(jumps->progressQuantity(), 2.0f);
    // Losing closes the counting that InGame opened, so the jump that follows leaves the quantity
    // at 2.
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
    over();
    EXPECT_FLOAT_EQ(jumps->progressQuantity(), 2.0f);
}

TEST_F(LevelTest, NoStarsBelowTheFirstThreshold) {
    Level* const live = LiveLevel("City1/Level1");
    ASSERT_NE(live, nullptr);
    // 499 of 500 is almost a full star and still counts as none; the exact threshold earns it.
    Distance(499);
    EXPECT_EQ(live->GetNumberStars(), 0);
    Distance(500);
    EXPECT_EQ(live->GetNumberStars(), 1);
}

}  // namespace
