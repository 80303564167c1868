#pragma once

#include <functional>
#include <string>

#include "services/ads/abstract_kx_ads_android.h"

// The Android provider the ad front-end creates: the layer's first dialect (upper-case method
// names, "OnWin"(1, 1)). It keeps no ad state; ads off is applied by the layer itself, so
// IsAdsEnabled answers true without a call.
class KxAds1Android final : public KxLib::AbstractKxAdsAndroid {
public:
    KxAds1Android(std::string name, std::string androidClassName);

    void ShowHeyzapMediationTestSuite() override;
    void ShowBanner() override;
    void ShowSpecificNetworkInterstitial(KxLib::Ads::AdProviders network) override;
    void ShowSpecificNetworkRewardedAd(KxLib::Ads::AdProviders network) override;
    bool IsAdProviderAvailable(KxLib::Ads::AdProviders network) override;
    bool IsBannerShowing() override;
    void OnWin() override;
    void OnLose() override;
    void OnLoaded() override;
    void SetBannerPosition(std::int32_t position) override;
    std::int32_t GetBannerPosition() override;
    void OnApplicationExit() override;
    void OnMoreGames() override;
    void SetAdsEnabled(bool enabled) override;
    bool IsAdsEnabled() override;
    bool IsRewardedAdAvailableToShow() override;
    bool IsInterstitialAvailableToShow() override;
    using AbstractKxAdsAndroid::IsInterstitialAvailableToShow;
    void ShowRewardedAd() override;
    void OnExitIngame() override;
    void OnEnterIngame() override;
    bool IsDoubleCoinsAvailable() override;
    std::int32_t IsRateAvailable() override;
    void SetAdReward(std::int32_t reward) override;
    std::int32_t GetAdReward() override;
    bool IsAdRewardAvailable() override;
    std::string GetCountry(std::string_view country) override;
    void ResetConsent() override;
    bool IsConsentAccepted() override;
    void UpdateConsentInformation() override;

    // Outside the provider interface; nothing calls them. The callbacks take no part.
    bool IsInGameBannerEnabled();
    void ShowBanner(const std::function<void()>& opened);
    void HideBanner(const std::function<void()>& closed);
    void LoadNativeAd(engine::Vector2 size, const std::function<void(bool)>& callback);
    using AbstractKxAdsAndroid::HideBanner;
    using AbstractKxAdsAndroid::LoadNativeAd;
};
