#pragma once

#include <optional>
#include <string>

#include "platform/native/native_class.h"
#include "services/ads/i_kx_ads.h"

namespace KxLib {

// The common part of the Android ad providers: every operation is one static call on the Java
// class named at construction, bound on the first call and kept. This base speaks the layer's
// lower-case dialect; the rewarded, in-play, reward and country operations are left to each
// provider.
class AbstractKxAdsAndroid : public Ads::iKxAds {
public:
    // `name`: the scene object the layer answers; `androidClassName`: the Java class.
    AbstractKxAdsAndroid(std::string name, std::string androidClassName);

    const std::string& GetClassName() const { return androidClassName; }
    const std::string& receiverName() const { return name; }

    void OnPause(bool pause) override;
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;
    void Initialize(bool ccpa_accepted) override;
    void ShowHeyzapMediationTestSuite() override;
    void ShowBanner() override;
    void ShowSpecificNetworkInterstitial(Ads::AdProviders network) override;
    void ShowSpecificNetworkRewardedAd(Ads::AdProviders network) override;
    bool IsAdProviderAvailable(Ads::AdProviders network) override;
    bool isAdProviderInterstitialFill(Ads::AdProviders network) override;
    bool isAdProviderRewardedFill(Ads::AdProviders network) override;
    bool isAdProviderBannerFill(Ads::AdProviders network) override;
    void HideBanner() override;
    bool IsBannerShowing() override;
    void OnWin() override;
    void OnLose() override;
    void LoadAdFromPriorities(Ads::AdPlacementId placement) override;
    void ForceLoadAllRewarded() override;
    void ForceLoadAllInterstitial() override;
    void ShowInterstitial() override;
    // Takes no part in the Android providers.
    void ShowInterstitial(std::string_view callback) final;
    void OnLoaded() override;
    void SetBannerPosition(std::int32_t position) override;
    std::int32_t GetBannerPosition() override;
    void OnApplicationExit() override;
    void OnMoreGames() override;
    void SetAdsEnabled(bool enabled) override;
    bool IsAdsEnabled() override;
    bool IsRewardedAdAvailableToShow() override;
    bool IsInterstitialAvailableToShow() override;
    bool IsInterstitialAvailableToShow(Ads::AdPlacementId placement) override;
    void LoadNativeAd(engine::Vector2 size) override;
    void ShowNativeAd(engine::Vector2 position) override;
    void HideNativeAd() override;
    void ResetConsent() override;
    bool IsConsentAccepted() override;
    void UpdateConsentInformation() override;

protected:
    const platform::NativeClass& androidClass();
    // A size or position coordinate as the layer takes it: truncated toward zero, saturating.
    static std::int32_t ToNativeInt(float value);

private:
    std::optional<platform::NativeClass> _androidClass;
    std::string androidClassName;
    std::string name;
};

}  // namespace KxLib
