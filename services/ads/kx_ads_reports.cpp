// The rewarded flows and the native layer's reports of the ad front-end.
#include <cctype>
#include <cmath>
#include <optional>
#include <limits>
#include <utility>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/util/mavri_son.h"
#include "platform/native/internet_reachability.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/remote_config/remote_value.h"
#include "services/ads/kx_ads.h"
#include "services/ads/kx_ads_texts.h"

namespace KxLib {

namespace N = KxAdsNativeTexts;
using Ads::AdPlacementId;
using Ads::AdProviders;
using Ads::iKxAds;

namespace {

// Takes a one-shot callback out and calls it, so a call that asks again keeps its new one.
template <class F, class... A>
void CallOnce(F& callback, A&&... args) {
    // An empty callback is simply skipped, so the report methods need no check of their own.
    if (!callback) return;
    // The local copy keeps the callable alive while it runs. With the member already null, a
    // duplicate report finds nothing to call: a second onRewardedOpened without a new request only
    // updates m_lastProvider.
    const F taken = std::exchange(callback, nullptr);
    taken(std::forward<A>(args)...);
}

std::optional<bool> ParseTruth(std::string_view text) {
    // Any case, as the layer may write "True".
    const auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        // Equal lengths keep b[i] in range below, and also mean that text with surrounding spaces
        // does not match.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Only a is lowered, so b must already be lower case. The cast is needed because
            // std::tolower is undefined for negative char values.
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase(text, N::kTrue)) return true;
    if (equalsIgnoringCase(text, N::kFalse)) return false;
    // None is kept apart from false so that ReadTruth can warn about text that is neither.
    return std::nullopt;
}

void WarnUnreadable(std::string_view report, std::string_view value, std::string_view key, std::string_view used) {
    engine::Log::Warning(engine::FormatText(KxAdsTexts::kBadReportValue, {report, value, key, used}));
}

// The truth value under `key`, false (warned) when it is not one; none when the key is missing.
std::optional<bool> ReadTruth(std::string_view report, const MavriSON::Dictionary& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (const std::optional<bool> truth = ParseTruth(found->second)) return truth;
    // Answering false instead of none lets onNativeAdEvent still run the waiting callback, with a
    // failure, rather than leave it pending.
    WarnUnreadable(report, found->second, key, N::kFalse);
    return false;
}

// The whole number under `key` of a report, `fallback` when missing or unreadable (warned).
std::int32_t ReadWhole(const std::string_view report, const std::string& data, const std::string_view key,
                       const std::int32_t fallback) {
    const MavriSON::Dictionary values = MavriSON::Parse(data);
    const auto found = values.find(key);
    // A missing key is an ordinary case and gives the fallback without a warning.
    if (found == values.end()) return fallback;
    const std::optional<std::int64_t> number = platform::ParseRemoteInteger(found->second);
    // The number is parsed as 64 bits and checked before narrowing. Without the check 4294967296
    // would be cut to 0 and pass for a real id.
    if (number && *number >= std::numeric_limits<std::int32_t>::min() &&
        *number <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(*number);
    }
    WarnUnreadable(report, found->second, key, std::to_string(fallback));
    return fallback;
}

}  // namespace

// ---- Rewarded videos ------------------------------------------------------------------------

bool KxAds::IsConnectionAvailable() const { return platform::InternetReachability::Current().reachable(); }

bool KxAds::IsRewardedAdAvailableToShow() {
    Trace("IsRewardedAdAvailableToShow");
    // Offline the answer is false without asking the provider, even if it has a video ready.
    if (!IsConnectionAvailable()) return false;
    iKxAds* const code = provider();
    return code && code->IsRewardedAdAvailableToShow();
}

void KxAds::ShowRewardedAd(BoolAction callback) {
    Trace("ShowRewardedAd");
    // An empty callback leaves an earlier one waiting. The stored one is answered once, by
    // whichever comes first: onAdRewardedSuccess with true, or onAdRewardedClosedResult with its
    // completed value.
    if (callback) m_rewardedClosedCallbackOld = std::move(callback);
    if (iKxAds* const code = provider()) code->ShowRewardedAd();
}

void KxAds::ShowRewardedAd(ProviderAction closed, AmountAction rewarded) {
    ShowRewardedAd(nullptr, std::move(closed), std::move(rewarded));
}

void KxAds::ShowRewardedAd(ProviderAction opened, ProviderAction closed, AmountAction rewarded) {
    Trace("ShowRewardedAd");
    // Flags and callbacks are set before the provider is asked, because a provider may report
    // inside the call, as KxAdsEditor does with its opening. Setting them afterwards would miss
    // that report or wipe out its result. Callbacks left from an earlier request are replaced,
    // even by empty ones.
    m_rewardedAdReturnedCallback = false;
    m_rewardedAdShouldReward = false;
    m_rewardedOpenedCallback = std::move(opened);
    m_rewardedClosedCallback = std::move(closed);
    m_rewardedSuccessCallback = std::move(rewarded);
    if (iKxAds* const code = provider()) code->ShowRewardedAd();
}

// The type of the second argument selects the RewardResultAction overload, not the one taking an
// AmountAction.
void KxAds::ShowRewardedAd(RewardResultAction closed) { ShowRewardedAd(nullptr, std::move(closed)); }

void KxAds::ShowRewardedAd(ProviderAction opened, RewardResultAction closed) {
    Trace("ShowRewardedAd");
    m_rewardedAdReturnedCallback = false;
    m_rewardedAdShouldReward = false;
    m_rewardedOpenedCallback = std::move(opened);
    if (iKxAds* const code = provider()) code->ShowRewardedAd();
    // The result is awaited by polling the flags rather than through a stored close callback. If
    // the close was already reported inside the call above, the routine finds its flag set and
    // skips the first wait.
    StartCoroutine(RewardedResult(std::move(closed)));
}

// Waits for the close, then for the reward up to a deadline. A reward alone does not end the first
// wait, since onAdRewardedSuccess leaves m_rewardedAdReturnedCallback unset. A close that reports
// completion sets both flags, so the second wait is skipped; a reward two frames after the close
// ends it early.
engine::Routine KxAds::RewardedResult(RewardResultAction closed) {
    while (!m_rewardedAdReturnedCallback) co_await engine::WaitForNextFrame();
    // The reward report may trail the close report a little.
    const double deadline = engine::Time::state().time + kRewardGraceSeconds;
    while (!m_rewardedAdShouldReward && engine::Time::state().time < deadline) co_await engine::WaitForNextFrame();
    // A false first argument means the grace time ran out with no reward reported.
    if (closed) closed(m_rewardedAdShouldReward, m_rewardAmount, m_lastProvider);
}

void KxAds::ShowSpecificNetworkRewardedAd(const AdProviders network, ProviderAction opened, ProviderAction closed) {
    Trace("ShowSpecificNetworkRewardedAd");
    m_rewardedOpenedCallback = std::move(opened);
    m_rewardedClosedCallback = std::move(closed);
    // KxAdsEditor answers this request with a close inside the call, so both callbacks have to be
    // in place by now.
    if (iKxAds* const code = provider()) code->ShowSpecificNetworkRewardedAd(network);
}

bool KxAds::IsDoubleCoinsAvailable() {
    Trace("IsDoubleCoinsAvailable");
    iKxAds* const code = provider();
    return code && code->IsDoubleCoinsAvailable();
}

std::int32_t KxAds::IsRateAvailable() {
    Trace("IsRateAvailable");
    iKxAds* const code = provider();
    return code ? code->IsRateAvailable() : 0;
}

void KxAds::SetAdReward(const std::int32_t reward) {
    Trace("SetAdReward");
    if (iKxAds* const code = provider()) code->SetAdReward(reward);
}

std::int32_t KxAds::GetAdReward() {
    Trace("GetAdReward");
    iKxAds* const code = provider();
    // Without a provider the reward is 0, unlike the constant 1 that KxAdsEditor and KxAds2Android
    // answer.
    return code ? code->GetAdReward() : 0;
}

bool KxAds::IsAdRewardAvailable() {
    Trace("IsAdRewardAvailable");
    iKxAds* const code = provider();
    return code && code->IsAdRewardAvailable();
}

// ---- Reports --------------------------------------------------------------------------------

void KxAds::onAdLoadClosedResult(const std::string& data) { onInterstitialClosed(data); }
// The load, win, lose and exit closes all end in onInterstitialClosed, which ignores the data, so
// from there on they are not told apart.
void KxAds::onAdWinClosedResult(const std::string& data) { onInterstitialClosed(data); }
void KxAds::onAdLoseClosedResult(const std::string& data) { onInterstitialClosed(data); }
void KxAds::onAdExitClosedResult(const std::string& data) { onInterstitialClosed(data); }

void KxAds::onInterstitialClosed(const std::string& /*data*/) {
    Trace("onInterstitialClosed");
    CloseInterstitial();
}

void KxAds::onInterstitialOpened(const std::string& data) {
    Trace("onInterstitialOpened");
    m_lastProvider = static_cast<AdProviders>(
        ReadWhole(N::kOnInterstitialOpened, data, N::kNetworkKey, static_cast<std::int32_t>(AdProviders::none)));
    CallOnce(m_interstitialOpenedCallback, m_lastProvider);
}

void KxAds::onRewardedOpened(const std::string& data) {
    Trace("onRewardedOpened");
    // The network is kept beyond this report because the close carries none:
    // onAdRewardedClosedResult and RewardedResult pass on the value stored here.
    m_lastProvider = static_cast<AdProviders>(
        ReadWhole(N::kOnRewardedOpened, data, N::kNetworkKey, static_cast<std::int32_t>(AdProviders::none)));
    CallOnce(m_rewardedOpenedCallback, m_lastProvider);
}

void KxAds::onAdRewardedSuccess(const std::string& data) {
    Trace("onAdRewardedSuccess");
    // The data is the bare amount, not a set of keys. "25" gives 25.0, while unreadable, infinite
    // or NaN input gives 0.0 and still counts as a reward.
    const std::optional<double> amount = platform::ParseRemoteReal(data);
    m_rewardAmount = amount && std::isfinite(*amount) ? *amount : 0.0;
    m_rewardedAdShouldReward = true;
    CallOnce(m_rewardedSuccessCallback, m_rewardAmount);
    // Takes the older callback out with true, so the close that follows finds it empty and cannot
    // answer it a second time.
    CallOnce(m_rewardedClosedCallbackOld, true);
}

void KxAds::onAdRewardedClosedResult(const std::string& data) {
    Trace("onAdRewardedClosedResult");
    const bool completed = data == N::kTrue;
    m_rewardedCompleted = completed;
    // A reward already reported for this video stands: a close that follows it does not take
    // it back.
    m_rewardedAdShouldReward = m_rewardedAdShouldReward || completed;
    // Both flags are set before any callback runs. A close callback may call ShowRewardedAd again,
    // which resets them; setting them afterwards would mark the new video as already closed.
    m_rewardedAdReturnedCallback = true;
    CallOnce(m_rewardedClosedCallback, m_lastProvider);
    CallOnce(m_rewardedClosedCallbackOld, completed);
}

void KxAds::onBannerOpened(const std::string& /*data*/) {
    Trace("onBannerOpened");
    CallOnce(m_bannerOpenedCallback);
}

void KxAds::onBannerClosed(const std::string& /*data*/) {
    Trace("onBannerClosed");
    CallOnce(m_bannerClosedCallback);
}

void KxAds::onNativeAdEvent(const std::string& data) {
    Trace("onNativeAdEvent");
    const MavriSON::Dictionary values = MavriSON::Parse(data);
    // The condition tests whether the key is present, not its value: "loaded=false" still runs the
    // callback, with false. The three keys are checked one after another, so one event can carry
    // several.
    if (const std::optional<bool> loaded = ReadTruth(N::kOnNativeAdEvent, values, N::kLoadedKey)) {
        CallOnce(m_loadNativeAdCallback, *loaded);
    }
    if (const std::optional<bool> opened = ReadTruth(N::kOnNativeAdEvent, values, N::kOpenedKey)) {
        CallOnce(m_showNativeAdCallback, *opened);
    }
    // Presence alone counts here; the value is not read.
    if (values.contains(N::kClosedKey)) {
        // Drops a show callback still waiting, so a later opening report cannot run it. If this
        // same event also carried the opened key, the callback has already run above.
        m_showNativeAdCallback = nullptr;
        // The close callback stays kept; a copy runs, so it may replace itself.
        if (const Action close = m_closeNativeAdCallback) close();
    }
}

void KxAds::onAdShowRequested(const std::string& data) {
    Trace("onAdShowRequested");
    // With no listener the data is not parsed at all, so an unreadable placement gives no warning
    // either.
    if (m_adShowRequested.empty()) return;
    m_adShowRequested.Raise(static_cast<AdPlacementId>(
        ReadWhole(N::kOnAdShowRequested, data, N::kPlacementKey, static_cast<std::int32_t>(AdPlacementId::None))));
}

}  // namespace KxLib
