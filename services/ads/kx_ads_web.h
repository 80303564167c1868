#pragma once

#include <cstdint>
#include <string>

#include "services/ads/i_kx_ads.h"

namespace KxLib::Ads {

// The provider of a browser build: no ads. Every operation does nothing or answers a constant;
// Initialize asks the hosting page to report the browser's language to "KxAds" and to centre
// the game's element.
class KxAdsWeb final : public iKxAds {
public:
    // The scripts Initialize asks the page to run, in order.
    static std::string_view BrowserLanguageScript();
    static std::string_view CentreGameScript();

    void OnPause(bool /*pause*/) override {}
    void OnStart() override {}
    void OnQuit() override {}
    void OnDestroy() override {}
    void Initialize(bool ccpa_accepted) override;
    void ShowHeyzapMediationTestSuite() override {}
    void ShowBanner() override {}
    void ShowSpecificNetworkInterstitial(AdProviders /*network*/) override {}
    void ShowSpecificNetworkRewardedAd(AdProviders /*network*/) override {}
    bool IsAdProviderAvailable(AdProviders /*network*/) override { return false; }
    bool isAdProviderInterstitialFill(AdProviders /*network*/) override { return false; }
    bool isAdProviderRewardedFill(AdProviders /*network*/) override { return false; }
    bool isAdProviderBannerFill(AdProviders /*network*/) override { return false; }
    void HideBanner() override {}
    bool IsBannerShowing() override { return false; }
    void OnWin() override {}
    void OnLose() override {}
    void LoadAdFromPriorities(AdPlacementId /*placement*/) override {}
    void ForceLoadAllRewarded() override {}
    void ForceLoadAllInterstitial() override {}
    void ShowInterstitial() override {}
    void ShowInterstitial(std::string_view /*callback*/) override {}
    void OnLoaded() override {}
    void SetBannerPosition(std::int32_t /*position*/) override {}
    std::int32_t GetBannerPosition() override { return -1; }
    void OnApplicationExit() override {}
    void OnMoreGames() override {}
    void SetAdsEnabled(bool /*enabled*/) override {}
    bool IsAdsEnabled() override { return false; }
    bool IsRewardedAdAvailableToShow() override { return false; }
    bool IsInterstitialAvailableToShow() override { return true; }
    bool IsInterstitialAvailableToShow(AdPlacementId /*placement*/) override { return false; }
    void ShowRewardedAd() override {}
    void LoadNativeAd(engine::Vector2 /*size*/) override {}
    void ShowNativeAd(engine::Vector2 /*position*/) override {}
    void HideNativeAd() override {}
    void OnExitIngame() override {}
    void OnEnterIngame() override {}
    bool IsDoubleCoinsAvailable() override { return false; }
    std::int32_t IsRateAvailable() override { return 0; }
    void SetAdReward(std::int32_t /*reward*/) override {}
    std::int32_t GetAdReward() override { return 0; }
    bool IsAdRewardAvailable() override { return false; }
    std::string GetCountry(std::string_view country) override;
    void ResetConsent() override {}
    bool IsConsentAccepted() override { return false; }
    void UpdateConsentInformation() override {}
};

}  // namespace KxLib::Ads
