/*
 * Runs the mission mode's rules against broadcast game events. The constructor selects a level,
 * MakeModeRules builds and initialises the rules and normally sends GameStart and InGame, and
 * GameStart makes the live copy of the selected level. The tests then broadcast a loss, a game
 * over, a reset or a completed level and look at the runner, the coins, the configuration and the
 * scene. Loops that build new rules destroy the old ones and step the world first, so two sets
 * never listen at once.
 */
#include "run/rules/mission_game_rules.h"

#include "foundation/config/configuration.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/super_board_handler.h"
#include "run/rules/levels/level.h"
#include "support/component_fields.h"
#include "track/spawners/missions_spawner.h"
#include "mode_rules_fixture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;
using ZK::MissionGameRules;

class MissionRules : public ModeRulesTest {
protected:
    static constexpr const char* kLevel = "City1/Level1";

    MissionRules() {
        // Has to be set before the rules are started, because the level is chosen by this id
        // during GameStart.
        Configuration::SetLastSelectedMissionLevelId(kLevel);
        events.Watch(GameState::GameOver, "GameOver");
    }
    // Finds live levels and not loaded templates, which belong to no scene; the count is 1 after a
    // start even though the template is loaded as well.
    int LevelsInScene() {
        std::vector<Level*> levels;
        world.FindObjectsOfType(levels);
        return static_cast<int>(levels.size());
    }
};

TEST_F(MissionRules, GameStartCountsTheLevelPlayAndInstantiatesTheSelectedLevel) {
    Configuration::SetPlayLevelCount(2);
    MissionGameRules& mission = MakeModeRules<MissionGameRules>();
    EXPECT_EQ(MissionGameRules::current(), &mission);
    EXPECT_EQ(Configuration::playLevelCount(), 3);
    ASSERT_NE(mission.currentLevel(), nullptr);
    EXPECT_EQ(mission.currentLevel()->levelId(), "A001");
    EXPECT_NE(mission.currentLevel(), Level::Load(kLevel)) << "a live copy, not the template";
    EXPECT_EQ(LevelsInScene(), 1);
}

// Covers an id that names no template and an empty id. The runner still advances, and Lose and
// GameOver must get through without a level to work on.
TEST_F(MissionRules, AMissingLevelTemplateIsLoggedAndTheRunGoesOnWithoutALevel) {
    for (const char* id : {"City1/NoSuchLevel", ""}) {
        SCOPED_TRACE(id);
        Configuration::SetLastSelectedMissionLevelId(id);
        MissionGameRules& mission = MakeModeRules<MissionGameRules>();
        EXPECT_EQ(mission.currentLevel(), nullptr);
        EXPECT_TRUE(log.Contains("no level template"));
        Steps(3);
        EXPECT_TRUE(motor->advancing());
        Messenger::Broadcast<>(GameState::Lose);
        Messenger::Broadcast<>(GameState::GameOver);
        world.Destroy(&mission.gameObject());
        // The destruction takes effect with this step, so the next round starts without the
        // previous rules listening.
        Steps(1);
    }
}

TEST_F(MissionRules, ANegativeLevelNumberTakesTheSuperBoardHandlerAway) {
    struct Case {
        int number;
        bool superBoard;
    };
    Level* source = Level::Load(kLevel);
    ASSERT_NE(source, nullptr);
    // Load hands out the cached template, so a number set on it reaches the copy that the rules
    // make next. The first value is kept and put back at the end to leave the template as it was
    // found.
    const int kept = source->levelNumber();
    for (const Case& c : {Case{-1, false}, Case{1, true}}) {
        SCOPED_TRACE(c.number);
        source->SetLevelNumber(c.number);
        MissionGameRules& mission = MakeModeRules<MissionGameRules>();
        Steps(1);
        // A level number of -1 removes the super board handler and 1 leaves it. The common board
        // handler stays in both cases.
        EXPECT_EQ(runner->gameObject().GetComponent<ZK::SuperBoardHandler>() != nullptr, c.superBoard);
        EXPECT_NE(runner->gameObject().GetComponent<ZK::CommonBoardHandler>(), nullptr);
        world.Destroy(&mission.gameObject());
        Steps(1);
    }
    source->SetLevelNumber(kept);
}

// A request for a shared underground folder is answered with the level's own folder for that kind,
// if it has one. For example, a sewer request with only the subway folder set finds no
// replacement, and the shared folder holds no script, so the spawner keeps what it had and logs
// it.
TEST_F(MissionRules, TheLevelsOwnUndergroundFoldersReplaceTheSharedOnes) {
    constexpr const char* kSewer = "SpawnScripts/Underground 2/Default";
    constexpr const char* kSubway = "SpawnScripts/Underground 1/Default";
    constexpr const char* kLevelFolder = "SpawnScripts/Default";
    struct Case {
        const char* requested;
        const char* sewerDir;
        const char* subwayDir;
        const char* runs;  // the folder the spawner runs from afterwards
    };
    for (const Case& c : {Case{kSewer, kLevelFolder, "", kLevelFolder}, Case{kSubway, "", kLevelFolder, kLevelFolder},
                          Case{kSewer, "", kLevelFolder, kLevelFolder /* unchanged: no such shared folder */},
                          Case{kSubway, kLevelFolder, "", kLevelFolder}}) {
        SCOPED_TRACE(std::string(c.requested) + " sewer=" + c.sewerDir + " subway=" + c.subwayDir);
        MissionGameRules& mission = MakeModeRules<MissionGameRules>();
        Steps(1);
        ASSERT_NE(mission.currentLevel(), nullptr);
        // The two folders are written straight into the level's fields, so that a single template
        // can serve all four cases.
        test::SetField(*mission.currentLevel(), "m_spawnScriptSewerDir", std::string(c.sewerDir));
        test::SetField(*mission.currentLevel(), "m_spawnScriptSubwayDir", std::string(c.subwayDir));
        auto* const missions = world.CreateGameObject("Spawner")->AddComponent<MissionsSpawner>();
        missions->Initialize(registry, mission.character());
        // The folder name reads the same before and after in all cases, so the script pointer is
        // what tells a real swap from no change.
        const SpawnScript* const before = missions->spawnScript();
        log.Clear();
        Messenger::Broadcast<std::string, SpawnScriptReplaceOptions>(TovoEvent::SpawnerEvents::SetRandomSpawner,
                                                                     c.requested, SpawnScriptReplaceOptions::None);
        EXPECT_EQ(missions->currentSpawnScriptDir(), c.runs);
        // Just the folder that matches the request matters: the sewer field for a sewer request,
        // the subway field otherwise. The log line is expected exactly when no swap took place.
        const bool swapped = std::string(c.requested) == kSewer ? *c.sewerDir != 0 : *c.subwayDir != 0;
        EXPECT_EQ(missions->spawnScript() != before, swapped);
        EXPECT_EQ(log.Contains("holds no spawn script"), !swapped);
        world.Destroy(&missions->gameObject());
        world.Destroy(&mission.gameObject());
        Steps(1);
    }
}

TEST_F(MissionRules, LosingCountsTheLossAndTheDeath) {
    Configuration::SetMissionsLoseCount(4);
    MissionGameRules& mission = MakeModeRules<MissionGameRules>();
    Messenger::Broadcast<>(GameState::Lose);
    EXPECT_EQ(Configuration::missionsLoseCount(), 5);
    EXPECT_EQ(mission.deadCounter(), 1);
    EXPECT_TRUE(runner->isDead());
}

TEST_F(MissionRules, GameOverBanksTheCoinsInTheSaveFile) {
    MissionGameRules& mission = MakeModeRules<MissionGameRules>();
    mission.SetCoinValue(21.0f);
    Messenger::Broadcast<>(GameState::GameOver);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), 21.0f);
    // SavedCoins drops the cached prefs before reading, so 21 has to have been written to the file
    // by the game over.
    EXPECT_EQ(SavedCoins(), "21");
}

TEST_F(MissionRules, ResetPaysPutsTheRunnerBackAndDestroysTheLevel) {
    MissionGameRules& mission = MakeModeRules<MissionGameRules>();
    mission.SetCoinValue(3.0f);
    runner->transform().SetPosition({0.0f, 0.0f, 25.0f});
    Messenger::Broadcast<>(GameState::Reset);
    // The level is destroyed with this frame, and the runner gets a frame to settle, which is why
    // its position is compared with a tolerance of 0.1 and not exactly.
    Steps(1);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), 3.0f);
    EXPECT_LT(glm::length(runner->transform().position()), 0.1f) << "back at the origin, settled on the floor";
    EXPECT_EQ(mission.currentLevel(), nullptr);
    EXPECT_EQ(LevelsInScene(), 0);
}

TEST_F(MissionRules, TutorialPhaseEndsKeepOnlyAHigherPhase) {
    struct Case {
        TutorialPhase saved;
        TutorialPhase finished;
        TutorialPhase kept;
    };
    // The first case finishes a later phase than the saved one and replaces it; the second
    // finishes Jump when Board is already saved, and Board stays.
    const Case cases[] = {{TutorialPhase::Jump, TutorialPhase::MoveLeft, TutorialPhase::MoveLeft},
                          {TutorialPhase::Board, TutorialPhase::Jump, TutorialPhase::Board}};
    for (const Case& c : cases) {
        SetTutorialPhase(c.saved);
        // No run is started: the rules listen for tutorial events from Initialize on.
        MissionGameRules& mission = MakeModeRules<MissionGameRules>(false);
        Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseCompleted, c.finished);
        EXPECT_EQ(Configuration::lastCompletedBasicTutorialPhase(), static_cast<int>(c.kept));
        world.Destroy(&mission.gameObject());
        Steps(1);
    }
}

TEST_F(MissionRules, ACompletedLevelEndsTheRunOnceAndStopsTheRunner) {
    MissionGameRules& mission = MakeModeRules<MissionGameRules>();
    // The runner must be moving first, or finding it stopped after the completion would prove
    // nothing.
    Steps(3);
    ASSERT_TRUE(motor->advancing());
    events.Clear();
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionCompleted, mission.currentLevel());
    // A single GameOver in the whole list shows that ending the run does not set off a second one.
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"GameOver"}));
    EXPECT_FALSE(motor->advancing());
    EXPECT_TRUE(runner->isDead());
}

TEST_F(MissionRules, StoppedRulesNoLongerHearTheCompletion) {
    MissionGameRules& mission = MakeModeRules<MissionGameRules>();
    // Stop takes away the subscription, although the rules and their level still exist and the
    // same event is sent.
    mission.Stop();
    events.Clear();
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionCompleted, mission.currentLevel());
    EXPECT_TRUE(events.heard().empty());
}

}  // namespace
}  // namespace test
