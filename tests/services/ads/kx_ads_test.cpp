/*
 * Tests the ad front-end together with its Android provider and a simulated native layer. Requests
 * travel from the front-end through the provider to the bridge, where CallsOf picks out the
 * recorded calls of one method. The layer's replies arrive with the next world step, while Report
 * delivers a single report at once, and both run the callbacks the front-end has stored. Most of
 * those callbacks are dropped after use, so many tests send a further report to show that nothing
 * runs twice.
 */
#include "services/ads/kx_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/internet_reachability.h"
#include "services/ads/kx_ads1_android.h"
#include "services/log/log_manager.h"
#include "support/log_capture.h"
#include "ads_fixture.h"

namespace {

using KxLib::KxAds;
using KxLib::Ads::AdPlacementId;
using KxLib::Ads::AdProviders;

class KxAdsTest : public test::AdsFixture {};

TEST_F(KxAdsTest, TheFirstFrontEndWinsSurvivesLoadsAndCreatesTheAndroidProvider) {
    EXPECT_EQ(KxAds::instance(), m_ads);
    // The cast checks the concrete type; null would mean another kind of provider, or none, and
    // the fatal check below then stops before it is used.
    const auto* provider = dynamic_cast<const KxAds1Android*>(m_ads->PlatformDependentCode());
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetClassName(), "com.kelvo.KxAds");
    EXPECT_EQ(provider->receiverName(), "KxAds");

    EXPECT_EQ(m_ads->gameObject().scene()->name(), "DontDestroyOnLoad") << "it survives scene loads";

    engine::GameObject* second = m_world.CreateGameObject("KxAds");
    const auto* later = second->AddComponent<KxAds>();
    // Right after creation the second front-end already has no provider, although its object is
    // not yet gone.
    EXPECT_EQ(later->PlatformDependentCode(), nullptr);
    // The second front-end is destroyed in this frame, so later must not be used from here on.
    m_world.Step();
    std::vector<KxAds*> all;
    m_world.FindObjectsOfType(all);
    EXPECT_EQ(all, std::vector<KxAds*>{m_ads}) << "the second one destroyed itself";
    EXPECT_EQ(KxAds::instance(), m_ads);
}

TEST_F(KxAdsTest, CreationLogsThroughTheTaggedLog) {
    // Removes the fixture's front-end at once, so that the one created below counts as the first
    // and runs its normal start-up. m_ads must not be used after this.
    m_world.DestroyImmediate(&m_ads->gameObject());
    LogManager* log = m_world.CreateGameObject("Log")->AddComponent<LogManager>();
    // The log has to exist with debugging on before the front-end is added, because the expected
    // line is written during AddComponent, with no frame in between.
    log->SetDebug(true);
    test::LogCapture capture;
    m_world.CreateGameObject("KxAds")->AddComponent<KxAds>();
    EXPECT_TRUE(capture.Contains("ZK2 - KxAds - Awake"));
}

TEST_F(KxAdsTest, InitializeReadsTheSwitchesAndStartsTheLayer) {
    // Stored before Initialize, which turns the value into the flag handed to the layer: 3 gives
    // true.
    platform::FilePlatformPrefs::Default().SetInt("Consent_value", 3);
    m_ads->SetAutoHandleAppEvents(true);
    // The switches also have to be fetched before Initialize, which reads them into the remote
    // controller.
    Fetch({{"AdsRemoteController", R"({"banner_enabled":false,"interstitial_enabled":true,"reward_enabled":true})"}});
    test::LogCapture capture;
    m_ads->Initialize();
    ASSERT_EQ(CallsOf("Initialize").size(), 1u);
    EXPECT_EQ(CallsOf("Initialize")[0].arguments, (std::vector<platform::NativeArgument>{true})) << "consent declined";
    EXPECT_TRUE(capture.Contains("KxAds - iKxAds - Start")) << "app events handled: the provider starts";
    EXPECT_TRUE(capture.Contains("VALOR REMOTE CONFIG: 0"));
    EXPECT_FALSE(m_ads->remoteController().Banner_enabled());

    m_ads->ShowBanner();
    EXPECT_TRUE(CallsOf("showBanner").empty()) << "the remote switch is off";
    bool opened = false;
    m_ads->ShowBanner([&opened] { opened = true; });
    EXPECT_EQ(CallsOf("showBanner").size(), 1u) << "the callback form does not look at the switch";
    // The opened callback runs with the layer's reply in the next frame, so checking it earlier
    // would be too soon.
    m_world.Step();
    EXPECT_TRUE(opened);
}

TEST_F(KxAdsTest, AnUnreadableSwitchRecordLeavesEverySwitchOnWithAWarning) {
    Fetch({{"AdsRemoteController", "not json"}});
    test::LogCapture capture;
    m_ads->Initialize();
    EXPECT_TRUE(m_ads->remoteController().Banner_enabled());
    EXPECT_TRUE(capture.Contains("KxAds - AdsRemoteController: not a JSON object; switches on used"));
    // The plain form obeys the banner switch, so a recorded call proves that the fallback really
    // is on.
    m_ads->ShowBanner();
    EXPECT_EQ(CallsOf("showBanner").size(), 1u);
}

TEST_F(KxAdsTest, TheClosingStepCallsTheClosedCallbackWithTheLastNetworkAndKeepsTheOpenedOne) {
    m_ads->Initialize();
    // Network 6 is vungle. The opened report stores it, and the closed callback later receives the
    // stored value.
    m_layer.SetNetwork(6);
    std::vector<std::string> journal;
    m_ads->ShowInterstitial([&](AdProviders p) { journal.push_back("opened " + KxLib::Ads::AdProvidersName(p)); },
                            [&](AdProviders p) { journal.push_back("closed " + KxLib::Ads::AdProvidersName(p)); });
    m_world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"opened vungle", "closed vungle"}));
    Report("onInterstitialClosed", "");
    EXPECT_EQ(journal.size(), 2u) << "both callbacks are one-shot";

    // A closing step at once keeps the opened callback for a later opened report.
    m_ads->SetAdFrecuency(-1.0f);
    // At a frequency of -1 no ad is shown, so the closing step runs inside the call without an
    // opened report. The network it names is vungle, still stored from the first part.
    m_ads->OnLoaded([&](AdProviders) { journal.push_back("opened again"); },
                    [&](AdProviders p) { journal.push_back("closed " + KxLib::Ads::AdProvidersName(p)); });
    EXPECT_EQ(journal.back(), "closed vungle");
    // The kept callback runs now, and network 2 replaces the stored vungle with admob.
    Report("onInterstitialOpened", "network=2");
    EXPECT_EQ(journal.back(), "opened again");
    EXPECT_EQ(m_ads->lastProvider(), AdProviders::admob);
}

TEST_F(KxAdsTest, EveryClosingReportRunsTheClosingStep) {
    for (const char* report : {"onAdWinClosedResult", "onAdLoseClosedResult", "onAdLoadClosedResult",
                               "onAdExitClosedResult", "onInterstitialClosed"}) {
        int runs = 0;
        m_ads->SetAdFrecuency(1.0f);
        // The requests get through the frequency gate, but the layer has no interstitial to show
        // and closes by itself in the next frame.
        m_layer.SetFill({.interstitial = false});
        m_ads->OnLoaded([&runs] { ++runs; });
        m_world.Step();  // the layer's own close
        EXPECT_EQ(runs, 1);
        m_ads->OnApplicationExit([&runs] { ++runs; });
        m_world.Step();
        EXPECT_EQ(runs, 2);
        // By now runs has gone from 0 to 1 to 2, one for each request. Each action is dropped once
        // it has run, so this extra report must leave the count at 2.
        Report(report, "ignored");
        EXPECT_EQ(runs, 2) << report << ": the plain action was dropped";
    }
}

TEST_F(KxAdsTest, ExitWithCallbacksLogsASkippedAd) {
    m_ads->SetAdFrecuency(-1.0f);
    test::LogCapture capture;
    bool closed = false;
    m_ads->OnApplicationExit([&closed](AdProviders) { closed = true; });
    // The skipped ad still runs the closed callback before the call returns, so an exit that waits
    // for it is not held up.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(capture.Contains("KxAds.OnExit().AdSkipped"));
    EXPECT_TRUE(CallsOf("OnApplicationExit").empty());
}

TEST_F(KxAdsTest, TheGateTracesItsDrawWhileDebugging) {
    m_ads->SetDebugging(true);
    test::LogCapture capture;
    // With a frequency of 2 the gate must open whatever number is drawn, which keeps the test
    // independent of chance.
    m_ads->SetAdFrecuency(2.0f);
    EXPECT_TRUE(m_ads->ShouldAdBeShownByFrecuency());
    EXPECT_TRUE(capture.Contains("Kelvora - KxAds - SetAdFrecuency"));
    // The drawn number can't be known beforehand, so the trace is matched in two pieces: the text
    // before it and the frequency after it.
    EXPECT_TRUE(capture.Contains("KxAds.ShouldAdBeShownByFrecuency("));
    EXPECT_TRUE(capture.Contains(", 2)"));
}

TEST_F(KxAdsTest, ForceLoadsAreLockedForTheirTimeOfGameTime) {
    test::LogCapture capture;
    // The second call is refused, but the rewarded load after it still goes through, so each kind
    // has a lock of its own.
    m_ads->ForceLoadAllInterstitial();
    m_ads->ForceLoadAllInterstitial();
    m_ads->ForceLoadAllRewarded();
    EXPECT_EQ(CallsOf("loadAllInterstitialAds").size(), 1u);
    EXPECT_EQ(CallsOf("loadAllRewardedAds").size(), 1u);
    EXPECT_TRUE(capture.Contains("KxAds.ForceLoadAllInterstitial.Locked"));
    // Raised so that the long steps below count in full and are not cut to a shorter frame time.
    m_world.time().maximumDeltaTime = 100.0;
    m_world.time().timeScale = 0.0;
    // With the time scale at 0, these 100 seconds add nothing to game time, and the lock holds.
    m_world.Step(100.0);
    m_ads->ForceLoadAllRewarded();
    EXPECT_TRUE(capture.Contains("KxAds.ForceLoadAllRewarded.Locked")) << "the lock counts scaled time";
    m_world.time().timeScale = 1.0;
    // After 59 seconds of game time the load is still locked; the next step brings it to 60.5 and
    // both kinds are free again.
    m_world.Step(59.0);
    m_ads->ForceLoadAllInterstitial();
    EXPECT_EQ(CallsOf("loadAllInterstitialAds").size(), 1u);
    m_world.Step(1.5);
    m_ads->ForceLoadAllInterstitial();
    m_ads->ForceLoadAllRewarded();
    EXPECT_EQ(CallsOf("loadAllInterstitialAds").size(), 2u);
    EXPECT_EQ(CallsOf("loadAllRewardedAds").size(), 2u);
}

TEST_F(KxAdsTest, NativeAdsCallTheirCallbacksFromTheReports) {
    std::vector<std::string> journal;
    m_ads->LoadNativeAd({320.7f, 50.2f}, [&](bool loaded) { journal.push_back(loaded ? "loaded" : "not loaded"); });
    EXPECT_EQ(CallsOf("loadNativeAd")[0].arguments,
              (std::vector<platform::NativeArgument>{std::int32_t{320}, std::int32_t{50}}));
    m_world.Step();
    m_ads->ShowNativeAd({0.0f, 10.0f}, [&](bool opened) { journal.push_back(opened ? "opened" : "not opened"); },
                        [&] { journal.push_back("closed"); });
    m_world.Step();
    m_ads->HideNativeAd([&] { journal.push_back("hidden"); });
    m_world.Step();
    // HideNativeAd replaced the close callback given to ShowNativeAd, so "hidden" is written and
    // "closed" never is. The report runs it a second time even though its value is x.
    Report("onNativeAdEvent", "closed=x");
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded", "opened", "hidden", "hidden"})) << "the close callback stays";
    // One report may carry several keys. Both of these find no callback left, so the journal stays
    // at four entries.
    Report("onNativeAdEvent", "loaded=TRUE,opened=False");
    EXPECT_EQ(journal.size(), 4u) << "load and show callbacks were dropped";
}

TEST_F(KxAdsTest, BannerCallbacksAreOneShot) {
    int closed = 0;
    m_ads->HideBanner([&closed] { ++closed; });
    m_world.Step();
    // The callback ran and was dropped in the step above. This report, and later a HideBanner
    // without a callback, must leave the count at 1.
    Report("onBannerClosed", "");
    EXPECT_EQ(closed, 1);
    m_ads->HideBanner();
    m_world.Step();
    EXPECT_EQ(closed, 1);
}

TEST_F(KxAdsTest, AdShowRequestsReachSubscribersOnly) {
    std::vector<AdPlacementId> requested;
    // Sent before anyone subscribes. It is not kept for later subscribers, as the expected list
    // shows no entry for placement 3.
    Report("onAdShowRequested", "placement=3");
    // Kept in a variable because Remove has to be given the same handler that was added.
    const auto handler = Callback<AdPlacementId>::Bind(m_ads, [&requested](const AdPlacementId p) { requested.push_back(p); });
    m_ads->adShowRequested().Add(handler);
    m_layer.RequestAdShow(6);
    m_world.Step();
    // A report without a placement still raises the event, with None as its value.
    Report("onAdShowRequested", "");
    EXPECT_EQ(requested, (std::vector<AdPlacementId>{AdPlacementId::Coins, AdPlacementId::None}));
    m_ads->adShowRequested().Remove(handler);
    Report("onAdShowRequested", "placement=1");
    EXPECT_EQ(requested.size(), 2u);
}

TEST_F(KxAdsTest, PassThroughsReachTheLayer) {
    EXPECT_TRUE(m_ads->IsConsentAccepted());
    m_ads->ResetConsent();
    EXPECT_FALSE(m_ads->IsConsentAccepted());
    m_ads->UpdateConsentInformation();
    KxAds::RevokeConsent();
    KxAds::restartApp();
    EXPECT_FALSE(KxAds::LastInterstitialWasShowedSuccesfully());
    // The static calls on KxAds must reach the same Java class as the calls made through the
    // instance, once each.
    for (const char* method : {"resetConsent", "updateConsentInformation", "revokeConsent", "restartApp",
                               "lastInterstitialWasShowedSuccesfully"}) {
        ASSERT_EQ(CallsOf(method).size(), 1u) << method;
        EXPECT_EQ(CallsOf(method)[0].className, "com.kelvo.KxAds");
    }
    m_layer.SetCountry("AR");
    EXPECT_EQ(m_ads->GetCountry("default"), "AR");
    m_ads->SetAdsEnabled(false);
    EXPECT_FALSE(m_layer.adsEnabled());
    EXPECT_TRUE(m_ads->IsAdsEnabled());
    m_ads->OnEnterIngame();
    EXPECT_TRUE(m_layer.inGame());
    m_ads->OnExitIngame();
    EXPECT_FALSE(m_layer.inGame());
    m_ads->SetBannerPosition(2);
    EXPECT_EQ(m_ads->GetBannerPosition(), 2);
    m_ads->ShowSpecificNetworkInterstitial(AdProviders::heyzap);
    // A network is passed by name, a placement by number: Timer is sent as 7.
    EXPECT_EQ(CallsOf("ShowInterstitialByNetworkId")[0].arguments, (std::vector<platform::NativeArgument>{std::string("heyzap")}));
    m_ads->LoadAdFromPriorities(AdPlacementId::Timer);
    EXPECT_EQ(CallsOf("loadAdFromPriorities")[0].arguments, (std::vector<platform::NativeArgument>{std::int32_t{7}}));
}

TEST_F(KxAdsTest, RewardedAvailabilityNeedsAConnection) {
    EXPECT_TRUE(m_ads->IsRewardedAdAvailableToShow());
    platform::InternetReachability::Current().SetReachable(false);
    // The first query may have left calls in the record; clearing it makes the later check speak
    // for the offline queries alone.
    m_bridge.ClearCalls();
    EXPECT_FALSE(m_ads->IsConnectionAvailable());
    EXPECT_FALSE(m_ads->IsRewardedAdAvailableToShow());
    EXPECT_TRUE(m_bridge.calls().empty()) << "the provider is not asked";
}

TEST_F(KxAdsTest, CloseAppQuitsAtTheNextFrame) {
    m_ads->CloseApp();
    // CloseApp only requests the end, so the code after it in the same frame still runs.
    EXPECT_FALSE(m_world.quitting());
    m_world.Step();
    EXPECT_TRUE(m_world.quitting());
}

TEST_F(KxAdsTest, ANullProviderIsRefused) {
    test::LogCapture capture;
    m_ads->SetPlatformDependentCode(nullptr);
    // The provider already in place stays, and the refusal writes exactly one log line.
    EXPECT_NE(m_ads->PlatformDependentCode(), nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
