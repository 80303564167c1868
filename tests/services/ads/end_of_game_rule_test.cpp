/*
 * Plays scripted wins and losses through the ad front-end and checks after which games it asks the
 * native layer for an interstitial, and when the caller's closing action runs. The period comes
 * from remote values read at Initialize, so values are fetched first. An asked game closes on a
 * later frame, once the layer has reported; any other game closes before the call returns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "ads_fixture.h"

namespace {

// One scripted sequence of game ends: the remote values, the games ('L' lost, 'W' won) and the
// games (counted from 1) at which an interstitial is asked of the native layer.
struct Sequence {
    const char* name;
    std::map<std::string, std::string> remote;
    std::string games;
    std::vector<int> interstitialAt;
};

// The expected games fit a tally that grows by 1 for a win and 2 for a loss, with an ad whenever
// it divides by the period. LLWLW gives 2, 4, 5, 7, 8, so period 2 asks at games 1, 2 and 5.
const Sequence kSequences[] = {
    {"built-in defaults: period 2", {}, "LLWLW", {1, 2, 5}},
    {"period 3, three losses", {{"ad_repeat_win", "1"}, {"ad_repeat_die", "2"}}, "LLL", {3}},
    {"period 3, a win then a loss", {{"ad_repeat_win", "1"}, {"ad_repeat_die", "2"}}, "WL", {2}},
    {"period 1 read as reals, truncated", {{"ad_repeat_win", "1.9"}, {"ad_repeat_die", "0.5"}}, "WWL", {1, 2, 3}},
    {"period 0, no timer: never", {{"ad_repeat_die", "0"}}, "LWLW", {}},
};

class EndOfGameRuleTest : public test::AdsFixture {};

TEST_F(EndOfGameRuleTest, LossLossWinLossWinAsksAtGamesOneTwoAndFiveWithTheLayersArguments) {
    m_ads->Initialize();
    m_bridge.ClearCalls();
    // Sized in advance because the closing actions keep references to its elements; growing the
    // vector would leave them dangling.
    std::vector<int> closedRuns(5, 0);
    std::vector<std::size_t> callsAfter;
    const std::string games = "LLWLW";
    for (std::size_t game = 0; game < games.size(); ++game) {
        int& runs = closedRuns[game];
        if (games[game] == 'L') {
            m_ads->OnLose([&runs] { ++runs; });
        } else {
            m_ads->OnWin([&runs] { ++runs; });
        }
        callsAfter.push_back(CallsOf("OnWin").size());
        m_world.StepFrames(3);
    }
    EXPECT_EQ(callsAfter, (std::vector<std::size_t>{1, 2, 2, 2, 3}));
    // Losses also reach the layer as "OnWin", with the same two arguments.
    for (const platform::NativeCall& call : CallsOf("OnWin")) {
        EXPECT_EQ(call.arguments, (std::vector<platform::NativeArgument>{std::int32_t{1}, std::int32_t{1}}));
    }
    EXPECT_EQ(closedRuns, (std::vector<int>{1, 1, 1, 1, 1}));
    // Counts every game, lost ones included, while dieCount counts the three losses.
    EXPECT_EQ(m_ads->schedule().winCount(), 5);
    EXPECT_EQ(m_ads->schedule().dieCount(), 3);
}

TEST_F(EndOfGameRuleTest, TimedInterstitialsCountScaledGameTimeOnly) {
    // Period 0 silences the counting rule, leaving only the 60 second timer to ask.
    Fetch({{"ad_repeat_die", "0"}, {"ad_repeat_by_time", "60"}});
    m_ads->Initialize();
    m_bridge.ClearCalls();
    // Raises the cap on a frame's delta so that the long steps below count in full.
    m_world.time().maximumDeltaTime = 100.0;
    m_world.time().timeScale = 0.0;
    m_world.Step(100.0);
    test::LogCapture capture;
    m_ads->OnLose([] {});
    EXPECT_TRUE(CallsOf("OnWin").empty()) << "time at scale 0 does not count";
    EXPECT_TRUE(capture.Contains("Kelvora - KxAds - Interstitial - Result: FALSE"));

    m_world.time().timeScale = 1.0;
    m_world.Step(59.0);
    m_ads->OnWin([] {});
    EXPECT_TRUE(CallsOf("OnWin").empty());
    // Brings the timer from 59 to exactly 60, which is already enough.
    m_world.Step(1.0);
    m_ads->OnWin([] {});
    EXPECT_EQ(CallsOf("OnWin").size(), 1u);
    EXPECT_FLOAT_EQ(m_ads->schedule().gameTimer(), 0.0f) << "the timed branch restarts the timer";
    m_world.Step(30.0);
    m_ads->RestartTimer();
    // 30 + 40 would pass 60; only the restart in between keeps this game without an ad.
    m_world.Step(40.0);
    m_ads->OnWin([] {});
    EXPECT_EQ(CallsOf("OnWin").size(), 1u) << "RestartTimer set the timer back";
}

TEST_F(EndOfGameRuleTest, ThePeriodIsFixedAtInitializeAndBeforeItEveryGameClosesAtOnce) {
    int closedRuns = 0;
    m_ads->OnLose([&closedRuns] { ++closedRuns; });
    EXPECT_EQ(closedRuns, 1) << "before Initialize the period is 0";
    EXPECT_TRUE(CallsOf("OnWin").empty());

    test::LogCapture capture;
    Fetch({{"ad_repeat_by_time", "45.7"}});
    m_ads->Initialize();
    EXPECT_TRUE(capture.Contains("VALOR REMOTE CONFIG: 45"));
    EXPECT_EQ(m_ads->schedule().period(), 2);
    // A later fetch leaves the running period alone; it takes another Initialize to read new
    // values.
    Fetch({{"ad_repeat_win", "5"}});
    EXPECT_EQ(m_ads->schedule().period(), 2);
}

TEST_F(EndOfGameRuleTest, AFailedGateClosesBeforeTheCallReturns) {
    m_ads->Initialize();
    // With the default period 2 a loss is always due, so the skip below comes from this gate and
    // not from the count.
    m_ads->SetAdFrecuency(-1.0f);
    test::LogCapture capture;
    int closedRuns = 0;
    m_ads->OnLose([&closedRuns] { ++closedRuns; });
    EXPECT_EQ(closedRuns, 1);
    EXPECT_TRUE(CallsOf("OnWin").empty());
    EXPECT_TRUE(capture.Contains("KxAds.OnWin().AdSkipped"));
    m_ads->SetAdFrecuency(1.0f);
    m_ads->OnLose([&closedRuns] { ++closedRuns; });
    EXPECT_TRUE(capture.Contains("Kelvora - KxAds - Interstitial - LLAMA AL OnLose 1"));
    EXPECT_EQ(closedRuns, 1);
    m_world.Step();
    EXPECT_EQ(closedRuns, 2);
}

TEST_F(EndOfGameRuleTest, AsksForAnInterstitialExactlyAtTheScriptedGames) {
    for (const Sequence& sequence : kSequences) {
        // Values left out fall back to the defaults: the last row expects period 0 although the
        // row before it set ad_repeat_win.
        Fetch(sequence.remote);
        // A fresh launch: counters at zero.
        m_world.DestroyImmediate(&m_ads->gameObject());
        // The old front-end has to be gone by now, since a second live one destroys itself. m_ads
        // must also stop pointing at the destroyed component.
        m_ads = m_world.CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
        m_ads->Initialize();
        m_bridge.ClearCalls();

        std::vector<int> askedAt;
        for (std::size_t game = 0; game < sequence.games.size(); ++game) {
            int closedRuns = 0;
            const std::size_t before = CallsOf("OnWin").size();
            if (sequence.games[game] == 'L') {
                m_ads->OnLose([&closedRuns] { ++closedRuns; });
            } else {
                m_ads->OnWin([&closedRuns] { ++closedRuns; });
            }
            if (CallsOf("OnWin").size() > before) {
                askedAt.push_back(static_cast<int>(game) + 1);
                EXPECT_EQ(closedRuns, 0) << sequence.name << ": the closing action waits for the layer";
            }
            m_world.StepFrames(2);
            // Holds for both paths: closed at once, or closed by the layer's report within the two
            // frames.
            EXPECT_EQ(closedRuns, 1) << sequence.name << ", game " << game + 1;
        }
        EXPECT_EQ(askedAt, sequence.interstitialAt) << sequence.name;
    }
}

}  // namespace
