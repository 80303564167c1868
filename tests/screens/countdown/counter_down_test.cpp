/*
 * Drives the countdown screen frame by frame and checks the numbers it shows, the time scale it
 * sets and the screen that follows it. A test opens the screen, steps frames or broadcasts a game
 * event, then waits for the next top screen. The time scale is global, so it is read from
 * engine::Time and not from the screen. Screen changes take some frames, so they are awaited with
 * a frame limit and not expected at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/levels/level.h"
#include "screens/run/screens_fixture.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/ingame/gui_in_game_endless.h"

namespace {

using GameState = TovoEvent::GameStateEvents;

class CounterDown : public test::ScreensFixture {
protected:
    // 1/16 is exact in binary, so adding up frame times brings no rounding error.
    CounterDown() { world.SetFrameDelta(1.0 / 16.0); }
    // Steps `seconds` of real time, in frames of 1/16 s.
    void Seconds(const double seconds) { Steps(static_cast<int>(seconds * 16.0 + 0.5)); }
    UI::GUIManager& manager() { return screens.manager(); }
};

TEST_F(CounterDown, AfterAReviveItCountsOneSecondPerNumberAtAQuarterSpeedThenRecreatesTheInRunScreen) {
    const engine::Ref<GUICounterDown> counter(OpenScreen<GUICounterDown>(UI::ConstGUI::counterDown));
    ASSERT_TRUE(counter);
    // Samples a quarter of a second into each half second of the count.
    std::vector<int> shown;
    // The first sample comes after 4 frames and the others 8 frames apart, at 0.25, 0.75, 1.25,
    // 1.75, 2.25 and 2.75 s. That puts two inside each number and none on a change.
    Seconds(0.25);
    for (int half = 0; half < 6 && counter; ++half) {
        shown.push_back(counter->number());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
        // No frames follow the sixth sample, so the 16 frames allowed below cover the rest of the
        // last number and the screen change.
        Seconds(half < 5 ? 0.5 : 0.0);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 3, 2, 2, 1, 1}));
    ASSERT_TRUE(StepUntil([&] { return screens.Top<GUIInGameEndless>() != nullptr; }, 16));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CounterDown, AfterAPauseItCountsOneSecondAllButFrozenAndUncoversThePushedScreen) {
    // Kept so that its address can be compared at the end: the same pointer on top means the run's
    // screen stayed alive underneath.
    GUIInGameEndless* const ingame = OpenScreen<GUIInGameEndless>(UI::ConstGUI::ingameEndless);
    ASSERT_NE(ingame, nullptr);
    manager().PushUI(UI::ConstGUI::pauseEndless);
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::pauseEndless; }, 16));
    Steps(kSettleFrames);
    // The extras are keys and values in one flat list. A scale of 0 is asked for, yet 0.00015 is
    // expected below, so game time still creeps forward.
    manager().ChangeUI(UI::ConstGUI::counterDown, UI::ExtraPairs{std::string("timeScale"), 0.0f, std::string("time"), 1.0f});
    ASSERT_TRUE(StepUntil([&] { return screens.Top<GUICounterDown>() != nullptr; }, 8));
    const GUICounterDown* const counter = screens.Top<GUICounterDown>();
    Steps(1);
    EXPECT_FLOAT_EQ(counter->time(), 1.0f) << "read from the extras at start";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00015f);
    Seconds(0.25);
    EXPECT_EQ(counter->number(), 3);
    Seconds(0.375);
    EXPECT_EQ(counter->number(), 2);
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::ingameEndless; }, 32));
    EXPECT_EQ(screens.Top<GUIInGameEndless>(), ingame) << "uncovered, not recreated";
    Steps(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CounterDown, ALossDuringTheCountOpensTheReviveWhileOneIsPossibleElseEndsTheRun) {
    struct Case {
        const char* name;
        float premium;
        bool video;
        int opened;
        int gameOvers;
    };
    // The revive needs more than the price: 2 premium coins open it, exactly 1 does not, and a
    // video is enough with no coins.
    const Case cases[] = {
        {"coins above the price", 2.0f, false, UI::ConstGUI::revive, 0},
        {"a video", 0.0f, true, UI::ConstGUI::revive, 0},
        {"exactly the price and no video", 1.0f, false, UI::ConstGUI::gameoverEndless, 1},
        {"nothing", 0.0f, false, UI::ConstGUI::gameoverEndless, 1},
    };
    for (const Case& c : cases) {
        SetPremium(c.premium);
        screens.adLayer().SetFill({.rewarded = c.video});
        ASSERT_NE(OpenScreen<GUICounterDown>(UI::ConstGUI::counterDown), nullptr) << c.name;
        int gameOvers = 0;
        const auto over = Callback<>::Bind(this, [&gameOvers] { ++gameOvers; });
        Messenger::AddListener(GameState::GameOver, over);
        Messenger::Broadcast<>(GameState::Lose);
        // Removed before a frame is stepped, so the count holds just the GameOver events sent from
        // within the Lose broadcast.
        Messenger::RemoveListener(GameState::GameOver, over);
        EXPECT_EQ(gameOvers, c.gameOvers) << c.name;
        ASSERT_TRUE(StepUntil([&] { return screens.top() == c.opened; }, 16)) << c.name;
    }
}

TEST_F(CounterDown, PausingTheAppShowsThePauseScreenAndLeavesTheGameStopped) {
    ASSERT_NE(OpenScreen<GUICounterDown>(UI::ConstGUI::counterDown), nullptr);
    int paused = 0;
    const auto handler = Callback<>::Bind(this, [&paused] { ++paused; });
    Messenger::AddListener(GameState::GamePaused, handler);
    world.SendApplicationPause(true);
    Messenger::RemoveListener(GameState::GamePaused, handler);
    EXPECT_EQ(paused, 1);
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::pauseEndless; }, 16));
    // Gives the replaced countdown two frames to go away, so that a scale restored on its way out
    // would show up here.
    Steps(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the destroyed countdown does not restore the scale";
}

TEST_F(CounterDown, ACompletedMissionOpensTheMissionResultsOneSecondLater) {
    Configuration::SetCurrentGameMode(GameMode::Mission);
    ASSERT_NE(OpenScreen<GUICounterDown>(UI::ConstGUI::counterDown), nullptr);
    // At scale 1 a scaled second and a real one are equally long, whichever the delay uses.
    engine::Time::SetTimeScale(1.0f);
    Messenger::Broadcast<Level*>(TovoEvent::MissionModeEvents::MissionCompleted, nullptr);
    // These 14 frames stop two short of a second; the wait below allows 8 more.
    Seconds(0.875);
    EXPECT_NE(screens.top(), UI::ConstGUI::gameoverMissions);
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::gameoverMissions; }, 8));
}

}  // namespace
