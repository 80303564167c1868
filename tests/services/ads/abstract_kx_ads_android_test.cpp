/*
 * Calls the operations of the shared Android ad base one after another and checks what each sends
 * to the native bridge. A table pairs a lambda with the single static call it must produce, or
 * with no call. The fixture's bridge records the traffic, so the test empties the record, runs one
 * lambda on the base and compares what was recorded. Return values are checked only where the base
 * answers without asking the native side.
 */
#include "services/ads/abstract_kx_ads_android.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads_fixture.h"

namespace {

using KxLib::Ads::AdPlacementId;
using KxLib::Ads::AdProviders;
using Args = std::vector<platform::NativeArgument>;

// The base alone: the operations it leaves to each provider do nothing here.
class BaseOnly final : public KxLib::AbstractKxAdsAndroid {
public:
    // The second string is the Java class that must head each recorded call; the first does not
    // show up in the comparison.
    BaseOnly() : AbstractKxAdsAndroid("Receiver", "com.example.Ads") {}
    void ShowRewardedAd() override {}
    void OnExitIngame() override {}
    void OnEnterIngame() override {}
    bool IsDoubleCoinsAvailable() override { return false; }
    std::int32_t IsRateAvailable() override { return 0; }
    void SetAdReward(std::int32_t) override {}
    std::int32_t GetAdReward() override { return 0; }
    bool IsAdRewardAvailable() override { return false; }
    std::string GetCountry(std::string_view) override { return {}; }
};

struct BaseCase {
    std::function<void(BaseOnly&)> call;
    const char* method;  // none: no call
    // Compared by type as well as value, hence std::int32_t{1} for a position, a plain bool for a
    // switch and std::string for a network name.
    Args arguments;
};

class AbstractKxAdsAndroidTest : public test::AdsFixture {
protected:
    BaseOnly m_base;
};

// A win and a loss share "onGameOver" here. IsAdProviderAvailable answers true and
// IsConsentAccepted false with no native call, so those two rows check the answer inside the
// lambda.
TEST_F(AbstractKxAdsAndroidTest, EveryOperationMakesTheBasesCallOrNone) {
    const BaseCase cases[] = {
        {[](BaseOnly& p) { p.OnWin(); }, "onGameOver", {}},
        {[](BaseOnly& p) { p.OnLose(); }, "onGameOver", {}},
        {[](BaseOnly& p) { p.IsBannerShowing(); }, "isBannerShowing", {}},
        {[](BaseOnly& p) { p.OnLoaded(); }, "onLoaded", {}},
        {[](BaseOnly& p) { p.SetBannerPosition(1); }, "setBannerPosition", {std::int32_t{1}}},
        {[](BaseOnly& p) { p.GetBannerPosition(); }, "getBannerPosition", {}},
        {[](BaseOnly& p) { p.OnApplicationExit(); }, "onApplicationExit", {}},
        {[](BaseOnly& p) { p.OnMoreGames(); }, "onMoreGames", {}},
        {[](BaseOnly& p) { p.SetAdsEnabled(true); }, "setAdsEnabled", {true}},
        {[](BaseOnly& p) { p.IsAdsEnabled(); }, "isAdsEnabled", {}},
        {[](BaseOnly& p) { p.IsRewardedAdAvailableToShow(); }, "isRewardedAdAvailableToShow", {}},
        {[](BaseOnly& p) { p.IsInterstitialAvailableToShow(); }, "isInterstitialAvailableToShow", {}},
        {[](BaseOnly& p) { p.IsInterstitialAvailableToShow(AdPlacementId::Win); }, "isInterstitialAvailableToShow", {std::int32_t{0}}},
        {[](BaseOnly& p) { p.isAdProviderInterstitialFill(AdProviders::inmobi); }, "isAdProviderInterstitialFill", {std::string("inmobi")}},
        {[](BaseOnly& p) { p.HideBanner(); }, "hideBanner", {}},
        {[](BaseOnly& p) { p.ShowInterstitial(); }, "showInterstitial", {std::int32_t{0}}},
        {[](BaseOnly& p) { p.HideNativeAd(); }, "hideNativeAd", {}},
        {[](BaseOnly& p) { p.ShowBanner(); }, nullptr, {}},
        {[](BaseOnly& p) { p.ShowHeyzapMediationTestSuite(); }, nullptr, {}},
        {[](BaseOnly& p) { p.ShowSpecificNetworkInterstitial(AdProviders::vungle); }, nullptr, {}},
        {[](BaseOnly& p) { p.ShowSpecificNetworkRewardedAd(AdProviders::vungle); }, nullptr, {}},
        {[](BaseOnly& p) { EXPECT_TRUE(p.IsAdProviderAvailable(AdProviders::vungle)); }, nullptr, {}},
        {[](BaseOnly& p) { EXPECT_FALSE(p.IsConsentAccepted()); }, nullptr, {}},
        {[](BaseOnly& p) { p.ResetConsent(); }, nullptr, {}},
        {[](BaseOnly& p) { p.UpdateConsentInformation(); }, nullptr, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The bridge keeps adding to its record; without this the second row would already see two
        // calls.
        m_bridge.ClearCalls();
        cases[i].call(m_base);
        if (!cases[i].method) {
            EXPECT_TRUE(m_bridge.calls().empty()) << "case " << i;
            continue;
        }
        // Stops the whole test on a wrong count, because the next line reads element 0.
        ASSERT_EQ(m_bridge.calls().size(), 1u) << "case " << i;
        EXPECT_EQ(m_bridge.calls()[0], (platform::NativeCall{"com.example.Ads", cases[i].method, cases[i].arguments}))
            << "case " << i;
    }
}

}  // namespace
