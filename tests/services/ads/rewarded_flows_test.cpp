/*
 * Runs the callback forms of ShowRewardedAd against text reports of the ad layer and checks which
 * callback runs, with what values and how often. Most tests call ShowRewardedAd and then hand in
 * the reports one by one through Report, so the order of the reports is what is under test. Flow A
 * gives one bool, flow B has a callback for each kind of report, and flow C joins reward, amount
 * and network into one call that may wait for frames to pass. Two tests install a
 * LocalNativeBridge instead, whose ad layer sends the reports when the world steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "ads_fixture.h"

namespace {

using KxLib::Ads::AdProviders;

class RewardedFlowsTest : public test::AdsFixture {
protected:
    RewardedFlowsTest() {
        // The test plays the layer's reports itself.
        m_bridge.SetAnswer("ShowRewardedAd", {});
    }

    // Steps `seconds` of game time in frames of 1/60 s.
    void Wait(double seconds) { m_world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// The reports are played in the order listed; expected is the single value the callback must have
// received after all of them.
struct FlowACase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> reports;
    bool expected;
};

TEST_F(RewardedFlowsTest, FlowACallsBackOnceWithTheFirstReport) {
    const FlowACase cases[] = {
        {"reward, then close false", {{"onAdRewardedSuccess", "10"}, {"onAdRewardedClosedResult", "false"}}, true},
        {"close true alone", {{"onAdRewardedClosedResult", "true"}}, true},
        {"close false, then reward", {{"onAdRewardedClosedResult", "false"}, {"onAdRewardedSuccess", "10"}}, false},
        {"close True is not true", {{"onAdRewardedClosedResult", "True"}}, false},
    };
    for (const FlowACase& c : cases) {
        // Collects every call, so comparing with a one-element vector catches a missing call as
        // well as a second one. The callback holds a reference to this loop-local vector, so each
        // case must spend its callback before the round ends.
        std::vector<bool> results;
        m_ads->ShowRewardedAd([&results](bool rewarded) { results.push_back(rewarded); });
        // The first report decides. In the first case the reward gives true and the later close
        // "false" finds no callback left; in the third the close gives false and the reward after
        // it changes nothing.
        for (const auto& [method, text] : c.reports) Report(method, text);
        EXPECT_EQ(results, std::vector<bool>{c.expected}) << c.name;
    }
}

TEST_F(RewardedFlowsTest, FlowAWithoutACallbackKeepsThePendingOne) {
    std::vector<bool> results;
    m_ads->ShowRewardedAd([&results](bool rewarded) { results.push_back(rewarded); });
    // An empty action still asks the layer for a video, hence the two native calls below, but it
    // does not replace the stored callback, so the close report reaches the first one.
    m_ads->ShowRewardedAd(KxLib::KxAds::BoolAction{});
    Report("onAdRewardedClosedResult", "true");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(CallsOf("ShowRewardedAd").size(), 2u);
}

TEST_F(RewardedFlowsTest, FlowAWithTheLayersScriptedVideos) {
    // A bridge whose ad layer plays its scripted videos.
    platform::LocalNativeBridge layerBridge;
    // Keep this in a named local for the whole test. Being declared after layerBridge, it is
    // destroyed before the bridge it refers to.
    const auto installed = m_world.services().Install<platform::NativeBridge>(layerBridge);
    std::vector<bool> results;
    m_ads->ShowRewardedAd([&results](bool rewarded) { results.push_back(rewarded); });
    EXPECT_TRUE(results.empty()) << "the reports come on a later frame";
    // This step delivers the first video's reports, which spends the first callback before the
    // second request is made.
    m_world.Step();
    // No reward and an uncompleted video must end as false, the second entry of the expected list.
    layerBridge.adLayer().SetRewardedOutcome({.rewardAmount = std::nullopt, .completed = false});
    m_ads->ShowRewardedAd([&results](bool rewarded) { results.push_back(rewarded); });
    m_world.Step();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(RewardedFlowsTest, FlowBCallsEachCallbackAtMostOnceOnItsReport) {
    std::vector<std::string> journal;
    // The callbacks are, in order, opened, closed and rewarded. All of them write to one journal,
    // so the comparison also checks their order.
    m_ads->ShowRewardedAd([&](AdProviders p) { journal.push_back("opened " + KxLib::Ads::AdProvidersName(p)); },
                          [&](AdProviders p) { journal.push_back("closed " + KxLib::Ads::AdProvidersName(p)); },
                          [&](double amount) { journal.push_back("rewarded " + std::to_string(amount)); });
    Report("onRewardedOpened", "network=1");
    Report("onAdRewardedSuccess", "12.5");
    // The callbacks for reward, close and open are each used up by their first report, so 13,
    // network 2 and the second close leave no entry. The close report carries only "true"; the
    // network named in "closed applovin" is the one from the earlier opened report, network=1.
    Report("onAdRewardedSuccess", "13");
    Report("onAdRewardedClosedResult", "true");
    Report("onRewardedOpened", "network=2");
    Report("onAdRewardedClosedResult", "true");
    EXPECT_EQ(journal, (std::vector<std::string>{"opened applovin", "rewarded 12.500000", "closed applovin"}));

    journal.clear();
    // The form with two callbacks takes closed and rewarded, without opened. No close is reported
    // here, so the journal holds the reward alone.
    m_ads->ShowRewardedAd([&](AdProviders p) { journal.push_back("closed " + KxLib::Ads::AdProvidersName(p)); },
                          [&](double amount) { journal.push_back("rewarded " + std::to_string(amount)); });
    Report("onAdRewardedSuccess", "lots");
    EXPECT_EQ(journal, (std::vector<std::string>{"rewarded 0.000000"})) << "an unreadable amount counts as 0";
}

// One call of the flow C callback, along with the frame it came in, so that a test can measure how
// long the flow waited.
struct RewardResult {
    bool rewarded;
    double amount;
    AdProviders network;
    long long frame;
};

class FlowCTest : public RewardedFlowsTest {
protected:
    // The callback appends to m_results, so a second call for the same video would show up as an
    // extra element.
    void Show() {
        m_ads->ShowRewardedAd([this](bool rewarded, double amount, AdProviders network) {
            m_results.push_back({rewarded, amount, network, m_world.time().frameCount});
        });
    }
    std::vector<RewardResult> m_results;
};

TEST_F(FlowCTest, ARewardUpToHalfASecondAfterTheCloseStillRewards) {
    Show();
    Report("onRewardedOpened", "network=4");
    Report("onAdRewardedClosedResult", "false");
    Wait(0.2);
    // After 12 frames a close "false" has not settled the result yet, because a reward may still
    // follow it.
    EXPECT_TRUE(m_results.empty());
    Report("onAdRewardedSuccess", "30");
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_TRUE(m_results[0].rewarded);
    EXPECT_DOUBLE_EQ(m_results[0].amount, 30.0);
    EXPECT_EQ(m_results[0].network, AdProviders::facebook);
    // Runs well past the half second to show that the end of the waiting time does not call back
    // again.
    Wait(1.0);
    EXPECT_EQ(m_results.size(), 1u);
}

TEST_F(FlowCTest, ARewardLaterThanHalfASecondComesTooLate) {
    Show();
    Report("onAdRewardedClosedResult", "false");
    const long long closedAt = m_world.time().frameCount;
    // 42 frames, enough for the 30-frame limit to run out with no reward.
    Wait(0.7);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_FALSE(m_results[0].rewarded);
    // Counted in frames of 1/60 s from the close report. The result may not come before 30 frames
    // and may be up to two frames late; the 1e-9 only absorbs rounding in the division.
    const double waited = static_cast<double>(m_results[0].frame - closedAt) / 60.0;
    EXPECT_GE(waited, 0.5 - 1e-9);
    EXPECT_LE(waited, 0.5 + 2.0 / 60.0);
    // The flow has already ended with false, so this reward must not add a second result.
    Report("onAdRewardedSuccess", "30");
    EXPECT_EQ(m_results.size(), 1u);
}

TEST_F(FlowCTest, ACloseTrueOrARewardBeforeTheCloseRewardsAtTheNextLook) {
    Show();
    Wait(0.5);
    EXPECT_TRUE(m_results.empty()) << "it waits for the close report without limit";
    Report("onAdRewardedClosedResult", "true");
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_TRUE(m_results[0].rewarded);

    m_results.clear();
    Show();
    // Both messages are sent before a single step, so the flow finds reward and close together.
    // The reward wins although the close says "false", and its amount of 5 is passed on.
    platform::SendNativeMessage(m_world, "KxAds", "onAdRewardedSuccess", "5");
    platform::SendNativeMessage(m_world, "KxAds", "onAdRewardedClosedResult", "false");
    m_world.Step();
    ASSERT_EQ(m_results.size(), 1u) << "a reward reported before the close stands";
    EXPECT_TRUE(m_results[0].rewarded);
    EXPECT_DOUBLE_EQ(m_results[0].amount, 5.0);
}

TEST_F(FlowCTest, TheLayersScriptedVideoEndsTheWholeFlow) {
    platform::LocalNativeBridge fresh;
    const auto installed = m_world.services().Install<platform::NativeBridge>(fresh);
    fresh.adLayer().SetNetwork(6);
    fresh.adLayer().SetRewardedOutcome({.rewardAmount = 40, .completed = true});
    Show();
    // One step is enough for the whole flow: the result carries the layer's network 6 as vungle
    // and the amount 40.
    m_world.Step();
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_TRUE(m_results[0].rewarded);
    EXPECT_DOUBLE_EQ(m_results[0].amount, 40.0);
    EXPECT_EQ(m_results[0].network, AdProviders::vungle);
}

}  // namespace
