/*
 * Drives the endless rules through broadcast events and checks what they leave in the
 * configuration, the inventory, the save file and the runner. A test first puts the static
 * configuration or the stored preferences in place, then makes the rules, since they read some of
 * that state while being made, and then broadcasts. Configuration and preferences outlive a rules
 * object, so the looping tests set them again for each case and remove the old rules or tracker
 * before the next one is made.
 */
#include "run/rules/endless_game_rules.h"

#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "run/rules/highscore_checker.h"
#include "mode_rules_fixture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;
using ZK::EndlessGameRules;
using ZK::Endless::HighscoreChecker;

class EndlessRules : public ModeRulesTest {
protected:
    // The log listens from before any rules or tracker exist, so a high score event raised while
    // they are being made would show up in the values too.
    EndlessRules() { events.WatchFloat(TovoEvent::EndlessGameModeEvents::HighScoreUpdated); }

    // Stands in for the runner covering ground. Both the rules and the high score tracker take
    // their distance from this event, so no real movement is needed.
    static void Distance(float distance) {
        Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, distance);
    }
};

// Making the rules is what counts the play: no GameStart is broadcast here. The phase therefore
// has to be set before MakeModeRules. A finished movement tutorial takes the count from 0 to 1,
// while Board leaves it at 0.
TEST_F(EndlessRules, CountsTheEndlessPlayOnlyWithTheTutorialDone) {
    struct Case {
        TutorialPhase phase;
        int endlessPlays;
    };
    for (const Case& c : {Case{TutorialPhase::MovementTutorial, 1}, Case{TutorialPhase::Board, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        Configuration::SetPlayEndlessCount(0);
        SetTutorialPhase(c.phase);
        EndlessGameRules& endless = MakeModeRules<EndlessGameRules>();
        EXPECT_EQ(Configuration::playEndlessCount(), c.endlessPlays);
        EXPECT_EQ(EndlessGameRules::current(), &endless);
        // The step after Destroy lets the removal take effect before the next case makes its own
        // rules.
        world.Destroy(&endless.gameObject());
        Steps(1);
    }
}

// Both ends of the run are rounded up before they are subtracted. A start at 10.4 gives the mark
// 11, the end at 71.6 gives 72, and 72 - 11 = 61. A run from 100.5 to 100.7 has both ends at 101
// and so counts 0 seconds.
TEST_F(EndlessRules, SecondsPlayedAreTheCeilingOfTheRunsGameTimeFromTheCeilingOfItsStart) {
    struct Case {
        double startAt;
        double played;
        std::uint32_t end;
        int mark;
        int seconds;
    };
    const Case cases[] = {{10.4, 61.2, GameState::GameOver, 11, 61},
                          {100.5, 0.2, GameState::GameAborted, 101, 0},
                          {150.9, 3.05, GameState::GameOver, 151, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startAt);
        // The game clock runs on from case to case, so the frame covers just the gap up to the
        // wanted start. This needs the start times in the table to ascend.
        LongFrame(c.startAt - world.time().time);
        Configuration::SetEndlessSecondsCount(5);
        EndlessGameRules& endless = MakeModeRules<EndlessGameRules>();
        // Until the run ends, secondsPlayed holds the rounded start time. The end event turns the
        // same value into the length of the run.
        EXPECT_EQ(endless.secondsPlayed(), c.mark);
        LongFrame(c.played);
        Messenger::Broadcast<>(c.end);
        EXPECT_EQ(endless.secondsPlayed(), c.seconds);
        // The run is added to the stored total instead of replacing it: the first case gives 5 +
        // 61 = 66.
        EXPECT_EQ(Configuration::endlessSecondsCount(), 5 + c.seconds);
        world.Destroy(&endless.gameObject());
        Steps(1);
    }
}

TEST_F(EndlessRules, GameOverAndAbortBankTheCoinsInTheSaveFile) {
    for (const std::uint32_t end : {GameState::GameOver, GameState::GameAborted}) {
        // The inventory keeps its stock across the loop, so the second round starts from what the
        // first one banked and has to compare against a fresh reading.
        const float before = inventory->GetCurrencyStock(CurrencyType::virtualCoin);
        EndlessGameRules& endless = MakeModeRules<EndlessGameRules>();
        endless.SetCoinValue(37.0f);
        Messenger::Broadcast<>(end);
        EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), before + 37.0f);
        // The new stock must already be written when the broadcast returns. The saved text is a
        // whole number without decimals.
        EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
        EXPECT_EQ(SavedCoins(), std::to_string(static_cast<int>(before + 37.0f)));
        world.Destroy(&endless.gameObject());
        Steps(1);
    }
}

// Each of the two events pays the coin value one time. RestartEndless does not clear that value,
// so the 4 coins are paid again on Reset and the stock goes from 0 to 4 to 8.
TEST_F(EndlessRules, ResetAndRestartPayTheCoinsOnce) {
    EndlessGameRules& endless = MakeModeRules<EndlessGameRules>();
    endless.SetCoinValue(4.0f);
    Messenger::Broadcast<>(TovoEvent::EndlessGameModeEvents::RestartEndless);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), 4.0f);
    // The runner is moved away from the origin first, as otherwise its return could not be seen.
    runner->transform().SetPosition({1.5f, 0.0f, 40.0f});
    Messenger::Broadcast<>(GameState::Reset);
    EXPECT_FLOAT_EQ(inventory->GetCurrencyStock(CurrencyType::virtualCoin), 8.0f);
    EXPECT_EQ(runner->transform().position(), engine::Vec3::zero) << "Reset puts the runner back";
}

TEST_F(EndlessRules, DistanceUpdatesBecomeTheScoreUntilStopped) {
    EndlessGameRules& endless = MakeModeRules<EndlessGameRules>();
    Distance(12.5f);
    EXPECT_FLOAT_EQ(endless.distanceValue(), 12.5f);
    // Stop ends the listening but keeps the last value, so the later 30 is ignored and 12.5 stays
    // readable.
    endless.Stop();
    Distance(30.0f);
    EXPECT_FLOAT_EQ(endless.distanceValue(), 12.5f);
}

// The counter survives the revive, so two losses give 2. The last event is a loss, which leaves
// the runner dead.
TEST_F(EndlessRules, LosingCountsADeath) {
    EndlessGameRules& endless = MakeModeRules<EndlessGameRules>();
    Messenger::Broadcast<>(GameState::Lose);
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
    Messenger::Broadcast<>(GameState::Lose);
    EXPECT_EQ(endless.deadCounter(), 2);
    EXPECT_TRUE(runner->isDead());
}

TEST_F(EndlessRules, TheRunnerCarriesAHighScoreTrackerThatStoresANewBest) {
    // The stored best has to be there before the rules are made, because the tracker already holds
    // it before the first distance arrives.
    FilePlayerPrefs::SetFloat("HighScore", 100.0f);
    MakeModeRules<EndlessGameRules>();
    const HighscoreChecker* tracker = runner->gameObject().GetComponent<HighscoreChecker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_FLOAT_EQ(tracker->highScore(), 100.0f);
    // A distance must be greater than the best to count: 80 and the equal 100 raise no event, 250
    // and 523.5 do, and 300 falls short of the best just set.
    for (const float distance : {80.0f, 100.0f, 250.0f, 523.5f, 300.0f}) Distance(distance);
    EXPECT_EQ(events.values(), (std::vector<float>{250.0f, 523.5f}));
    EXPECT_TRUE(tracker->highscoreMadeInCurrentRun());
    Messenger::Broadcast<>(GameState::GameOver);
    EXPECT_FLOAT_EQ(FilePlayerPrefs::GetFloat("HighScore", 0.0f), 523.5f);
    Messenger::Broadcast<>(GameState::GameStart);
    // The component is looked up again, so the check holds whether the run start clears the old
    // tracker or puts a new one on the runner.
    EXPECT_FALSE(runner->gameObject().GetComponent<HighscoreChecker>()->highscoreMadeInCurrentRun());
}

TEST_F(EndlessRules, ARunThatNeverMovedKeepsTheStoredHighScoreUnwritten) {
    for (const std::uint32_t end :
         {GameState::GameOver, GameState::GameAborted, TovoEvent::EndlessGameModeEvents::RestartEndless}) {
        // The previous round stored 5, so the key has to go before its absence can mean anything.
        FilePlayerPrefs::DeleteKey("HighScore");
        auto* tracker = world.CreateGameObject("Tracker")->AddComponent<HighscoreChecker>();
        Messenger::Broadcast<>(end);
        EXPECT_FALSE(FilePlayerPrefs::HasKey("HighScore"));
        Distance(5.0f);
        Messenger::Broadcast<>(end);
        EXPECT_FLOAT_EQ(FilePlayerPrefs::GetFloat("HighScore", 0.0f), 5.0f);
        // The tracker goes at once. One left alive would still hear the next round's end event
        // with its distance of 5 and could write the key that must be missing.
        world.DestroyImmediate(&tracker->gameObject());
    }
}

TEST_F(EndlessRules, TutorialPhaseEndsAreSavedToTheFile) {
    SetTutorialPhase(TutorialPhase::Crouch);
    MakeModeRules<EndlessGameRules>();
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseCompleted, TutorialPhase::Jump);
    // Dropping the loaded preferences and reading the configuration anew shows that Jump reached
    // the file, and not just memory, in place of Crouch.
    FilePlayerPrefs::ResetFilePrefs();
    Configuration::LoadValues();
    EXPECT_EQ(Configuration::lastCompletedBasicTutorialPhase(), static_cast<int>(TutorialPhase::Jump));
}

TEST_F(EndlessRules, FinishingTheMovementTutorialCountsPlaysAndFollowsTheTutorialMode) {
    struct Case {
        GameMode tutorialMode;
        bool keepsRunning;
    };
    for (const Case& c : {Case{GameMode::Endless, true}, Case{GameMode::Mission, false}, Case{GameMode::Multiplayer, false}}) {
        SCOPED_TRACE(static_cast<int>(c.tutorialMode));
        // With the phase at Board, making the rules counts no play, so the counts of 1 below come
        // from completing the movement tutorial.
        SetTutorialPhase(TutorialPhase::Board);
        Configuration::tutorialGameMode = c.tutorialMode;
        Configuration::SetPlayCount(0);
        Configuration::SetPlayEndlessCount(0);
        EndlessGameRules& endless = MakeModeRules<EndlessGameRules>();
        Steps(3);
        // The motor has to be advancing beforehand, or finding it stopped afterwards would prove
        // nothing. It keeps going just for a tutorial played in Endless mode.
        ASSERT_TRUE(motor->advancing());
        Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseCompleted, TutorialPhase::MovementTutorial);
        EXPECT_EQ(Configuration::playCount(), 1);
        EXPECT_EQ(Configuration::playEndlessCount(), 1);
        EXPECT_EQ(motor->advancing(), c.keepsRunning);
        world.Destroy(&endless.gameObject());
        Steps(1);
    }
    // The mode is static and would otherwise stay at Multiplayer, the last case, after this test.
    Configuration::tutorialGameMode = GameMode::Endless;
}

}  // namespace
}  // namespace test
