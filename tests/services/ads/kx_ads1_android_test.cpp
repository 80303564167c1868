/*
 * Pins down the Android provider as a thin layer over static Java calls: which method each
 * operation names, how its arguments are converted and which operations stay on the C++ side. A
 * table covers the operations that make a call; separate tests cover the silent ones, the consent
 * flag given to Initialize, the answers handed back and the log lines. The fixture's bridge
 * records calls and supplies answers, and the platform store holds the consent state.
 */
#include "services/ads/kx_ads1_android.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/log/log_manager.h"
#include "support/log_capture.h"
#include "ads_fixture.h"

namespace {

using KxLib::Ads::AdPlacementId;
using KxLib::Ads::AdProviders;
using platform::NativeArgument;
using Args = std::vector<NativeArgument>;

class KxAds1AndroidTest : public test::AdsFixture {
protected:
    // The second string is the class name expected in each call and returned by GetClassName.
    KxAds1Android m_provider{"KxAds", "com.kelvo.KxAds"};
};

struct ProviderCase {
    // Only labels a failure; it tells overloads apart, such as ShowBanner and ShowBanner(opened).
    const char* operation;
    std::function<void(KxAds1Android&)> call;
    // Java method names are case-sensitive, so the spelling is part of the contract and must not
    // be evened out.
    const char* method;
    Args arguments;
};

// Makes the argument a std::string, so that the comparison is with text and not with a char
// pointer.
std::string Text(const char* text) { return text; }

// The table is built on first use and kept for the life of the program, so the returned reference
// stays valid.
const std::vector<ProviderCase>& ProviderCases() {
    // Names do not follow one pattern: OnLose calls "OnDie", and IsInterstitialAvailableToShow
    // starts with a capital without a placement but with a small letter when given one. Networks
    // travel as text, with 42, which has no name, sent as "42"; placements travel as numbers,
    // Coins as 6. Native ad sizes lose their fraction toward zero, 320.7 to 320 and -3.9 to -3,
    // and 1e12 is held at the largest 32-bit value, since a plain cast of it would be undefined.
    static const std::vector<ProviderCase> cases = {
        {"ShowHeyzapMediationTestSuite", [](KxAds1Android& p) { p.ShowHeyzapMediationTestSuite(); }, "showHeyzapMediationTestSuite", {}},
        {"ShowBanner", [](KxAds1Android& p) { p.ShowBanner(); }, "showBanner", {}},
        {"ShowSpecificNetworkInterstitial", [](KxAds1Android& p) { p.ShowSpecificNetworkInterstitial(AdProviders::vungle); }, "ShowInterstitialByNetworkId", {Text("vungle")}},
        {"ShowSpecificNetworkRewardedAd", [](KxAds1Android& p) { p.ShowSpecificNetworkRewardedAd(AdProviders::admob); }, "ShowRewardedAdbyNetworkId", {Text("admob")}},
        {"IsAdProviderAvailable", [](KxAds1Android& p) { p.IsAdProviderAvailable(AdProviders::chartboost); }, "isAdProviderInitialized", {Text("chartboost")}},
        {"isAdProviderInterstitialFill", [](KxAds1Android& p) { p.isAdProviderInterstitialFill(AdProviders::facebook); }, "isAdProviderInterstitialFill", {Text("facebook")}},
        {"isAdProviderRewardedFill", [](KxAds1Android& p) { p.isAdProviderRewardedFill(AdProviders::none); }, "isAdProviderRewardedFill", {Text("none")}},
        {"isAdProviderBannerFill", [](KxAds1Android& p) { p.isAdProviderBannerFill(static_cast<AdProviders>(42)); }, "isAdProviderBannerFill", {Text("42")}},
        {"HideBanner", [](KxAds1Android& p) { p.HideBanner(); }, "hideBanner", {}},
        {"IsBannerShowing", [](KxAds1Android& p) { p.IsBannerShowing(); }, "IsBannerShowing", {}},
        {"OnWin", [](KxAds1Android& p) { p.OnWin(); }, "OnWin", {std::int32_t{1}, std::int32_t{1}}},
        {"OnLose", [](KxAds1Android& p) { p.OnLose(); }, "OnDie", {std::int32_t{1}, std::int32_t{1}}},
        {"LoadAdFromPriorities", [](KxAds1Android& p) { p.LoadAdFromPriorities(AdPlacementId::Coins); }, "loadAdFromPriorities", {std::int32_t{6}}},
        {"ForceLoadAllRewarded", [](KxAds1Android& p) { p.ForceLoadAllRewarded(); }, "loadAllRewardedAds", {}},
        {"ForceLoadAllInterstitial", [](KxAds1Android& p) { p.ForceLoadAllInterstitial(); }, "loadAllInterstitialAds", {}},
        {"ShowInterstitial", [](KxAds1Android& p) { p.ShowInterstitial(); }, "showInterstitial", {std::int32_t{0}}},
        {"OnLoaded", [](KxAds1Android& p) { p.OnLoaded(); }, "OnLoaded", {}},
        {"SetBannerPosition", [](KxAds1Android& p) { p.SetBannerPosition(2); }, "SetBannerPosition", {std::int32_t{2}}},
        {"GetBannerPosition", [](KxAds1Android& p) { p.GetBannerPosition(); }, "GetBannerPosition", {}},
        {"OnApplicationExit", [](KxAds1Android& p) { p.OnApplicationExit(); }, "OnApplicationExit", {}},
        {"OnMoreGames", [](KxAds1Android& p) { p.OnMoreGames(); }, "OnMoreGames", {}},
        {"SetAdsEnabled", [](KxAds1Android& p) { p.SetAdsEnabled(false); }, "SetAdsEnabled", {false}},
        {"IsRewardedAdAvailableToShow", [](KxAds1Android& p) { p.IsRewardedAdAvailableToShow(); }, "IsRewardedAdAvailableToShow", {}},
        {"IsInterstitialAvailableToShow()", [](KxAds1Android& p) { p.IsInterstitialAvailableToShow(); }, "IsInterstitialAvailableToShow", {}},
        {"IsInterstitialAvailableToShow(placement)", [](KxAds1Android& p) { p.IsInterstitialAvailableToShow(AdPlacementId::Exit); }, "isInterstitialAvailableToShow", {std::int32_t{2}}},
        {"ShowRewardedAd", [](KxAds1Android& p) { p.ShowRewardedAd(); }, "ShowRewardedAd", {Text("skeleton rewarded ad")}},
        {"LoadNativeAd", [](KxAds1Android& p) { p.LoadNativeAd({320.7f, 50.2f}); }, "loadNativeAd", {std::int32_t{320}, std::int32_t{50}}},
        {"ShowNativeAd", [](KxAds1Android& p) { p.ShowNativeAd({-3.9f, 1e12f}); }, "showNativeAd", {std::int32_t{-3}, std::int32_t{2147483647}}},
        {"HideNativeAd", [](KxAds1Android& p) { p.HideNativeAd(); }, "hideNativeAd", {}},
        {"OnExitIngame", [](KxAds1Android& p) { p.OnExitIngame(); }, "ExitInGame", {}},
        {"OnEnterIngame", [](KxAds1Android& p) { p.OnEnterIngame(); }, "EnterInGame", {}},
        {"IsDoubleCoinsAvailable", [](KxAds1Android& p) { p.IsDoubleCoinsAvailable(); }, "IsDoubleCoinsAvailable", {}},
        {"IsRateAvailable", [](KxAds1Android& p) { p.IsRateAvailable(); }, "IsRateAvailable", {}},
        {"SetAdReward", [](KxAds1Android& p) { p.SetAdReward(5); }, "SetAdReward", {std::int32_t{5}}},
        {"GetAdReward", [](KxAds1Android& p) { p.GetAdReward(); }, "GetAdReward", {}},
        {"IsAdRewardAvailable", [](KxAds1Android& p) { p.IsAdRewardAvailable(); }, "IsAdRewardAvailable", {}},
        {"GetCountry", [](KxAds1Android& p) { p.GetCountry("default"); }, "GetCountry", {Text("default")}},
        {"ResetConsent", [](KxAds1Android& p) { p.ResetConsent(); }, "resetConsent", {}},
        {"IsConsentAccepted", [](KxAds1Android& p) { p.IsConsentAccepted(); }, "isConsentAccepted", {}},
        {"UpdateConsentInformation", [](KxAds1Android& p) { p.UpdateConsentInformation(); }, "updateConsentInformation", {}},
        {"Initialize", [](KxAds1Android& p) { p.Initialize(false); }, "Initialize", {false}},
        {"IsInGameBannerEnabled", [](KxAds1Android& p) { p.IsInGameBannerEnabled(); }, "IsInGameBannerEnabled", {}},
        {"ShowBanner(opened)", [](KxAds1Android& p) { p.ShowBanner([] {}); }, "showBanner", {}},
        {"HideBanner(closed)", [](KxAds1Android& p) { p.HideBanner([] {}); }, "hideBanner", {}},
        {"LoadNativeAd(size, callback)", [](KxAds1Android& p) { p.LoadNativeAd({1.5f, 2.5f}, [](bool) {}); }, "loadNativeAd", {std::int32_t{1}, std::int32_t{2}}},
    };
    return cases;
}

// Exactly one call is allowed per operation, so a helper that also queried the layer would fail
// here. The Initialize row expects false because the store holds no declined consent, not because
// false is passed in.
TEST_F(KxAds1AndroidTest, EveryOperationIsOneStaticCallOnTheJavaClass) {
    for (const ProviderCase& c : ProviderCases()) {
        m_bridge.ClearCalls();
        c.call(m_provider);
        const platform::NativeCall expected{"com.kelvo.KxAds", c.method, c.arguments};
        // Ends the test before element 0 of an empty record could be read.
        ASSERT_EQ(m_bridge.calls().size(), 1u) << c.operation;
        EXPECT_EQ(m_bridge.calls()[0], expected) << c.operation;
    }
}

// IsAdsEnabled answers true even after ads were switched off, so its result says nothing about the
// layer's state. The ShowInterstitial overload that takes a string sends nothing, unlike the one
// without arguments.
TEST_F(KxAds1AndroidTest, SomeOperationsMakeNoCall) {
    test::LogCapture capture;
    EXPECT_TRUE(m_provider.IsAdsEnabled());
    m_provider.SetAdsEnabled(false);
    // SetAdsEnabled does make a call; it is dropped here so that the final check sees only the
    // silent operations.
    m_bridge.ClearCalls();
    EXPECT_TRUE(m_provider.IsAdsEnabled()) << "the layer applies ads off itself";
    m_provider.OnPause(true);
    m_provider.OnQuit();
    m_provider.OnDestroy();
    m_provider.ShowInterstitial("callback");
    m_provider.OnStart();
    EXPECT_TRUE(m_bridge.calls().empty());
    EXPECT_TRUE(capture.Contains("KxAds - iKxAds - Start"));
}

// The parameter has no effect: of the stored states 0 to 4 only 3 sends true, and each state is
// tried with both parameter values to show it.
TEST_F(KxAds1AndroidTest, InitializePassesWhetherConsentWasDeclinedWhateverItIsTold) {
    test::LogCapture capture;
    auto& prefs = platform::FilePlatformPrefs::Default();
    for (const int state : {0, 1, 2, 3, 4}) {
        // Written before Initialize, which reads the stored state at the time of the call.
        prefs.SetInt("Consent_value", state);
        for (const bool ccpaAccepted : {false, true}) {
            m_bridge.ClearCalls();
            m_provider.Initialize(ccpaAccepted);
            ASSERT_EQ(CallsOf("Initialize").size(), 1u);
            // The braces build a list with a single bool, true only for state 3.
            EXPECT_EQ(CallsOf("Initialize")[0].arguments, Args{state == 3}) << state;
        }
    }
    EXPECT_TRUE(capture.Contains("KxAds - iKxAds - Initialize"));
}

// Results pass through without clamping or mapping, so the -2 given for IsRateAvailable comes back
// as -2.
TEST_F(KxAds1AndroidTest, AnswersAreTheJavaResultsUnchanged) {
    m_bridge.SetAnswer("GetBannerPosition", std::int32_t{4});
    m_bridge.SetAnswer("IsRateAvailable", std::int32_t{-2});
    m_layer.SetCountry("AR");
    // Names only the rewarded fill; the other fields keep their defaults, which is why an
    // interstitial is still reported as available.
    m_layer.SetFill({.rewarded = false});
    EXPECT_EQ(m_provider.GetBannerPosition(), 4);
    EXPECT_EQ(m_provider.IsRateAvailable(), -2);
    EXPECT_EQ(m_provider.GetCountry("default"), "AR");
    EXPECT_FALSE(m_provider.IsRewardedAdAvailableToShow());
    EXPECT_TRUE(m_provider.IsInterstitialAvailableToShow());
    EXPECT_EQ(m_provider.GetClassName(), "com.kelvo.KxAds");
}

// The lines carry "KxAdsAndroid", which is neither the C++ class under test nor the Java class
// name, so log filters must look for that text.
TEST_F(KxAds1AndroidTest, ConsentOperationsLogUnderTheirOwnClass) {
    LogManager* log = m_world.CreateGameObject("Log")->AddComponent<LogManager>();
    log->SetDebug(true);
    // Starts after the log object is set up, so that nothing logged during setup enters the exact
    // list below.
    test::LogCapture capture;
    m_provider.ResetConsent();
    m_provider.IsConsentAccepted();
    m_provider.UpdateConsentInformation();
    std::vector<std::string> lines;
    for (const auto& line : capture.lines()) lines.push_back(line.text);
    // Compares the whole list, so an extra line, a missing one or another order fails.
    EXPECT_EQ(lines, (std::vector<std::string>{"ZK2 - KxAdsAndroid - ResetConsent()", "ZK2 - KxAdsAndroid - IsConsentAccepted()",
                                               "ZK2 - KxAdsAndroid - UpdateConsentInformation()"}));
}

}  // namespace
