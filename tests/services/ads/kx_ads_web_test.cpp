/*
 * Tests the web ad provider in a bare engine world, without the ads fixture. Initialize must hand
 * two scripts to the recording host page, while the other operations tried here answer constants
 * and touch neither the page nor the native bridge.
 */
#include "services/ads/kx_ads_web.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/native/local_native_bridge.h"
#include "platform/web/recording_host_page.h"

namespace {

using KxLib::Ads::AdPlacementId;
using KxLib::Ads::AdProviders;

TEST(KxAdsWeb, InitializeAsksTheHostPageForItsTwoScriptsInOrder) {
    engine::World world;
    // Keeps this world current until the test ends. Declared after the world, it is closed before
    // the world is destroyed.
    const engine::World::Scope scope(world);
    KxLib::Ads::KxAdsWeb provider;
    provider.Initialize(true);
    // An unchecked cast: it holds only while the current page is the recording one.
    const auto& page = static_cast<platform::RecordingHostPage&>(platform::HostPage::Current());
    ASSERT_EQ(page.scripts().size(), 2u);
    EXPECT_EQ(page.scripts()[0], KxLib::Ads::KxAdsWeb::BrowserLanguageScript());
    EXPECT_EQ(page.scripts()[1], KxLib::Ads::KxAdsWeb::CentreGameScript());
    // Both names are fixed inside the script text, so renaming either one means changing this
    // check too.
    EXPECT_NE(page.scripts()[0].find("'KxAds', 'GetBrowserLanguage'"), std::string::npos);
}

TEST(KxAdsWeb, EveryOtherOperationAnswersAConstantWithoutTheNativeLayer) {
    engine::World world;
    const engine::World::Scope scope(world);
    KxLib::Ads::KxAdsWeb provider;
    provider.OnPause(true);
    provider.OnStart();
    provider.ShowBanner();
    provider.ShowRewardedAd();
    provider.OnWin();
    provider.SetBannerPosition(4);
    EXPECT_FALSE(provider.IsAdProviderAvailable(AdProviders::admob));
    EXPECT_FALSE(provider.isAdProviderInterstitialFill(AdProviders::admob));
    EXPECT_FALSE(provider.isAdProviderRewardedFill(AdProviders::admob));
    EXPECT_FALSE(provider.isAdProviderBannerFill(AdProviders::admob));
    EXPECT_FALSE(provider.IsBannerShowing());
    EXPECT_FALSE(provider.IsAdsEnabled());
    EXPECT_FALSE(provider.IsRewardedAdAvailableToShow());
    EXPECT_FALSE(provider.IsInterstitialAvailableToShow(AdPlacementId::Win));
    EXPECT_FALSE(provider.IsDoubleCoinsAvailable());
    EXPECT_FALSE(provider.IsAdRewardAvailable());
    EXPECT_FALSE(provider.IsConsentAccepted());
    // The overload without a placement is the exception among the availability queries and answers
    // true.
    EXPECT_TRUE(provider.IsInterstitialAvailableToShow());
    // The 4 set above is not kept; the answer stays at -1.
    EXPECT_EQ(provider.GetBannerPosition(), -1);
    EXPECT_EQ(provider.IsRateAvailable(), 0);
    EXPECT_EQ(provider.GetAdReward(), 0);
    EXPECT_EQ(provider.GetCountry("AR"), "US");
    const auto& bridge = static_cast<platform::LocalNativeBridge&>(platform::NativeBridge::Current());
    EXPECT_TRUE(bridge.calls().empty());
    EXPECT_TRUE(static_cast<platform::RecordingHostPage&>(platform::HostPage::Current()).scripts().empty());
}

}  // namespace
