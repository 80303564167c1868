/*
 * Turns the provider interface into static calls on the native ad class that the base hands out
 * through androidClass(). Most methods are one call: the method name comes from KxAdsNativeTexts,
 * arguments go in a braced list, and an answer comes straight back as a bool, integer or string.
 * The consent methods write a debug line first. Nothing is cached here, so a forwarded query shows
 * the layer's state at that moment.
 */
#include "services/ads/kx_ads1_android.h"

#include "platform/native/kx_ads_native_texts.h"
#include "services/ads/kx_ads_android_texts.h"
#include "services/log/log_manager.h"

namespace N = KxAdsNativeTexts;
using KxLib::Ads::AdProviders;
using KxLib::Ads::AdProvidersName;

namespace {

// Without a LogManager instance the line is dropped and the caller goes on, so a consent call
// reaches the native layer whether or not logging is up.
void LogConsent(const std::string_view message) {
    if (const LogManager* log = LogManager::Instance()) log->LogMessage(KxAdsAndroidTexts::kLogClass, message, logType::debug);
}

// The layer's fixed arguments of its end-of-game calls.
constexpr std::int32_t kGameOverArgument = 1;

}  // namespace

KxAds1Android::KxAds1Android(std::string name, std::string androidClassName)
    : AbstractKxAdsAndroid(std::move(name), std::move(androidClassName)) {}

void KxAds1Android::ShowHeyzapMediationTestSuite() { androidClass().CallStatic(N::kShowHeyzapMediationTestSuite); }
void KxAds1Android::ShowBanner() { androidClass().CallStatic(N::kShowBanner); }

void KxAds1Android::ShowSpecificNetworkInterstitial(const AdProviders network) {
    // The network travels as its AdProvidersName text, not as the enumerator's number: renumbering
    // the enumeration leaves this call alone, changing a name does not.
    androidClass().CallStatic(N::kShowInterstitialByNetworkId, {AdProvidersName(network)});
}

void KxAds1Android::ShowSpecificNetworkRewardedAd(const AdProviders network) {
    androidClass().CallStatic(N::kShowRewardedAdByNetworkId, {AdProvidersName(network)});
}

bool KxAds1Android::IsAdProviderAvailable(const AdProviders network) {
    return androidClass().CallStaticBool(N::kIsAdProviderInitialized, {AdProvidersName(network)});
}

bool KxAds1Android::IsBannerShowing() { return androidClass().CallStaticBool(N::kIsBannerShowing); }

void KxAds1Android::OnWin() { androidClass().CallStatic(N::kOnWin, {kGameOverArgument, kGameOverArgument}); }
// A loss goes out under kOnDie, with the same two arguments as a win.
void KxAds1Android::OnLose() { androidClass().CallStatic(N::kOnDie, {kGameOverArgument, kGameOverArgument}); }
void KxAds1Android::OnLoaded() { androidClass().CallStatic(N::kOnLoaded); }

void KxAds1Android::SetBannerPosition(const std::int32_t position) {
    androidClass().CallStatic(N::kSetBannerPosition, {position});
}

std::int32_t KxAds1Android::GetBannerPosition() { return androidClass().CallStaticInt(N::kGetBannerPosition); }
void KxAds1Android::OnApplicationExit() { androidClass().CallStatic(N::kOnApplicationExit); }
void KxAds1Android::OnMoreGames() { androidClass().CallStatic(N::kOnMoreGames); }
void KxAds1Android::SetAdsEnabled(const bool enabled) { androidClass().CallStatic(N::kSetAdsEnabled, {enabled}); }
// Still true after SetAdsEnabled(false), so a caller cannot read the switch back through this.
bool KxAds1Android::IsAdsEnabled() { return true; }

bool KxAds1Android::IsRewardedAdAvailableToShow() {
    return androidClass().CallStaticBool(N::kIsRewardedAdAvailableToShow);
}

bool KxAds1Android::IsInterstitialAvailableToShow() {
    return androidClass().CallStaticBool(N::kIsInterstitialAvailableToShow);
}

// This dialect's rewarded call takes a text argument, while KxAds2Android makes its own with none.
void KxAds1Android::ShowRewardedAd() { androidClass().CallStatic(N::kShowRewardedAd, {std::string(N::kSkeletonRewardedAd)}); }
void KxAds1Android::OnExitIngame() { androidClass().CallStatic(N::kExitInGame); }
void KxAds1Android::OnEnterIngame() { androidClass().CallStatic(N::kEnterInGame); }
bool KxAds1Android::IsDoubleCoinsAvailable() { return androidClass().CallStaticBool(N::kIsDoubleCoinsAvailable); }
std::int32_t KxAds1Android::IsRateAvailable() { return androidClass().CallStaticInt(N::kIsRateAvailable); }
void KxAds1Android::SetAdReward(const std::int32_t reward) { androidClass().CallStatic(N::kSetAdReward, {reward}); }
std::int32_t KxAds1Android::GetAdReward() { return androidClass().CallStaticInt(N::kGetAdReward); }
bool KxAds1Android::IsAdRewardAvailable() { return androidClass().CallStaticBool(N::kIsAdRewardAvailable); }

std::string KxAds1Android::GetCountry(const std::string_view country) {
    return androidClass().CallStaticString(N::kGetCountry, {std::string(country)});
}

void KxAds1Android::ResetConsent() {
    // Logged before the call, so the line is written even if the native call does not return.
    LogConsent(KxAdsAndroidTexts::kResetConsent);
    androidClass().CallStatic(N::kResetConsent);
}

bool KxAds1Android::IsConsentAccepted() {
    LogConsent(KxAdsAndroidTexts::kIsConsentAccepted);
    return androidClass().CallStaticBool(N::kIsConsentAccepted);
}

void KxAds1Android::UpdateConsentInformation() {
    LogConsent(KxAdsAndroidTexts::kUpdateConsentInformation);
    androidClass().CallStatic(N::kUpdateConsentInformation);
}

bool KxAds1Android::IsInGameBannerEnabled() { return androidClass().CallStaticBool(N::kIsInGameBannerEnabled); }
// The empty argument list picks the overload without parameters, so this does not call itself.
void KxAds1Android::ShowBanner(const std::function<void()>& /*opened*/) { ShowBanner(); }
// Reaches the base's HideBanner(). The using declaration in the header keeps that one visible;
// without it this overload would hide it and the call would have no match. LoadNativeAd below
// depends on its own using declaration in the same way.
void KxAds1Android::HideBanner(const std::function<void()>& /*closed*/) { HideBanner(); }

void KxAds1Android::LoadNativeAd(const engine::Vector2 size, const std::function<void(bool)>& /*callback*/) {
    LoadNativeAd(size);
}
