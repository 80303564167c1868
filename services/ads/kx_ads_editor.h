#pragma once

#include <cstdint>
#include <string>

#include "services/ads/i_game_flow_event.h"
#include "services/ads/i_kx_ads.h"

// The simulator provider for runs without a native ad layer: every request is answered at once,
// inside the call, with fixed reports to `eventSender`; ads count as switched off and a
// simulated rewarded video never rewards (its close comes through the scene's
// NativeMessageReceiver as the layer's JSON status message).
class KxAdsEditor final : public KxLib::Ads::iKxAds {
public:
    explicit KxAdsEditor(KxLib::Ads::iGameFlowEvent& eventSender) : eventSender(eventSender) {}

    void OnPause(bool /*pause*/) override {}
    void OnStart() override {}
    void OnQuit() override {}
    void OnDestroy() override {}
    void Initialize(bool /*ccpa_accepted*/) override {}
    void ShowHeyzapMediationTestSuite() override {}
    void ShowBanner() override {}
    void ShowSpecificNetworkInterstitial(KxLib::Ads::AdProviders network) override;
    void ShowSpecificNetworkRewardedAd(KxLib::Ads::AdProviders network) override;
    bool IsAdProviderAvailable(KxLib::Ads::AdProviders /*network*/) override { return true; }
    bool isAdProviderInterstitialFill(KxLib::Ads::AdProviders /*network*/) override { return true; }
    bool isAdProviderRewardedFill(KxLib::Ads::AdProviders /*network*/) override { return true; }
    bool isAdProviderBannerFill(KxLib::Ads::AdProviders /*network*/) override { return true; }
    void HideBanner() override;
    bool IsBannerShowing() override { return false; }
    void OnWin() override;
    void OnLose() override {}
    void LoadAdFromPriorities(KxLib::Ads::AdPlacementId /*placement*/) override {}
    void ForceLoadAllRewarded() override {}
    void ForceLoadAllInterstitial() override {}
    void ShowInterstitial() override;
    void ShowInterstitial(std::string_view callback) override;
    void OnLoaded() override;
    void SetBannerPosition(std::int32_t position) override { bannerPosition = position; }
    std::int32_t GetBannerPosition() override { return bannerPosition; }
    void OnApplicationExit() override;
    void OnMoreGames() override;
    void SetAdsEnabled(bool /*enabled*/) override {}
    bool IsAdsEnabled() override { return false; }
    bool IsRewardedAdAvailableToShow() override { return true; }
    bool IsInterstitialAvailableToShow() override { return true; }
    bool IsInterstitialAvailableToShow(KxLib::Ads::AdPlacementId /*placement*/) override { return false; }
    void ShowRewardedAd() override;
    void LoadNativeAd(engine::Vector2 size) override;
    void ShowNativeAd(engine::Vector2 position) override;
    void HideNativeAd() override;
    void OnExitIngame() override {}
    void OnEnterIngame() override {}
    bool IsDoubleCoinsAvailable() override { return false; }
    std::int32_t IsRateAvailable() override { return 0; }
    void SetAdReward(std::int32_t /*reward*/) override {}
    std::int32_t GetAdReward() override { return 1; }
    bool IsAdRewardAvailable() override { return true; }
    std::string GetCountry(std::string_view country) override;
    void ResetConsent() override {}
    bool IsConsentAccepted() override { return true; }
    void UpdateConsentInformation() override {}

    // The status message a simulated rewarded video ends with.
    static std::string RewardNotGivenMessage();

private:
    // An interstitial opened on network 0, then its close report.
    void OpenedThen(void (KxLib::Ads::iGameFlowEvent::*closed)(const std::string&), const std::string& closeData);

    KxLib::Ads::iGameFlowEvent& eventSender;
    std::int32_t bannerPosition = 0;
};
