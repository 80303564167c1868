#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/native_bridge.h"

namespace platform {

// The offline stand-in of the app's native ad layer "com.kelvo.KxAds". It answers queries from
// its script and every ad request with the messages the real layer sends, to the scene object
// "KxAds" of the calling world, on the main thread at the start of the next frame. Every
// interstitial request gets its closing message also when no ad shows (ads off, no fill): the
// game waits for it. Ads off stop interstitials, banners and native ads; rewarded videos stay,
// since the player asks for them. Offline the ads-server request ends at once: "Initialize"
// is followed by its completion message to the object "KxRemoteConfig", and the promoted-games
// list is the layer's local one (the maker's two games unless set).
class LocalNativeAdLayer {
public:
    struct Fill {
        bool interstitial = true;
        bool rewarded = true;
        bool banner = true;
        bool native = true;
    };
    // How the next rewarded videos end: a reward report with the amount (none: no reward), then
    // the close report "true" (watched to the end) or "false".
    struct RewardedOutcome {
        std::optional<std::int32_t> rewardAmount = 1;
        bool completed = true;
    };

    void SetFill(const Fill& fill) { m_fill = fill; }
    void SetRewardedOutcome(const RewardedOutcome& outcome) { m_rewarded = outcome; }
    void SetConsentAccepted(bool accepted) { m_consentAccepted = accepted; }
    // Consent reported from the `query`-th question on (1: at once), as when the layer's own
    // consent dialog takes a while.
    void SetConsentAcceptedFromQuery(const int query) {
        m_consentAccepted = false;
        m_consentFromQuery = query;
        m_consentQueries = 0;
    }
    // The country code the layer knows; none answers the caller's default.
    void SetCountry(std::optional<std::string> country) { m_country = std::move(country); }
    // The promoted-games list the layer answers, in its '#'-separated form.
    void SetCrossPromotionAds(std::string list) { m_crossPromotionAds = std::move(list); }
    // The ad network (its number) that shows the ads.
    void SetNetwork(std::int32_t network) { m_network = network; }

    bool initialized() const { return m_initialized; }
    bool adsEnabled() const { return m_adsEnabled; }
    bool inGame() const { return m_inGame; }
    bool bannerShowing() const { return m_bannerShowing; }

    // A message to the receiving object, as the layer sends it.
    void Send(std::string_view method, std::string text) const;
    // The layer asking the game for an ad at a placement (its number).
    void RequestAdShow(std::int32_t placement) const;

    // Answers a call on the layer's class in `result`; false for a method it does not model.
    bool Answer(const NativeCall& call, NativeResult& result);

private:
    void ShowInterstitial(std::string_view closedMessage);
    void ShowRewarded() const;
    void HideBanner();
    bool AnswerAds(const NativeCall& call);
    bool AnswerQueries(const NativeCall& call, NativeResult& result);
    bool AnswerBannerAndNative(const NativeCall& call, NativeResult& result);
    std::string NetworkText() const;

    Fill m_fill;
    RewardedOutcome m_rewarded;
    std::optional<std::string> m_country;
    std::string m_crossPromotionAds{KxAdsNativeTexts::kLocalCrossPromotionAds};
    std::int32_t m_network = 0;
    std::int32_t m_bannerPosition = 0;
    std::int32_t m_adReward = 1;
    bool m_consentAccepted = true;
    int m_consentFromQuery = 0;
    int m_consentQueries = 0;
    bool m_initialized = false;
    bool m_adsEnabled = true;
    bool m_inGame = false;
    bool m_bannerShowing = false;
    bool m_nativeLoaded = false;
    bool m_lastInterstitialShown = false;
};

}  // namespace platform
