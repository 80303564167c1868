#pragma once

#include <string>

#include "services/ads/abstract_kx_ads_android.h"

// The second Android provider: a native ad class of the lower-case dialect that takes the app's
// life cycle and is initialised with the activity and the receiving object's name. It keeps no
// state; the in-play, reward, rate and country queries it does not support answer constants.
class KxAds2Android final : public KxLib::AbstractKxAdsAndroid {
public:
    KxAds2Android(std::string name, std::string androidClassName);

    void OnPause(bool pause) override;
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;
    void Initialize(bool ccpa_accepted) override;
    void ShowHeyzapMediationTestSuite() override;
    void ShowBanner() override;
    void ShowSpecificNetworkInterstitial(KxLib::Ads::AdProviders network) override;
    void ShowSpecificNetworkRewardedAd(KxLib::Ads::AdProviders network) override;
    bool IsAdProviderAvailable(KxLib::Ads::AdProviders network) override;
    void ShowRewardedAd() override;
    void OnExitIngame() override {}
    void OnEnterIngame() override {}
    bool IsDoubleCoinsAvailable() override { return false; }
    std::int32_t IsRateAvailable() override { return 0; }
    void SetAdReward(std::int32_t /*reward*/) override {}
    std::int32_t GetAdReward() override { return 1; }
    bool IsAdRewardAvailable() override { return false; }
    std::string GetCountry(std::string_view country) override;
};
