/*
 * Checks that each operation of the Android ad provider turns into the right static call on a Java
 * class, or into no call at all. The provider runs against a recording bridge, and each recorded
 * call is compared by class, method name and arguments. A table covers the operations that reach
 * Java; separate tests cover those answered locally, the two paths of Initialize, and pause events
 * sent through the front-end. The bridge's record grows with every call, so most tests clear it
 * just before the step they measure.
 */
#include "services/ads/kx_ads2_android.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/native/app_activity.h"
#include "ads_fixture.h"

namespace {

using KxLib::Ads::AdPlacementId;
using KxLib::Ads::AdProviders;
using platform::NativeArgument;
using Args = std::vector<NativeArgument>;

// Given to the provider's constructor and expected back in each recorded call, which shows that
// the provider uses the class name it was handed.
constexpr const char* kClass = "com.example.Ads2";

class KxAds2AndroidTest : public test::AdsFixture {
protected:
    // The first argument is the name of the receiving object, which Initialize passes on to Java;
    // the second is the Java class to call.
    KxAds2Android m_provider{"AdsReceiver", kClass};
};

// One row holds a label for failure messages, the operation to run, and the Java method and
// arguments it must produce. Several operations may share one method, as OnWin and OnLose share
// onGameOver.
struct Ads2ProviderCase {
    const char* operation;
    std::function<void(KxAds2Android&)> call;
    const char* method;
    Args arguments;
};

// Makes a std::string from a literal, so the expected argument is built from text and not from a
// character pointer.
std::string Ads2Text(const char* text) { return text; }

TEST_F(KxAds2AndroidTest, EveryCallingOperationIsOneStaticCallOnItsJavaClass) {
    // Java names can't be derived from the C++ ones: OnQuit expects onDestroy, while OnDestroy
    // expects onStop. Networks travel as lower-case names and placements as numbers, Rewarded as 5
    // and Exit as 2. ShowInterstitial() takes no argument but sends 0. Native ad positions lose
    // their fraction toward zero, so 320.7 becomes 320 and -2.5 becomes -2, where rounding down
    // would give -3.
    const std::vector<Ads2ProviderCase> cases = {
        {"OnPause(true)", [](KxAds2Android& p) { p.OnPause(true); }, "onPause", {}},
        {"OnPause(false)", [](KxAds2Android& p) { p.OnPause(false); }, "onResume", {}},
        {"OnStart", [](KxAds2Android& p) { p.OnStart(); }, "onStart", {}},
        {"OnQuit", [](KxAds2Android& p) { p.OnQuit(); }, "onDestroy", {}},
        {"OnDestroy", [](KxAds2Android& p) { p.OnDestroy(); }, "onStop", {}},
        {"ShowHeyzapMediationTestSuite", [](KxAds2Android& p) { p.ShowHeyzapMediationTestSuite(); }, "showHeyzapMediationTestSuite", {}},
        {"ShowBanner", [](KxAds2Android& p) { p.ShowBanner(); }, "showBanner", {}},
        {"ShowSpecificNetworkInterstitial", [](KxAds2Android& p) { p.ShowSpecificNetworkInterstitial(AdProviders::vungle); }, "showInterstitialByNetworkId", {Ads2Text("vungle")}},
        {"ShowSpecificNetworkRewardedAd", [](KxAds2Android& p) { p.ShowSpecificNetworkRewardedAd(AdProviders::admob); }, "showRewardedAdbyNetworkId", {Ads2Text("admob")}},
        {"IsAdProviderAvailable", [](KxAds2Android& p) { p.IsAdProviderAvailable(AdProviders::inmobi); }, "isAdProviderInitialized", {Ads2Text("inmobi")}},
        {"OnWin", [](KxAds2Android& p) { p.OnWin(); }, "onGameOver", {}},
        {"OnLose", [](KxAds2Android& p) { p.OnLose(); }, "onGameOver", {}},
        {"LoadAdFromPriorities", [](KxAds2Android& p) { p.LoadAdFromPriorities(AdPlacementId::Rewarded); }, "loadAdFromPriorities", {std::int32_t{5}}},
        {"ForceLoadAllRewarded", [](KxAds2Android& p) { p.ForceLoadAllRewarded(); }, "loadAllRewardedAds", {}},
        {"ForceLoadAllInterstitial", [](KxAds2Android& p) { p.ForceLoadAllInterstitial(); }, "loadAllInterstitialAds", {}},
        {"ShowInterstitial", [](KxAds2Android& p) { p.ShowInterstitial(); }, "showInterstitial", {std::int32_t{0}}},
        {"OnLoaded", [](KxAds2Android& p) { p.OnLoaded(); }, "onLoaded", {}},
        {"SetBannerPosition", [](KxAds2Android& p) { p.SetBannerPosition(1); }, "setBannerPosition", {std::int32_t{1}}},
        {"GetBannerPosition", [](KxAds2Android& p) { p.GetBannerPosition(); }, "getBannerPosition", {}},
        {"OnApplicationExit", [](KxAds2Android& p) { p.OnApplicationExit(); }, "onApplicationExit", {}},
        {"OnMoreGames", [](KxAds2Android& p) { p.OnMoreGames(); }, "onMoreGames", {}},
        {"SetAdsEnabled", [](KxAds2Android& p) { p.SetAdsEnabled(true); }, "setAdsEnabled", {true}},
        {"IsAdsEnabled", [](KxAds2Android& p) { p.IsAdsEnabled(); }, "isAdsEnabled", {}},
        {"ShowRewardedAd", [](KxAds2Android& p) { p.ShowRewardedAd(); }, "showRewardedAd", {}},
        {"isAdProviderInterstitialFill", [](KxAds2Android& p) { p.isAdProviderInterstitialFill(AdProviders::facebook); }, "isAdProviderInterstitialFill", {Ads2Text("facebook")}},
        {"isAdProviderRewardedFill", [](KxAds2Android& p) { p.isAdProviderRewardedFill(AdProviders::heyzap); }, "isAdProviderRewardedFill", {Ads2Text("heyzap")}},
        {"isAdProviderBannerFill", [](KxAds2Android& p) { p.isAdProviderBannerFill(AdProviders::startapp); }, "isAdProviderBannerFill", {Ads2Text("startapp")}},
        {"HideBanner", [](KxAds2Android& p) { p.HideBanner(); }, "hideBanner", {}},
        {"IsBannerShowing", [](KxAds2Android& p) { p.IsBannerShowing(); }, "isBannerShowing", {}},
        {"IsRewardedAdAvailableToShow", [](KxAds2Android& p) { p.IsRewardedAdAvailableToShow(); }, "isRewardedAdAvailableToShow", {}},
        {"IsInterstitialAvailableToShow()", [](KxAds2Android& p) { p.IsInterstitialAvailableToShow(); }, "isInterstitialAvailableToShow", {}},
        {"IsInterstitialAvailableToShow(placement)", [](KxAds2Android& p) { p.IsInterstitialAvailableToShow(AdPlacementId::Exit); }, "isInterstitialAvailableToShow", {std::int32_t{2}}},
        {"LoadNativeAd", [](KxAds2Android& p) { p.LoadNativeAd({320.7f, 50.2f}); }, "loadNativeAd", {std::int32_t{320}, std::int32_t{50}}},
        {"ShowNativeAd", [](KxAds2Android& p) { p.ShowNativeAd({4.0f, -2.5f}); }, "showNativeAd", {std::int32_t{4}, std::int32_t{-2}}},
        {"HideNativeAd", [](KxAds2Android& p) { p.HideNativeAd(); }, "hideNativeAd", {}},
    };
    for (const Ads2ProviderCase& c : cases) {
        // Without this, calls from earlier rows would still be in the record and the count of one
        // would fail from the second row on.
        m_bridge.ClearCalls();
        c.call(m_provider);
        const platform::NativeCall expected{kClass, c.method, c.arguments};
        // A fatal check, because the next one reads element 0. It ends the whole test, so the rows
        // after a failing one are not tried.
        ASSERT_EQ(m_bridge.calls().size(), 1u) << c.operation;
        EXPECT_EQ(m_bridge.calls()[0], expected) << c.operation;
    }
}

// One check at the end covers both the void operations and the queries, since any call among them
// would stay in the record. SetAdReward(9) leaves GetAdReward at 1, and GetCountry answers "EN"
// whatever its argument "AR" says.
TEST_F(KxAds2AndroidTest, UnsupportedOperationsAnswerConstantsWithoutACall) {
    m_bridge.ClearCalls();
    m_provider.OnExitIngame();
    m_provider.OnEnterIngame();
    m_provider.SetAdReward(9);
    // The text overload stays local, unlike ShowInterstitial() without arguments, which does reach
    // Java.
    m_provider.ShowInterstitial("callback");
    m_provider.ResetConsent();
    m_provider.UpdateConsentInformation();
    EXPECT_FALSE(m_provider.IsDoubleCoinsAvailable());
    EXPECT_FALSE(m_provider.IsAdRewardAvailable());
    EXPECT_EQ(m_provider.IsRateAvailable(), 0);
    EXPECT_EQ(m_provider.GetAdReward(), 1);
    EXPECT_EQ(m_provider.GetCountry("AR"), "EN");
    EXPECT_FALSE(m_provider.IsConsentAccepted());
    EXPECT_TRUE(m_bridge.calls().empty());
}

TEST_F(KxAds2AndroidTest, InitializeOnAnInitialisedLayerOnlyRenamesTheReceivingObject) {
    // The provider asks Java first. A true answer makes it skip initialize and send only the
    // receiver's name.
    m_bridge.SetAnswer("isInitialized", true);
    m_provider.Initialize(true);
    const std::vector<platform::NativeCall> expected = {
        {kClass, "isInitialized", {}},
        {kClass, "setGameObjectName", {Ads2Text("AdsReceiver")}},
    };
    EXPECT_EQ(m_bridge.calls(), expected);
}

TEST_F(KxAds2AndroidTest, InitializeOtherwiseHandsTheLayerTheActivityAndTheReceiverName) {
    // No answer is set for isInitialized here, so it counts as false and initialize follows. Both
    // flag values expect the same two calls, which shows that the flag is not passed to Java.
    for (const bool ccpaAccepted : {false, true}) {
        m_bridge.ClearCalls();
        m_provider.Initialize(ccpaAccepted);
        const std::vector<platform::NativeCall> expected = {
            {kClass, "isInitialized", {}},
            {kClass, "initialize", {platform::AppActivity::Current().handle(), Ads2Text("AdsReceiver")}},
        };
        // The whole list is compared, so the query must come first and nothing may follow
        // initialize.
        EXPECT_EQ(m_bridge.calls(), expected) << ccpaAccepted;
    }
}

TEST_F(KxAds2AndroidTest, PauseThenResumeReachTheLayerInOrderThroughTheFrontEnd) {
    m_ads->SetAutoHandleAppEvents(true);
    // The front-end takes ownership of this second provider; the fixture's m_provider plays no
    // part in this test.
    m_ads->SetPlatformDependentCode(std::make_unique<KxAds2Android>("KxAds", kClass));
    m_world.Step();
    // Drops whatever installing the provider and running one frame recorded, leaving just the two
    // pause events to compare.
    m_bridge.ClearCalls();
    m_world.SendApplicationPause(true);
    m_world.SendApplicationPause(false);
    const std::vector<platform::NativeCall> expected = {{kClass, "onPause", {}}, {kClass, "onResume", {}}};
    EXPECT_EQ(m_bridge.calls(), expected);
}

}  // namespace
