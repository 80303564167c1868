/*
 * Plays the ad layer offline: a call is matched by method name, changes a small set of flags and
 * is answered by a direct result, by messages to the game, or by both. Answer tries three handlers
 * in turn, first ad actions, then banner and native ads, then queries, and the first that knows
 * the name ends the search. The handlers share the fill settings and the ads-on, in-game and
 * consent flags, so an earlier action shapes later answers. Opening messages are sent before
 * closing ones, and the game can rely on that order.
 */
#include "platform/native/local_native_ad_layer.h"

#include "engine/core/world.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/native_message.h"

namespace platform {

namespace T = KxAdsNativeTexts;

namespace {

// Argument `index` of the call when it has that type, else `fallback`.
template <class V>
V Argument(const NativeCall& call, const std::size_t index, V fallback) {
    // A missing argument is no error; callers pass the current value as fallback, so a short call
    // changes nothing.
    if (index >= call.arguments.size()) return fallback;
    // The type must match exactly, with no conversion: an int64_t 5 read as int32_t gives the
    // fallback, not 5.
    const V* const typed = std::get_if<V>(&call.arguments[index]);
    return typed ? *typed : fallback;
}

// Returning a view is fine here because both texts are literals that outlive every caller.
std::string_view TruthText(const bool value) { return value ? T::kTrue : T::kFalse; }

// KeyValue("network", "0") gives "network=0"; nothing is escaped, so a value containing "=" would
// go in unchanged.
std::string KeyValue(const std::string_view key, const std::string_view value) {
    std::string text;
    text.append(key).append("=").append(value);
    return text;
}

}  // namespace

// Looks up the current world at each send, so the message goes to the world that is current then,
// not to one remembered from earlier.
void LocalNativeAdLayer::Send(const std::string_view method, std::string text) const {
    SendNativeMessage(engine::World::Current(), std::string(T::kReceiverObject), std::string(method), std::move(text));
}

void LocalNativeAdLayer::RequestAdShow(const std::int32_t placement) const {
    Send(T::kOnAdShowRequested, KeyValue(T::kPlacementKey, std::to_string(placement)));
}

std::string LocalNativeAdLayer::NetworkText() const { return KeyValue(T::kNetworkKey, std::to_string(m_network)); }

// With ads on and fill, the game gets the opening message and then closedMessage; with ads off it
// gets closedMessage alone.
void LocalNativeAdLayer::ShowInterstitial(const std::string_view closedMessage) {
    // Stored on every request, so a request that shows nothing also clears the result of an
    // earlier success.
    m_lastInterstitialShown = m_adsEnabled && m_fill.interstitial;
    if (m_lastInterstitialShown) Send(T::kOnInterstitialOpened, NetworkText());
    Send(closedMessage, {});
}

void LocalNativeAdLayer::ShowRewarded() const {
    // Without fill the request still ends with a closing "false", and no opening or reward message
    // is sent.
    if (!m_fill.rewarded) {
        Send(T::kOnAdRewardedClosedResult, std::string(T::kFalse));
        return;
    }
    Send(T::kOnRewardedOpened, NetworkText());
    // Tests whether an amount is set, not its value: an amount of 0 still sends "0". The reward
    // also does not depend on `completed`.
    if (m_rewarded.rewardAmount) Send(T::kOnAdRewardedSuccess, std::to_string(*m_rewarded.rewardAmount));
    Send(T::kOnAdRewardedClosedResult, std::string(TruthText(m_rewarded.completed)));
}

// Sends the closing message even if no banner was showing; a caller that wants it only for a real
// change must check first.
void LocalNativeAdLayer::HideBanner() {
    m_bannerShowing = false;
    Send(T::kOnBannerClosed, {});
}

// Clearing the result first lets actions without an answer leave it empty, whatever the caller
// passed in.
bool LocalNativeAdLayer::Answer(const NativeCall& call, NativeResult& result) {
    result = {};
    return AnswerAds(call) || AnswerBannerAndNative(call, result) || AnswerQueries(call, result);
}

bool LocalNativeAdLayer::AnswerAds(const NativeCall& call) {
    const std::string_view method = call.method;
    if (method == T::kOnWin) {
        ShowInterstitial(T::kOnAdWinClosedResult);
    } else if (method == T::kOnDie) {
        ShowInterstitial(T::kOnAdLoseClosedResult);
    } else if (method == T::kOnLoaded) {
        ShowInterstitial(T::kOnAdLoadClosedResult);
    } else if (method == T::kOnApplicationExit) {
        ShowInterstitial(T::kOnAdExitClosedResult);
    } else if (method == T::kShowInterstitial || method == T::kOnMoreGames || method == T::kShowInterstitialByNetworkId) {
        ShowInterstitial(T::kOnInterstitialClosed);
    } else if (method == T::kShowRewardedAd || method == T::kShowRewardedAdByNetworkId) {
        ShowRewarded();
    } else if (method == T::kInitialize) {
        // Repeating the call leaves the flag set but sends the completion signal again.
        m_initialized = true;
        SendNativeSignal(engine::World::Current(), std::string(T::kRemoteConfigObject),
                         std::string(T::kOnAdsServerRequestCompleted));
    } else if (method == T::kResetConsent || method == T::kRevokeConsent) {
        m_consentAccepted = false;
        // Zero switches off the query-count rule; otherwise the next consent question could reach
        // the count and grant consent again.
        m_consentFromQuery = 0;
    } else if (method == T::kSetAdsEnabled) {
        m_adsEnabled = Argument(call, 0, m_adsEnabled);
    } else if (method == T::kEnterInGame) {
        // No banner during play.
        m_inGame = true;
        // The check keeps the game from receiving onBannerClosed when play starts without a
        // banner.
        if (m_bannerShowing) HideBanner();
    } else if (method == T::kExitInGame) {
        // Leaving play only lifts the block; the banner stays hidden until the next showBanner.
        m_inGame = false;
    } else if (method == T::kSetAdReward) {
        m_adReward = Argument(call, 0, m_adReward);
    } else if (method == T::kUpdateConsentInformation || method == T::kLoadAdFromPriorities ||
               method == T::kLoadAllRewardedAds || method == T::kLoadAllInterstitialAds ||
               method == T::kShowHeyzapMediationTestSuite || method == T::kRestartApp) {
        // Accepted; nothing to model offline.
    } else {
        // Tells Answer to try the next handler; no state has changed by this point.
        return false;
    }
    return true;
}

bool LocalNativeAdLayer::AnswerBannerAndNative(const NativeCall& call, NativeResult& result) {
    const std::string_view method = call.method;
    if (method == T::kShowBanner) {
        // A banner that already shows is not opened twice, so repeated calls send one
        // onBannerOpened until it is hidden.
        if (m_adsEnabled && m_fill.banner && !m_inGame && !m_bannerShowing) {
            m_bannerShowing = true;
            Send(T::kOnBannerOpened, {});
        }
    } else if (method == T::kHideBanner) {
        // Answered also when no banner shows: a caller may wait for it.
        HideBanner();
    } else if (method == T::kLoadNativeAd) {
        // Each load replaces the earlier outcome, and a later showNativeAd reports it as
        // "opened=true" or "opened=false".
        m_nativeLoaded = m_adsEnabled && m_fill.native;
        Send(T::kOnNativeAdEvent, KeyValue(T::kLoadedKey, TruthText(m_nativeLoaded)));
    } else if (method == T::kShowNativeAd) {
        Send(T::kOnNativeAdEvent, KeyValue(T::kOpenedKey, TruthText(m_nativeLoaded)));
    } else if (method == T::kHideNativeAd) {
        Send(T::kOnNativeAdEvent, KeyValue(T::kClosedKey, T::kTrue));
    } else if (method == T::kSetBannerPosition) {
        m_bannerPosition = Argument(call, 0, m_bannerPosition);
    } else if (method == T::kGetBannerPosition) {
        result = m_bannerPosition;
    } else if (method == T::kIsBannerShowing) {
        result = m_bannerShowing;
    } else if (method == T::kIsInGameBannerEnabled) {
        result = false;
    } else {
        return false;
    }
    return true;
}

bool LocalNativeAdLayer::AnswerQueries(const NativeCall& call, NativeResult& result) {
    const std::string_view method = call.method;
    if (method == T::kIsConsentAccepted) {
        ++m_consentQueries;
        // The count already includes this question: with a start of 3, questions 1 and 2 answer
        // false and question 3 answers true. Consent then stays on until it is reset. A start of 0
        // disables the rule.
        if (m_consentFromQuery > 0 && m_consentQueries >= m_consentFromQuery) m_consentAccepted = true;
        result = m_consentAccepted;
    } else if (method == T::kIsInterstitialAvailableToShow || method == T::kIsInterstitialAvailableToShowLower) {
        result = m_adsEnabled && m_fill.interstitial;
    } else if (method == T::kIsRewardedAdAvailableToShow || method == T::kIsAdRewardAvailable ||
               method == T::kIsDoubleCoinsAvailable || method == T::kIsAdProviderRewardedFill) {
        result = m_fill.rewarded;
    } else if (method == T::kLastInterstitialWasShowedSuccesfully) {
        result = m_lastInterstitialShown;
    } else if (method == T::kIsAdProviderInitialized) {
        result = true;
    } else if (method == T::kIsAdProviderInterstitialFill) {
        result = m_fill.interstitial;
    } else if (method == T::kIsAdProviderBannerFill) {
        result = m_fill.banner;
    } else if (method == T::kGetCountry) {
        // A set country wins over the caller's default; with neither, the answer is an empty
        // string.
        result = m_country.value_or(Argument(call, 0, std::string()));
    } else if (method == T::kGetAdReward) {
        result = m_adReward;
    } else if (method == T::kGetCrossPromotionAds) {
        result = m_crossPromotionAds;
    } else if (method == T::kGetApplicationLanguage) {
        // NativeResult holds std::string and no view, so the constant is copied.
        result = std::string(T::kLocalApplicationLanguage);
    } else if (method == T::kIsRateAvailable) {
        result = std::int32_t{0};
    } else {
        return false;
    }
    return true;
}

}  // namespace platform
