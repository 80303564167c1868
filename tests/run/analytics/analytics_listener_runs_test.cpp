// The analytics listener's reports of endless and mission runs: starts, results with their
// delayed play time, revives, mission unlocks and completions.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/register_physics_types.h"
#include "engine/register_engine_types.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/set_current_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"
#include "analytics_listener_fixture.h"

namespace {

using namespace test::analytics;
using GameState = TovoEvent::GameStateEvents;

// Taking int64_t turns plain literals such as 0 or 12 into the integer type the expected values
// use.
AnalyticsParameter Number(std::string name, const std::int64_t value) { return {std::move(name), value}; }

class AnalyticsListenerRuns : public AnalyticsListenerTest {
protected:
    AnalyticsListenerRuns() {
        engine::RegisterEngineTypes();
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        RegisterTestingTypes();
    }
    // The tutorial mode is static and outlives the test, and the first test below sets it to
    // Mission. Resetting it here also covers a test that stops at a failed assertion.
    ~AnalyticsListenerRuns() override { Configuration::tutorialGameMode = GameMode::Endless; }

    // Rules of the mode made current as a test scene does, without being initialised.
    template <class Rules>
    Rules& Current() {
        // The world owns the object, so the returned reference is good while that object lives. No
        // step is made here; a test that needs a running game calls OnGameStart or steps the world
        // itself.
        engine::GameObject* object = m_world.CreateGameObject("Rules");
        Rules* rules = object->AddComponent<Rules>();
        object->AddComponent<SetCurrentGameRules>();
        return *rules;
    }
    void Seconds(const double seconds) {
        // Advances the world in frames of 1/60 s, since a delayed report needs steps in order to
        // come due.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) m_world.Step(1.0 / 60.0);
    }
    static void SetPhase(TutorialPhase phase) { Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(phase)); }
};

TEST_F(AnalyticsListenerRuns, AnEndlessStartIsReportedOnceTheTutorialIsFarEnough) {
    struct Case {
        TutorialPhase phase;
        GameMode tutorialMode;
        // Whether the start is reported one step after GameStart, with the phase as given.
        bool atStart;
        // Whether it has been reported once the phase is moved on to Board and two more steps have
        // passed.
        bool afterTheBoardPhase;
    };
    // With MoveRight the report is held back at first and comes after the phase reaches Board.
    // With Crouch and a Mission tutorial it does not come even then.
    const Case cases[] = {{TutorialPhase::MovementTutorial, GameMode::Endless, true, true},
                          {TutorialPhase::Board, GameMode::Endless, true, true},
                          {TutorialPhase::MoveRight, GameMode::Endless, false, true},
                          {TutorialPhase::Crouch, GameMode::Mission, false, false}};
    const std::vector<Record> started{Event("endless", {Text("action", "initialized")}), Event("endless_initialized")};
    Current<ZK::EndlessGameRules>();
    // The cases share one listener, so each GameStart must begin afresh: a wait left over from the
    // case before would add rows here.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        SetPhase(c.phase);
        Configuration::tutorialGameMode = c.tutorialMode;
        m_analytics.ClearRecords();
        Messenger::Broadcast<>(GameState::GameStart);
        m_world.Step();
        EXPECT_EQ(m_analytics.events(), c.atStart ? started : std::vector<Record>{});
        // Moves the tutorial on without a new GameStart, so a report that appears now belongs to
        // the start already broadcast.
        SetPhase(TutorialPhase::Board);
        m_world.Step();
        m_world.Step();
        // The records are not cleared since the start. For the first two cases equality therefore
        // also shows that the further steps did not report the same start twice.
        EXPECT_EQ(m_analytics.events(), c.atStart || c.afterTheBoardPhase ? started : std::vector<Record>{});
    }
}

TEST_F(AnalyticsListenerRuns, AnEndlessGameOverReportsTheRunResultATenthOfASecondLater) {
    auto& rules = Current<ZK::EndlessGameRules>();
    rules.OnGameStart();  // the revive list of a run holds the kinds used, in the order of first use
    // Coins are cut to a whole number, not rounded: 12.9 is reported as 12.
    rules.SetCoinValue(12.9f);
    rules.SetPremiumCoin(2.0f);
    // Two ad revives and one coin revive become one parameter per kind, with counts 2 and 1, ads
    // first because they were used first.
    rules.OnRevive(ReviveType::RewardedAd);
    rules.OnRevive(ReviveType::RewardedAd);
    rules.OnRevive(ReviveType::Coins);
    Messenger::Broadcast<>(GameState::GameOver);
    EXPECT_TRUE(m_analytics.events().empty()) << "the play time is read later";
    Seconds(0.2);
    // Comparing whole records fixes the order of the parameters and rules out extra ones. The
    // final time is read after the wait, as the listener's delayed report does.
    EXPECT_EQ(m_analytics.events(),
              (std::vector<Record>{Event("endless", {Text("action", "finalized"), Number("score", 0), Number("coins", 12),
                                                     Number("gems", 2), Number("boads_used", 0),
                                                     Number("revive_rewardedAd", 2), Number("revive_virtualCurrency", 1),
                                                     Number("time_played", static_cast<std::int64_t>(rules.gameTimeFinal()))})}));
}

// Plain GameRules are neither endless nor mission rules, so none of the run messages may lead to a
// row.
TEST_F(AnalyticsListenerRuns, OtherRulesReportNoRunEvents) {
    Current<GameRules>();
    for (const std::uint32_t id : {GameState::GameStart, GameState::GameOver, GameState::GameAborted}) Messenger::Broadcast<>(id);
    // Sent apart from the loop because Revive carries a ReviveType, while the other three messages
    // have no argument.
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
    // Without this wait the test would miss a report that comes a tenth of a second late.
    Seconds(0.2);
    EXPECT_TRUE(m_analytics.events().empty());
}

// Starts a mission run on a fixed level. Derived from the endless fixture for its type
// registration, Current and Seconds.
class AnalyticsListenerMissions : public AnalyticsListenerRuns {
protected:
    AnalyticsListenerMissions() {
        // Must come before OnGameStart, so that the run starts with this level selected.
        Configuration::SetLastSelectedMissionLevelId("City1/Level1");
        mission = &Current<ZK::MissionGameRules>();
        // Called directly, not broadcast: the rules begin their run, while the tests decide which
        // message the listener gets.
        mission->OnGameStart();
        m_analytics.ClearRecords();
    }
    ZK::MissionGameRules* mission = nullptr;
};

TEST_F(AnalyticsListenerMissions, AMissionStartReportsItsLevelInThreeDigits) {
    ASSERT_NE(mission->currentLevel(), nullptr);
    Messenger::Broadcast<>(GameState::GameStart);
    // The level number is sent as text with leading zeros, "001" for Level1, not as a number.
    EXPECT_EQ(m_analytics.events(), (std::vector<Record>{Event("level_initialized", {Text("level_number", "001")})}));
}

TEST_F(AnalyticsListenerMissions, ALevelLostBelowOneStarIsReportedAsLost) {
    // The game ends straight after its start, with nothing scored, so no star has been earned.
    Messenger::Broadcast<>(GameState::GameOver);
    Seconds(0.2);
    const std::vector<Record> events = m_analytics.events();
    // Stops the test on an empty list before events[0] is read. The size of 1 also rules out a
    // second result row.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_lost");
    // Just the first and last parameters are checked, so the values between them can change
    // without breaking this test.
    EXPECT_EQ(events[0].parameters.front(), Text("level_number", "001"));
    EXPECT_EQ(events[0].parameters.back().name, "time_played");
}

TEST_F(AnalyticsListenerMissions, ACompletedLevelReportsCompletedOnly) {
    Level* level = mission->currentLevel();
    ASSERT_NE(level, nullptr);
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionCompleted, level);
    Seconds(0.2);
    const std::vector<Record> events = m_analytics.events();
    // One event in total: a completed level must not be reported as lost or left as well.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_completed");
}

TEST_F(AnalyticsListenerMissions, LeavingALevelIsReportedInRealTimeWhileTheGameStandsStill) {
    // With a scale of 0 scaled time stands still although the world is stepped, so a delay counted
    // in scaled time would not end within this wait.
    engine::Time::SetTimeScale(0.0f);
    Messenger::Broadcast<>(GameState::GameAborted);
    Seconds(0.2);
    // Restored before the assertions, because a failed ASSERT leaves the test at once and the
    // static scale would stay at 0 for later tests.
    engine::Time::SetTimeScale(1.0f);
    const std::vector<Record> events = m_analytics.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_left");
    // Leaving reports exactly the level and the time played, with no result values between them.
    ASSERT_EQ(events[0].parameters.size(), 2u);
    EXPECT_EQ(events[0].parameters[0], Text("level_number", "001"));
    EXPECT_EQ(events[0].parameters[1].name, "time_played");
}

TEST_F(AnalyticsListenerMissions, AnUnlockedLevelBecomesDimensionOne) {
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionUnlocked, mission->currentLevel());
    // The value is saved during the broadcast, so no wait is needed. The default "?" tells a
    // missing key from a saved one.
    EXPECT_EQ(FilePlayerPrefs::GetString("Analytics_CD_Dim_1", "?"), "001");
}

}  // namespace
