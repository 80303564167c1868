/*
 * Forwards the game's ad requests to one provider and keeps the callbacks that will answer them.
 * Awake claims the world's slot and creates the provider; Initialize then reads the remote
 * switches, starts the provider and sets the schedule. A request stores its callbacks first and
 * asks the provider second. Gated interstitials pass through RequestGated, which either shows the
 * ad or runs the closing step on the spot, and only the counting forms consult the schedule before
 * that. Forwarded calls that find no provider log an error and fall back to doing nothing, false,
 * 0 or the caller's own value.
 */
#include "services/ads/kx_ads.h"

#include <charconv>
#include <utility>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "platform/native/internet_reachability.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/native_class.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/ads/kx_ads1_android.h"
#include "services/ads/kx_ads_texts.h"
#include "services/consent/privacy_manager.h"
#include "services/log/log_manager.h"

namespace KxLib {

using Ads::AdPlacementId;
using Ads::AdProviders;
using Ads::iKxAds;
using Service = engine::SceneService<KxAds>;

namespace {

// std::to_chars writes the shortest text that reads back as the same float, such as 0.25, whatever
// the locale. It adds no terminating zero, so the string is cut at result.ptr.
std::string FloatText(const float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

platform::NativeClass NativeAdClass() { return platform::NativeClass(std::string(KxAdsNativeTexts::kClassName)); }

}  // namespace

// The method names registered here are the ones the native reports are delivered by, so renaming a
// handler must leave its string as the native side sends it.
void KxAds::Describe(engine::TypeBuilder<KxAds>& type) {
    type.Field("m_debug", &KxAds::m_debug)
        .Field("m_autoHandleAppEvents", &KxAds::m_autoHandleAppEvents)
        .Field("m_forceLoadRewardedTimeThreshold", &KxAds::m_forceLoadRewardedTimeThreshold)
        .Field("m_forceLoadInterstitialTimeThreshold", &KxAds::m_forceLoadInterstitialTimeThreshold)
        .Method("onAdLoadClosedResult", &KxAds::onAdLoadClosedResult)
        .Method("onAdWinClosedResult", &KxAds::onAdWinClosedResult)
        .Method("onAdLoseClosedResult", &KxAds::onAdLoseClosedResult)
        .Method("onAdExitClosedResult", &KxAds::onAdExitClosedResult)
        .Method("onAdRewardedClosedResult", &KxAds::onAdRewardedClosedResult)
        .Method("onAdRewardedSuccess", &KxAds::onAdRewardedSuccess)
        .Method("onNativeAdEvent", &KxAds::onNativeAdEvent)
        .Method("onRewardedOpened", &KxAds::onRewardedOpened)
        .Method("onInterstitialOpened", &KxAds::onInterstitialOpened)
        .Method("onInterstitialClosed", &KxAds::onInterstitialClosed)
        .Method("onBannerOpened", &KxAds::onBannerOpened)
        .Method("onBannerClosed", &KxAds::onBannerClosed)
        .Method("onAdShowRequested", &KxAds::onAdShowRequested);
}

KxAds* KxAds::instance() { return Service::Find(); }

// ---- Lifecycle ------------------------------------------------------------------------------

void KxAds::Awake() {
    if (const LogManager* log = LogManager::Instance()) {
        log->LogMessage(KxAdsTexts::kLogClass, KxAdsTexts::kAwake, logType::debug);
    }
    Trace(KxAdsTexts::kAwake);
    // First wins: a later front-end removes itself.
    if (!Service::Claim(*this)) {
        // Returning here means a losing front-end never installs itself as the ad switch and never
        // creates a provider, so its OnDestroy has neither to undo.
        gameObject().world().Destroy(&gameObject());
        return;
    }
    gameObject().world().DontDestroyOnLoad(gameObject());
    // The optional holds the installation's scope, which OnDestroy resets so that the world does
    // not keep a switch pointing at a destroyed component.
    m_adsSwitch.emplace(gameObject().world().services().Install<ZK::Store::IAdsSwitch>(*this));
    // The provider exists from here on but is not started until Initialize.
    // SetPlatformDependentCode can replace it in between.
    platformDependentCode = std::make_unique<KxAds1Android>(std::string(KxAdsNativeTexts::kReceiverObject),
                                                           std::string(KxAdsNativeTexts::kClassName));
}

void KxAds::Update() { m_schedule.Advance(engine::Time::deltaTime()); }

void KxAds::OnDestroy() {
    Service::Unregister(*this);
    m_adsSwitch.reset();
    // The setting is tested first, so with event handling off a missing provider logs no error.
    // The same order is used for pause and quit.
    if (m_autoHandleAppEvents && provider()) provider()->OnDestroy();
}

void KxAds::OnApplicationPause(const bool paused) {
    if (m_autoHandleAppEvents && provider()) provider()->OnPause(paused);
}

void KxAds::OnApplicationQuit() {
    if (m_autoHandleAppEvents && provider()) provider()->OnQuit();
}

// Takes ownership and destroys the previous provider, so pointers obtained earlier from
// PlatformDependentCode() dangle. The new provider is not initialized here: set it before
// Initialize, which starts whichever one is held at that time.
void KxAds::SetPlatformDependentCode(std::unique_ptr<iKxAds> code) {
    if (!code) {
        engine::Log::Error("KxAds - PlatformDependentCode: a null provider is refused");
        return;
    }
    platformDependentCode = std::move(code);
}

// May return null, after logging the error, so callers test the result before using it. Each call
// without a provider logs again.
iKxAds* KxAds::provider() const {
    if (!platformDependentCode) engine::Log::Error("KxAds - no provider: the call is dropped");
    return platformDependentCode.get();
}

void KxAds::Trace(const std::string_view operation) const {
    if (!m_debug) return;
    std::string line(KxAdsTexts::kTracePrefix);
    line.append(operation);
    engine::Log::Info(line);
}

void KxAds::Initialize() {
    Trace("Initialize");
    // The switches are read before the provider starts; unusable text leaves them at their
    // defaults.
    adsRemoteController = AdsRemoteController::FromJson(
        platform::RemoteConfigReads::GetValueString(KxAdsTexts::kRemoteController));
    iKxAds* const code = provider();
    if (code) code->Initialize(PrivacyManager::IsCCPAAcceptedOrUnknown());
    // OnStart comes after the provider's own Initialize, and only when this component handles the
    // app events.
    if (code && m_autoHandleAppEvents) code->OnStart();
    // Done even without a provider. Until this runs the period and the time limit are 0, so the
    // schedule finds no interstitial due. Counts and timer are not cleared.
    m_schedule.Configure(platform::RemoteConfigReads::GetIntProperty(KxAdsTexts::kRepeatWin),
                         platform::RemoteConfigReads::GetIntProperty(KxAdsTexts::kRepeatDie),
                         platform::RemoteConfigReads::GetIntProperty(KxAdsTexts::kRepeatByTime));
    std::string line(KxAdsTexts::kRemoteConfigValue);
    line.append(std::to_string(m_schedule.repeatByTime()));
    engine::Log::Info(line);
}

// ---- Interstitials --------------------------------------------------------------------------

void KxAds::KeepInterstitialCallbacks(ProviderAction opened, ProviderAction closed) {
    // Pending callbacks are dropped without being run. Requests call this before they reach the
    // provider, so a report that arrives during the call already finds its callbacks.
    m_interstitialOpenedCallback = std::move(opened);
    m_interstitialClosedCallback = std::move(closed);
}

// The member pointer selects which provider call to make once the gate passes. When it does not,
// the closing step runs before this method returns, so the caller's `closed` can fire inside its
// own request and the game flow goes on without an ad.
void KxAds::RequestGated(void (iKxAds::*show)(), const std::string_view passedLine,
                         const std::string_view skippedLine) {
    if (ShouldAdBeShownByFrecuency()) {
        if (!passedLine.empty()) engine::Log::Info(passedLine);
        // The gate passes only with a provider.
        (provider()->*show)();
        return;
    }
    if (!skippedLine.empty()) engine::Log::Info(skippedLine);
    CloseInterstitial();
}

// Two tests must pass: the schedule, then the frequency gate. With a win value of 2 and a loss
// value of 1 the period is 3: the first win makes a total of 1 and closes at once, the third makes
// 3 and goes on to the gate.
void KxAds::OnWin(Action closed) {
    Trace("OnWin");
    m_schedule.CountWin();
    // Stored before the tests because CloseInterstitial takes the callback from this field, also
    // on the paths that show no ad.
    m_interstitialClosedCallbackOld = std::move(closed);
    if (!WillShowInterstitial()) {
        CloseInterstitial();
        return;
    }
    RequestGated(&iKxAds::OnWin, KxAdsTexts::kCallsOnLose, KxAdsTexts::kOnWinSkipped);
}

// A loss is counted here and once more as a win inside OnWin, which gives it its weight of 2. With
// period 3, one win and one loss already make an ad due. The provider receives OnWin, not OnLose.
void KxAds::OnLose(Action closed) {
    Trace("OnLose");
    m_schedule.CountDie();
    OnWin(std::move(closed));
}

void KxAds::OnWin(ProviderAction closed) { OnWin(nullptr, std::move(closed)); }

// Leaves the counters and the schedule alone, so calls through this form do not bring the next
// scheduled ad closer.
void KxAds::OnWin(ProviderAction opened, ProviderAction closed) {
    Trace("OnWin");
    KeepInterstitialCallbacks(std::move(opened), std::move(closed));
    RequestGated(&iKxAds::OnWin, {}, {});
}

void KxAds::OnLose(ProviderAction closed) { OnWin(nullptr, std::move(closed)); }
void KxAds::OnLose(ProviderAction opened, ProviderAction closed) { OnWin(std::move(opened), std::move(closed)); }

// Uses the plain closing slot and leaves the provider-style callbacks as they are; if some are
// still pending, the next closing step runs both kinds.
void KxAds::OnLoaded(Action callback) {
    Trace("OnLoaded");
    m_interstitialClosedCallbackOld = std::move(callback);
    RequestGated(&iKxAds::OnLoaded, {}, {});
}

void KxAds::OnLoaded(ProviderAction opened, ProviderAction closed) {
    Trace("OnLoaded");
    KeepInterstitialCallbacks(std::move(opened), std::move(closed));
    RequestGated(&iKxAds::OnLoaded, {}, {});
}

void KxAds::OnApplicationExit(Action closed) {
    Trace("OnApplicationExit");
    m_interstitialClosedCallbackOld = std::move(closed);
    RequestGated(&iKxAds::OnApplicationExit, {}, {});
}

void KxAds::OnApplicationExit(ProviderAction closed) { OnApplicationExit(nullptr, std::move(closed)); }

void KxAds::OnApplicationExit(ProviderAction opened, ProviderAction closed) {
    Trace("OnApplicationExit");
    KeepInterstitialCallbacks(std::move(opened), std::move(closed));
    RequestGated(&iKxAds::OnApplicationExit, {}, KxAdsTexts::kOnExitSkipped);
}

// Skips the frequency gate: the request goes straight to the provider, as in the two Show methods
// below.
void KxAds::OnMoreGames(ProviderAction opened, ProviderAction closed) {
    Trace("OnMoreGames");
    KeepInterstitialCallbacks(std::move(opened), std::move(closed));
    if (iKxAds* const code = provider()) code->OnMoreGames();
}

void KxAds::ShowInterstitial(ProviderAction opened, ProviderAction closed) {
    Trace("ShowInterstitial");
    KeepInterstitialCallbacks(std::move(opened), std::move(closed));
    if (iKxAds* const code = provider()) code->ShowInterstitial();
}

// Passing null callbacks also clears those of an interstitial request still pending.
void KxAds::ShowSpecificNetworkInterstitial(const AdProviders network) {
    ShowSpecificNetworkInterstitial(network, nullptr, nullptr);
}

void KxAds::ShowSpecificNetworkInterstitial(const AdProviders network, ProviderAction opened, ProviderAction closed) {
    Trace("ShowSpecificNetworkInterstitial");
    KeepInterstitialCallbacks(std::move(opened), std::move(closed));
    if (iKxAds* const code = provider()) code->ShowSpecificNetworkInterstitial(network);
}

bool KxAds::IsInterstitialAvailableToShow() {
    Trace("IsInterstitialAvailableToShow");
    iKxAds* const code = provider();
    return code && code->IsInterstitialAvailableToShow();
}

bool KxAds::IsInterstitialAvailableToShow(const AdPlacementId placement) {
    Trace("IsInterstitialAvailableToShow");
    iKxAds* const code = provider();
    return code && code->IsInterstitialAvailableToShow(placement);
}

// Not a pure query: when the time test is the one that passes, the timer restarts, so asking twice
// in a row can answer true and then false. The timer stays reset even if the frequency gate then
// stops the ad.
bool KxAds::WillShowInterstitial() {
    Trace("WillShowInterstitial");
    return m_schedule.WillShowInterstitial();
}

bool KxAds::ShouldAdBeShownByFrecuency() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (m_debug) engine::Log::Info(engine::FormatText(KxAdsTexts::kFrequencyTrace, {FloatText(r), FloatText(m_adFrecuency)}));
    iKxAds* const code = provider();
    return code && code->IsAdsEnabled() && r <= m_adFrecuency;
}

// The value is not clamped: above 1 it acts like 1, and below 0 it blocks each gated request.
void KxAds::SetAdFrecuency(const float frequency) {
    Trace("SetAdFrecuency");
    m_adFrecuency = frequency;
}

void KxAds::RestartTimer() {
    Trace("RestartTimer");
    m_schedule.RestartTimer();
}

void KxAds::CloseInterstitial() {
    // Taken out before the calls, so a request made inside one keeps its own callbacks.
    const ProviderAction closed = std::exchange(m_interstitialClosedCallback, nullptr);
    const Action plain = std::exchange(m_interstitialClosedCallbackOld, nullptr);
    // The provider-style callback runs before the plain one. When the gate skipped the ad, the
    // network passed is the one kept from before, or the initial value, not one that served this
    // request.
    if (closed) closed(m_lastProvider);
    if (plain) plain();
}

// ---- Banner, native ads, loading, networks, consent -----------------------------------------

void KxAds::ShowBanner() {
    Trace("ShowBanner");
    if (adsRemoteController.Banner_enabled()) {
        if (iKxAds* const code = provider()) code->ShowBanner();
    }
}

// This form does not consult the remote switch; it goes to the provider whatever "banner_enabled"
// says.
void KxAds::ShowBanner(Action opened) {
    Trace("ShowBanner");
    m_bannerOpenedCallback = std::move(opened);
    if (iKxAds* const code = provider()) code->ShowBanner();
}

// The null callback also discards a pending banner-closed callback.
void KxAds::HideBanner() { HideBanner(nullptr); }

void KxAds::HideBanner(Action closed) {
    Trace("HideBanner");
    m_bannerClosedCallback = std::move(closed);
    if (iKxAds* const code = provider()) code->HideBanner();
}

bool KxAds::IsBannerShowing() {
    Trace("IsBannerShowing");
    iKxAds* const code = provider();
    return code && code->IsBannerShowing();
}

void KxAds::SetBannerPosition(const std::int32_t position) {
    Trace("SetBannerPosition");
    if (iKxAds* const code = provider()) code->SetBannerPosition(position);
}

std::int32_t KxAds::GetBannerPosition() {
    Trace("GetBannerPosition");
    iKxAds* const code = provider();
    // 0 stands for a missing provider too, so the result alone does not tell it from a position of
    // 0.
    return code ? code->GetBannerPosition() : 0;
}

void KxAds::OnEnterIngame() {
    Trace("OnEnterIngame");
    if (iKxAds* const code = provider()) code->OnEnterIngame();
}

void KxAds::OnExitIngame() {
    Trace("OnExitIngame");
    if (iKxAds* const code = provider()) code->OnExitIngame();
}

void KxAds::LoadNativeAd(const engine::Vector2 size, BoolAction callback) {
    Trace("LoadNativeAd");
    m_loadNativeAdCallback = std::move(callback);
    if (iKxAds* const code = provider()) code->LoadNativeAd(size);
}

void KxAds::ShowNativeAd(const engine::Vector2 position, BoolAction opened, Action closed) {
    Trace("ShowNativeAd");
    m_showNativeAdCallback = std::move(opened);
    m_closeNativeAdCallback = std::move(closed);
    if (iKxAds* const code = provider()) code->ShowNativeAd(position);
}

// Replaces the `closed` callback given to ShowNativeAd, which is then not run; a null `callback`
// just drops it.
void KxAds::HideNativeAd(Action callback) {
    Trace("HideNativeAd");
    m_closeNativeAdCallback = std::move(callback);
    if (iKxAds* const code = provider()) code->HideNativeAd();
}

void KxAds::LoadAdFromPriorities(const AdPlacementId placement) {
    Trace("LoadAdFromPriorities");
    if (iKxAds* const code = provider()) code->LoadAdFromPriorities(placement);
}

// Rewarded and interstitial loads have separate locks and times, so forcing one never blocks the
// other.
void KxAds::ForceLoadAllRewarded() {
    Trace("ForceLoadAllRewarded");
    ForceLoad(m_forceLoadRewardedLocked, m_forceLoadRewardedTimeThreshold, KxAdsTexts::kRewardedLocked,
              &iKxAds::ForceLoadAllRewarded);
}

void KxAds::ForceLoadAllInterstitial() {
    Trace("ForceLoadAllInterstitial");
    ForceLoad(m_forceLoadInterstitialLocked, m_forceLoadInterstitialTimeThreshold, KxAdsTexts::kInterstitialLocked,
              &iKxAds::ForceLoadAllInterstitial);
}

// With the default 60 seconds, a call at 0 s loads, one at 30 s only logs, and one after the lock
// has been released loads again. A refused call does not extend the lock.
void KxAds::ForceLoad(bool& locked, const float seconds, const std::string_view lockedLine,
                      void (iKxAds::*load)()) {
    if (locked) {
        engine::Log::Info(lockedLine);
        return;
    }
    // Locked before the load starts, so a repeated request made from inside the provider's call is
    // refused. The lock is taken even when there is no provider.
    locked = true;
    StartCoroutine(Unlock(locked, seconds));
    if (iKxAds* const code = provider()) (code->*load)();
}

// The coroutine keeps the reference across its wait, so `locked` must be a member of this
// component, as both callers pass, and never a local variable.
engine::Routine KxAds::Unlock(bool& locked, const float seconds) {
    co_await engine::WaitForSeconds(seconds);
    locked = false;
}

bool KxAds::IsAdProviderAvailable(const AdProviders network) {
    Trace("IsAdProviderAvailable");
    iKxAds* const code = provider();
    return code && code->IsAdProviderAvailable(network);
}

bool KxAds::isAdProviderInterstitialFill(const AdProviders network) {
    Trace("isAdProviderInterstitialFill");
    iKxAds* const code = provider();
    return code && code->isAdProviderInterstitialFill(network);
}

bool KxAds::isAdProviderRewardedFill(const AdProviders network) {
    Trace("isAdProviderRewardedFill");
    iKxAds* const code = provider();
    return code && code->isAdProviderRewardedFill(network);
}

bool KxAds::isAdProviderBannerFill(const AdProviders network) {
    Trace("isAdProviderBannerFill");
    iKxAds* const code = provider();
    return code && code->isAdProviderBannerFill(network);
}

void KxAds::ShowHeyzapMediationTestSuite() {
    Trace("ShowHeyzapMediationTestSuite");
    if (iKxAds* const code = provider()) code->ShowHeyzapMediationTestSuite();
}

// Also the entry point for the inventory, through IAdsSwitch. The state lives in the provider, so
// replacing the provider does not carry it over.
void KxAds::SetAdsEnabled(const bool enabled) {
    Trace("SetAdsEnabled");
    if (iKxAds* const code = provider()) code->SetAdsEnabled(enabled);
}

bool KxAds::IsAdsEnabled() {
    Trace("IsAdsEnabled");
    iKxAds* const code = provider();
    return code && code->IsAdsEnabled();
}

std::string KxAds::GetCountry(const std::string_view country) {
    Trace("GetCountry");
    iKxAds* const code = provider();
    // Without a provider the caller's fallback is copied into the returned string, so the result
    // does not depend on the lifetime of the view.
    return code ? code->GetCountry(country) : std::string(country);
}

void KxAds::ResetConsent() {
    if (iKxAds* const code = provider()) code->ResetConsent();
}

bool KxAds::IsConsentAccepted() {
    iKxAds* const code = provider();
    return code && code->IsConsentAccepted();
}

void KxAds::UpdateConsentInformation() {
    if (iKxAds* const code = provider()) code->UpdateConsentInformation();
}

// Static and independent of the provider, so this works before Awake and without a front-end in
// the world.
void KxAds::RevokeConsent() { NativeAdClass().CallStatic(KxAdsNativeTexts::kRevokeConsent); }
void KxAds::restartApp() { NativeAdClass().CallStatic(KxAdsNativeTexts::kRestartApp); }

bool KxAds::LastInterstitialWasShowedSuccesfully() {
    return NativeAdClass().CallStaticBool(KxAdsNativeTexts::kLastInterstitialWasShowedSuccesfully);
}

void KxAds::CloseApp() {
    Trace("CloseApp");
    engine::World& world = gameObject().world();
    // Posted rather than called directly, so the current frame's work finishes first. The lambda
    // captures the world and not `this`, so it still works if this component is destroyed before
    // the queue runs.
    world.mainThreadQueue().Post([&world] { world.Quit(); });
}

}  // namespace KxLib
