/*
 * Tests the simulated ad provider, first alone and then installed in the front-end. Alone, it
 * reports to a journal, and each request must make its fixed reports before it returns. Installed,
 * it reports to the front-end that owns it, so callbacks passed to a request are expected to have
 * run when the request returns, with no frame step between. The rewarded close also needs a
 * NativeMessageReceiver in the scene. One more fixture keeps the front-end's own provider, whose
 * game ends behave differently.
 */
#include "services/ads/kx_ads_editor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "services/native/native_message_receiver.h"
#include "support/log_capture.h"
#include "ads_fixture.h"

namespace {

using KxLib::Ads::AdPlacementId;
using KxLib::Ads::AdProviders;
using Journal = std::vector<std::string>;

// Writes down every report the simulator makes, with its text.
class ReportJournal final : public KxLib::Ads::iGameFlowEvent {
public:
    // Holds the entries in order of arrival, so comparing the whole list checks order, text and
    // the absence of extra reports.
    Journal journal;

    // Each override records under its own name, so a report sent through the wrong method shows up
    // as a different entry.
    void onAdLoadClosedResult(const std::string& d) override { Add("onAdLoadClosedResult", d); }
    void onAdWinClosedResult(const std::string& d) override { Add("onAdWinClosedResult", d); }
    void onAdLoseClosedResult(const std::string& d) override { Add("onAdLoseClosedResult", d); }
    void onAdExitClosedResult(const std::string& d) override { Add("onAdExitClosedResult", d); }
    void onAdRewardedClosedResult(const std::string& d) override { Add("onAdRewardedClosedResult", d); }
    void onAdRewardedSuccess(const std::string& d) override { Add("onAdRewardedSuccess", d); }
    void onNativeAdEvent(const std::string& d) override { Add("onNativeAdEvent", d); }
    void onRewardedOpened(const std::string& d) override { Add("onRewardedOpened", d); }
    void onInterstitialOpened(const std::string& d) override { Add("onInterstitialOpened", d); }
    void onInterstitialClosed(const std::string& d) override { Add("onInterstitialClosed", d); }
    void onBannerOpened(const std::string& d) override { Add("onBannerOpened", d); }
    void onBannerClosed(const std::string& d) override { Add("onBannerClosed", d); }
    void onAdShowRequested(const std::string& d) override { Add("onAdShowRequested", d); }

private:
    // Joins name and text as name(text). A report without text still leaves its brackets, so
    // "onInterstitialClosed()" differs from "onInterstitialClosed(network=0)".
    void Add(const char* report, const std::string& data) { journal.push_back(std::string(report) + "(" + data + ")"); }
};

// One row holds a label, the request to run and the complete list of reports it must make; an
// empty list means the request stays silent.
struct ReportCase {
    const char* operation;
    std::function<void(KxAdsEditor&)> call;
    Journal reports;
};

TEST(KxAdsEditor, EveryRequestIsAnsweredAtOnceWithItsFixedReports) {
    // The reports are not uniform. OnMoreGames closes with "network=0" while ShowInterstitial
    // closes with empty text, and the requests for a specific network report a close with no
    // opened report before it.
    const std::vector<ReportCase> cases = {
        {"OnWin", [](KxAdsEditor& e) { e.OnWin(); }, {"onInterstitialOpened(network=0)", "onAdWinClosedResult()"}},
        {"OnLoaded", [](KxAdsEditor& e) { e.OnLoaded(); }, {"onInterstitialOpened(network=0)", "onAdLoadClosedResult()"}},
        {"OnApplicationExit", [](KxAdsEditor& e) { e.OnApplicationExit(); }, {"onInterstitialOpened(network=0)", "onAdExitClosedResult()"}},
        {"ShowInterstitial()", [](KxAdsEditor& e) { e.ShowInterstitial(); }, {"onInterstitialOpened(network=0)", "onInterstitialClosed()"}},
        {"ShowInterstitial(callback)", [](KxAdsEditor& e) { e.ShowInterstitial("cb"); }, {"onInterstitialOpened(network=0)", "onInterstitialClosed()"}},
        {"OnMoreGames", [](KxAdsEditor& e) { e.OnMoreGames(); }, {"onInterstitialOpened(network=0)", "onInterstitialClosed(network=0)"}},
        {"ShowSpecificNetworkInterstitial", [](KxAdsEditor& e) { e.ShowSpecificNetworkInterstitial(AdProviders::vungle); }, {"onAdLoseClosedResult()"}},
        {"ShowSpecificNetworkRewardedAd", [](KxAdsEditor& e) { e.ShowSpecificNetworkRewardedAd(AdProviders::vungle); }, {"onAdRewardedClosedResult()"}},
        {"HideBanner", [](KxAdsEditor& e) { e.HideBanner(); }, {"onBannerClosed()"}},
        {"LoadNativeAd", [](KxAdsEditor& e) { e.LoadNativeAd({1, 1}); }, {"onNativeAdEvent(loaded=false)"}},
        {"ShowNativeAd", [](KxAdsEditor& e) { e.ShowNativeAd({1, 1}); }, {"onNativeAdEvent(opened=false)"}},
        {"HideNativeAd", [](KxAdsEditor& e) { e.HideNativeAd(); }, {"onNativeAdEvent(closed=true)"}},
        {"life cycle and silent requests", [](KxAdsEditor& e) {
             // These run one after another on a single simulator, so a report from any one of them
             // makes the row fail. OnLose belongs here because, unlike OnWin, it reports nothing.
             e.OnPause(true); e.OnStart(); e.OnQuit(); e.OnDestroy(); e.Initialize(true);
             e.ShowHeyzapMediationTestSuite(); e.ShowBanner(); e.LoadAdFromPriorities(AdPlacementId::Win);
             e.ForceLoadAllRewarded(); e.ForceLoadAllInterstitial(); e.SetAdsEnabled(true); e.OnExitIngame();
             e.OnEnterIngame(); e.SetAdReward(3); e.OnLose(); e.ResetConsent(); e.UpdateConsentInformation();
         }, {}},
    };
    for (const ReportCase& c : cases) {
        // A new journal for each row keeps reports from leaking into the next. The simulator
        // reports into it by reference, so the journal is declared first and destroyed last.
        ReportJournal sender;
        KxAdsEditor editor(sender);
        c.call(editor);
        // Compared straight after the call with no frame step, which is what proves that the
        // answer comes at once.
        EXPECT_EQ(sender.journal, c.reports) << c.operation;
    }
}

TEST(KxAdsEditor, QueriesAnswerFixedValuesAndTheBannerPositionIsKept) {
    ReportJournal sender;
    KxAdsEditor editor(sender);
    EXPECT_TRUE(editor.IsAdProviderAvailable(AdProviders::admob));
    EXPECT_TRUE(editor.isAdProviderInterstitialFill(AdProviders::admob));
    EXPECT_TRUE(editor.isAdProviderRewardedFill(AdProviders::admob));
    EXPECT_TRUE(editor.isAdProviderBannerFill(AdProviders::admob));
    EXPECT_TRUE(editor.IsRewardedAdAvailableToShow());
    EXPECT_TRUE(editor.IsInterstitialAvailableToShow());
    EXPECT_TRUE(editor.IsAdRewardAvailable());
    EXPECT_TRUE(editor.IsConsentAccepted());
    // The front-end relies on this answer: with ads counted as off, a game end closes without
    // waiting for an interstitial.
    EXPECT_FALSE(editor.IsAdsEnabled());
    // The overload with a placement answers false and the one without answers true, so they can't
    // stand in for each other.
    EXPECT_FALSE(editor.IsInterstitialAvailableToShow(AdPlacementId::Win));
    EXPECT_FALSE(editor.IsBannerShowing());
    EXPECT_FALSE(editor.IsDoubleCoinsAvailable());
    EXPECT_EQ(editor.IsRateAvailable(), 0);
    EXPECT_EQ(editor.GetAdReward(), 1);
    EXPECT_EQ(editor.GetCountry("AR"), "US");
    EXPECT_EQ(editor.GetBannerPosition(), 0);
    // The position is the one piece of state seen to change here: 0 at first, then 3 once set.
    editor.SetBannerPosition(3);
    EXPECT_EQ(editor.GetBannerPosition(), 3);
    EXPECT_TRUE(sender.journal.empty());
}

TEST(KxAdsEditor, TheRewardedCloseMessageHoldsItsMembersInOrder) {
    // Compared as raw text and not as parsed JSON, so the order of members and the spacing count
    // as much as the values.
    EXPECT_EQ(KxAdsEditor::RewardNotGivenMessage(),
              R"({"status":"AD_REWARD_NOT_GIVEN","data":"On Ad Closed","id":"6929090483233542888",)"
              R"("placement":"Rewarded","date":"2018-02-23T11:46:10-03:00","network":"vungle","type":"AdEvent"})");
}

// The simulator installed in the front-end, with the scene's message receiver.
class KxAdsEditorFrontEndTest : public test::AdsFixture {
protected:
    KxAdsEditorFrontEndTest() {
        // The rewarded close depends on this component; the last test removes it and the close no
        // longer arrives.
        m_world.CreateGameObject("Receiver")->AddComponent<NativeMessageReceiver>();
        // The front-end is both the owner of the simulator and the target of its reports, hence
        // the reference to the object that receives the pointer.
        m_ads->SetPlatformDependentCode(std::make_unique<KxAdsEditor>(*m_ads));
        // Initialize comes after the swap so that it acts on the simulator. Clearing the bridge
        // afterwards lets a test count any recorded call as its own.
        m_ads->Initialize();
        m_bridge.ClearCalls();
    }
    Journal m_journal;
};

// Game ends that would show an interstitial with a provider whose ads are on.
constexpr int kGames = 6;

// The front-end with its own provider, whose ads are on.
class KxAdsDefaultProviderTest : public test::AdsFixture {
protected:
    KxAdsDefaultProviderTest() { m_ads->Initialize(); }
};

// Counts the game ends whose callback has not run when OnWin returns. At least one in six is
// enough, because a game end may also close at once without an ad.
TEST_F(KxAdsDefaultProviderTest, SomeGameEndsWaitForTheInterstitial) {
    int waiting = 0;
    for (int game = 0; game < kGames; ++game) {
        bool closed = false;
        m_ads->OnWin([&closed] { closed = true; });
        if (!closed) ++waiting;
        // Finishes a pending game end by hand before the next round. This and the frames after it
        // must run while closed is in scope, since the stored callback writes to it by reference.
        m_ads->onAdWinClosedResult("");
        m_world.StepFrames(3);
    }
    EXPECT_GT(waiting, 0);
}

TEST_F(KxAdsEditorFrontEndTest, AGameEndClosesAtOnceBecauseAdsCountAsOff) {
    int closed = 0;
    for (int game = 0; game < kGames; ++game) {
        m_ads->OnWin([&closed] { ++closed; });
        // The running count catches both a missed and a repeated callback: after game 0 it must be
        // 1, after game 5 it must be 6.
        EXPECT_EQ(closed, game + 1) << "game " << game;
        m_world.StepFrames(3);
    }
    EXPECT_FALSE(m_ads->IsAdsEnabled());
    EXPECT_TRUE(m_bridge.calls().empty()) << "the simulator makes no native call";
}

TEST_F(KxAdsEditorFrontEndTest, InterstitialOpensAndClosesOnNetworkZeroWithinTheCall) {
    m_ads->ShowInterstitial([this](AdProviders n) { m_journal.push_back("opened " + KxLib::Ads::AdProvidersName(n)); },
                            [this](AdProviders n) { m_journal.push_back("closed " + KxLib::Ads::AdProvidersName(n)); });
    // Network 0 is adcolony. The simulator's close report carries no network here, so the closed
    // callback gets the one kept from the opened report.
    EXPECT_EQ(m_journal, (Journal{"opened adcolony", "closed adcolony"}));
}

TEST_F(KxAdsEditorFrontEndTest, ARewardedVideoNeverRewardsAndAnswersBeforeReturning) {
    // A list rather than a flag, so that a second answer would be noticed as well.
    std::vector<bool> results;
    m_ads->ShowRewardedAd([&results](bool rewarded) { results.push_back(rewarded); });
    EXPECT_EQ(results, std::vector<bool>{false});

    m_ads->ShowRewardedAd([this](AdProviders n) { m_journal.push_back("opened " + KxLib::Ads::AdProvidersName(n)); },
                          [this](AdProviders n) { m_journal.push_back("closed " + KxLib::Ads::AdProvidersName(n)); },
                          [this](double) { m_journal.push_back("rewarded"); });
    // The third callback would add "rewarded"; its absence shows that the video ends without a
    // reward.
    EXPECT_EQ(m_journal, (Journal{"opened adcolony", "closed adcolony"}));
}

TEST_F(KxAdsEditorFrontEndTest, WithoutAReceiverTheRewardedCloseIsLoggedAndNeverComes) {
    m_world.Destroy(&NativeMessageReceiver::instance()->gameObject());
    // Destroy is followed by a frame so that the receiver is really gone before the rewarded ad is
    // requested.
    m_world.Step();
    test::LogCapture capture;
    std::vector<bool> results;
    m_ads->ShowRewardedAd([&results](bool rewarded) { results.push_back(rewarded); });
    // Empty means the callback did not run at all, which differs from the false it gets when a
    // receiver is present.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(capture.Contains("no NativeMessageReceiver"));
}

}  // namespace
