#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/inventory/ads_switch.h"
#include "engine/core/component.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "services/ads/ad_enums.h"
#include "services/ads/ads_remote_controller.h"
#include "services/ads/i_game_flow_event.h"
#include "services/ads/i_kx_ads.h"
#include "services/ads/interstitial_schedule.h"
#include "services/util/callback_event.h"

namespace KxLib {

// The one way the game asks for ads: interstitials at the end of games (by its own schedule and
// frequency gate), after loading and on leaving, rewarded videos, the banner, native ads and the
// consent pass-throughs. It forwards to its provider and turns the native layer's reports (the
// iGameFlowEvent messages, delivered by name to its object "KxAds") into the callers' one-shot
// callbacks; a new request of a kind replaces a callback of that kind still pending. The first
// front-end of a world wins and survives scene loads, and is the world's ad switch for the
// inventory; a later one destroys its object. Main thread only.
class KxAds : public engine::Component, public Ads::iGameFlowEvent, public ZK::Store::IAdsSwitch {
    ENGINE_COMPONENT_NAMED(KxAds, "KxLib.KxAds")

public:
    using Action = std::function<void()>;
    using ProviderAction = std::function<void(Ads::AdProviders)>;
    using BoolAction = std::function<void(bool)>;
    using AmountAction = std::function<void(double)>;
    // (rewarded, amount, network) of flow C.
    using RewardResultAction = std::function<void(bool, double, Ads::AdProviders)>;

    static constexpr float kDefaultForceLoadSeconds = 60.0f;
    // How long flow C waits for the reward report after the close report, in game seconds.
    static constexpr double kRewardGraceSeconds = 0.5;

    // The front-end of the current world: the first one created, else the first found in the
    // loaded scenes.
    static KxAds* instance();

    bool debugging() const { return m_debug; }
    void SetDebugging(bool debug) { m_debug = debug; }
    bool autoHandleAppEvents() const { return m_autoHandleAppEvents; }
    void SetAutoHandleAppEvents(bool handle) { m_autoHandleAppEvents = handle; }
    Ads::iKxAds* PlatformDependentCode() const { return platformDependentCode.get(); }
    // A null provider is refused with an error.
    void SetPlatformDependentCode(std::unique_ptr<Ads::iKxAds> provider);
    const AdsRemoteController& remoteController() const { return adsRemoteController; }
    const InterstitialSchedule& schedule() const { return m_schedule; }
    Ads::AdProviders lastProvider() const { return m_lastProvider; }

    // Once, from start-up, when remote configuration is ready: switches, provider start,
    // schedule.
    void Initialize();

    // End-of-game interstitials. The plain-action forms count the game ("Kx ads 1 compatible
    // only"; OnLose: "Use OnWin instead") and run `closed` once the ad is over, or at once when
    // none is due.
    void OnWin(Action closed);
    void OnLose(Action closed);
    // Without counting: the gate alone decides.
    void OnWin(ProviderAction closed);
    void OnWin(ProviderAction opened, ProviderAction closed);
    void OnLose(ProviderAction closed);
    void OnLose(ProviderAction opened, ProviderAction closed);
    void OnLoaded(Action callback);
    void OnLoaded(ProviderAction opened, ProviderAction closed);
    void OnApplicationExit(Action closed);
    void OnApplicationExit(ProviderAction closed);
    void OnApplicationExit(ProviderAction opened, ProviderAction closed);
    void OnMoreGames(ProviderAction opened, ProviderAction closed);
    void ShowInterstitial(ProviderAction opened, ProviderAction closed);
    void ShowSpecificNetworkInterstitial(Ads::AdProviders network);
    void ShowSpecificNetworkInterstitial(Ads::AdProviders network, ProviderAction opened, ProviderAction closed);
    bool IsInterstitialAvailableToShow();
    bool IsInterstitialAvailableToShow(Ads::AdPlacementId placement);
    bool WillShowInterstitial();
    bool ShouldAdBeShownByFrecuency();
    void SetAdFrecuency(float frequency);
    void RestartTimer();

    // Rewarded videos.
    bool IsConnectionAvailable() const;
    bool IsRewardedAdAvailableToShow();
    // Flow A: `callback` (when given) runs once, with the first report.
    void ShowRewardedAd(BoolAction callback);
    // Flow B: each callback at most once, on its report.
    void ShowRewardedAd(ProviderAction closed, AmountAction rewarded);
    void ShowRewardedAd(ProviderAction opened, ProviderAction closed, AmountAction rewarded);
    // Flow C: `closed` once, after the close report and the reward grace time.
    void ShowRewardedAd(RewardResultAction closed);
    void ShowRewardedAd(ProviderAction opened, RewardResultAction closed);
    void ShowSpecificNetworkRewardedAd(Ads::AdProviders network, ProviderAction opened, ProviderAction closed);
    bool IsDoubleCoinsAvailable();
    std::int32_t IsRateAvailable();
    void SetAdReward(std::int32_t reward);
    std::int32_t GetAdReward();
    bool IsAdRewardAvailable();

    // Banner, native ads, loading, networks.
    // Only while the remote switch "banner_enabled" is on.
    void ShowBanner();
    void ShowBanner(Action opened);
    void HideBanner();
    void HideBanner(Action closed);
    bool IsBannerShowing();
    void SetBannerPosition(std::int32_t position);
    std::int32_t GetBannerPosition();
    void OnEnterIngame();
    void OnExitIngame();
    void LoadNativeAd(engine::Vector2 size, BoolAction callback);
    void ShowNativeAd(engine::Vector2 position, BoolAction opened, Action closed);
    void HideNativeAd(Action callback);
    void LoadAdFromPriorities(Ads::AdPlacementId placement);
    // Each at most once per lock time of game time; a locked call only logs.
    void ForceLoadAllRewarded();
    void ForceLoadAllInterstitial();
    bool IsAdProviderAvailable(Ads::AdProviders network);
    bool isAdProviderInterstitialFill(Ads::AdProviders network);
    bool isAdProviderRewardedFill(Ads::AdProviders network);
    bool isAdProviderBannerFill(Ads::AdProviders network);
    void ShowHeyzapMediationTestSuite();
    void SetAdsEnabled(bool enabled) override;
    bool IsAdsEnabled();
    std::string GetCountry(std::string_view country);

    // Consent and app.
    void ResetConsent();
    bool IsConsentAccepted();
    void UpdateConsentInformation();
    // Straight to the native class, not through the provider.
    static void RevokeConsent();
    static void restartApp();
    static bool LastInterstitialWasShowedSuccesfully();
    // Quits the application at the start of the next frame.
    void CloseApp();

    CallbackEvent<Ads::AdPlacementId>& adShowRequested() { return m_adShowRequested; }

    // Reports of the native layer.
    void onAdLoadClosedResult(const std::string& data) override;
    void onAdWinClosedResult(const std::string& data) override;
    void onAdLoseClosedResult(const std::string& data) override;
    void onAdExitClosedResult(const std::string& data) override;
    void onAdRewardedClosedResult(const std::string& data) override;
    void onAdRewardedSuccess(const std::string& data) override;
    void onNativeAdEvent(const std::string& data) override;
    void onRewardedOpened(const std::string& data) override;
    void onInterstitialOpened(const std::string& data) override;
    void onInterstitialClosed(const std::string& data) override;
    void onBannerOpened(const std::string& data) override;
    void onBannerClosed(const std::string& data) override;
    void onAdShowRequested(const std::string& data) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Describe(engine::TypeBuilder<KxAds>& type);

private:
    void Trace(std::string_view operation) const;
    Ads::iKxAds* provider() const;
    // The interstitial's opened and closed callbacks, replacing pending ones.
    void KeepInterstitialCallbacks(ProviderAction opened, ProviderAction closed);
    // The gated interstitial requests: `show` when the gate passes, else the closing step now;
    // each with its log line, when it has one.
    void RequestGated(void (Ads::iKxAds::*show)(), std::string_view passedLine, std::string_view skippedLine);
    // The closing step of an interstitial.
    void CloseInterstitial();
    void ForceLoad(bool& locked, float seconds, std::string_view lockedLine, void (Ads::iKxAds::*load)());
    engine::Routine Unlock(bool& locked, float seconds);
    engine::Routine RewardedResult(RewardResultAction closed);

    // Editor settings.
    bool m_debug = false;
    bool m_autoHandleAppEvents = false;
    float m_forceLoadRewardedTimeThreshold = kDefaultForceLoadSeconds;
    float m_forceLoadInterstitialTimeThreshold = kDefaultForceLoadSeconds;

    AdsRemoteController adsRemoteController;
    std::unique_ptr<Ads::iKxAds> platformDependentCode;
    bool m_forceLoadRewardedLocked = false;
    bool m_forceLoadInterstitialLocked = false;
    bool m_rewardedAdReturnedCallback = false;
    bool m_rewardedAdShouldReward = false;
    float m_adFrecuency = 1.0f;
    double m_rewardAmount = 0.0;
    bool m_rewardedCompleted = false;
    Ads::AdProviders m_lastProvider = Ads::AdProviders::adcolony;

    Action m_bannerClosedCallback;
    Action m_bannerOpenedCallback;
    BoolAction m_loadNativeAdCallback;
    BoolAction m_showNativeAdCallback;
    Action m_closeNativeAdCallback;
    ProviderAction m_interstitialOpenedCallback;
    ProviderAction m_interstitialClosedCallback;
    Action m_interstitialClosedCallbackOld;
    ProviderAction m_rewardedOpenedCallback;
    AmountAction m_rewardedSuccessCallback;
    ProviderAction m_rewardedClosedCallback;
    BoolAction m_rewardedClosedCallbackOld;
    CallbackEvent<Ads::AdPlacementId> m_adShowRequested;

    InterstitialSchedule m_schedule;
    std::optional<engine::ServiceRegistry::Scope<ZK::Store::IAdsSwitch>> m_adsSwitch;
};

}  // namespace KxLib
