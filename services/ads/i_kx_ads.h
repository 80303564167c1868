/*
 * Defines the calls that KxAds forwards to whichever ad provider it owns. Show and load requests
 * return nothing, so a caller learns their outcome from later reports, while the queries answer at
 * once. KxAds calls Initialize before OnStart, and passes on the life cycle calls only when it is
 * set to handle app events.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "services/ads/ad_enums.h"

namespace KxLib::Ads {

// The ad provider behind the front-end: one implementation per native ad layer. Asynchronous
// outcomes do not come back through it but as reports to the front-end (iGameFlowEvent).
class iKxAds {
public:
    // KxAds holds its provider as a std::unique_ptr to this base, so deleting it must reach the
    // concrete destructor.
    virtual ~iKxAds() = default;

    // The app's life cycle: paused (true) or resumed (false), started, quitting, destroyed.
    virtual void OnPause(bool pause) = 0;
    virtual void OnStart() = 0;
    virtual void OnQuit() = 0;
    virtual void OnDestroy() = 0;

    virtual void Initialize(bool ccpa_accepted) = 0;
    virtual void ShowHeyzapMediationTestSuite() = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowSpecificNetworkInterstitial(AdProviders network) = 0;
    virtual void ShowSpecificNetworkRewardedAd(AdProviders network) = 0;
    virtual bool IsAdProviderAvailable(AdProviders network) = 0;
    virtual bool isAdProviderInterstitialFill(AdProviders network) = 0;
    virtual bool isAdProviderRewardedFill(AdProviders network) = 0;
    virtual bool isAdProviderBannerFill(AdProviders network) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowing() = 0;
    // KxAds sends its gated end-of-game requests here for lost games as well, so an implementation
    // cannot take this call as proof of a win.
    virtual void OnWin() = 0;
    virtual void OnLose() = 0;
    virtual void LoadAdFromPriorities(AdPlacementId placement) = 0;
    virtual void ForceLoadAllRewarded() = 0;
    virtual void ForceLoadAllInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowInterstitial(std::string_view callback) = 0;
    virtual void OnLoaded() = 0;
    virtual void SetBannerPosition(std::int32_t position) = 0;
    virtual std::int32_t GetBannerPosition() = 0;
    virtual void OnApplicationExit() = 0;
    virtual void OnMoreGames() = 0;
    // KxAds keeps no copy of this setting: its frequency gate reads it back through IsAdsEnabled
    // at each request, so an implementation has to remember it.
    virtual void SetAdsEnabled(bool enabled) = 0;
    virtual bool IsAdsEnabled() = 0;
    virtual bool IsRewardedAdAvailableToShow() = 0;
    virtual bool IsInterstitialAvailableToShow() = 0;
    virtual bool IsInterstitialAvailableToShow(AdPlacementId placement) = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void LoadNativeAd(engine::Vector2 size) = 0;
    virtual void ShowNativeAd(engine::Vector2 position) = 0;
    virtual void HideNativeAd() = 0;
    virtual void OnExitIngame() = 0;
    virtual void OnEnterIngame() = 0;
    virtual bool IsDoubleCoinsAvailable() = 0;
    virtual std::int32_t IsRateAvailable() = 0;
    virtual void SetAdReward(std::int32_t reward) = 0;
    virtual std::int32_t GetAdReward() = 0;
    virtual bool IsAdRewardAvailable() = 0;
    // The country code, or `country` when none is available.
    virtual std::string GetCountry(std::string_view country) = 0;
    virtual void ResetConsent() = 0;
    virtual bool IsConsentAccepted() = 0;
    virtual void UpdateConsentInformation() = 0;
};

}  // namespace KxLib::Ads
