/*
 * Forwards ad operations to static methods of one Java class, which is reached through
 * androidClass(). Queries go to the Java side on every call, so this class caches no ad state; its
 * own state is the two names and the bound class. Networks travel as lower-case names, placements
 * as numbers, and sizes and positions as whole numbers. Operations with an empty body or a fixed
 * answer never touch the Java class.
 */
#include "services/ads/abstract_kx_ads_android.h"

#include "engine/core/log.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/remote_config/remote_value.h"
#include "services/ads/kx_ads_android_texts.h"
#include "services/consent/privacy_manager.h"

namespace KxLib {

namespace N = KxAdsNativeTexts;
using Ads::AdPlacementId;
using Ads::AdProviders;

namespace {

// Placements cross as their enum number, for example Rewarded as 5, so renumbering AdPlacementId
// changes what the Java side receives.
std::int32_t PlacementValue(const AdPlacementId placement) { return static_cast<std::int32_t>(placement); }

}  // namespace

// Inside the parentheses the names mean the parameters, not the members they shadow. Nothing is
// bound yet, so constructing a provider makes no native call.
AbstractKxAdsAndroid::AbstractKxAdsAndroid(std::string name, std::string androidClassName)
    : androidClassName(std::move(androidClassName)), name(std::move(name)) {}

const platform::NativeClass& AbstractKxAdsAndroid::androidClass() {
    // Binding happens once, on the first operation that needs it. The returned reference points
    // into this object and must not outlive it. The check takes no lock, so two threads making the
    // first call together would race.
    if (!_androidClass) _androidClass.emplace(androidClassName);
    return *_androidClass;
}

// For example 319.9 gives 319, -2.7 gives -2, and 1e12 gives 2147483647 instead of an undefined
// conversion.
std::int32_t AbstractKxAdsAndroid::ToNativeInt(const float value) {
    return platform::TruncateSaturated<std::int32_t>(value);
}

void AbstractKxAdsAndroid::OnPause(bool /*pause*/) {}
void AbstractKxAdsAndroid::OnQuit() {}
void AbstractKxAdsAndroid::OnDestroy() {}

// The current activity a real layer would be handed here has no counterpart off the device.
void AbstractKxAdsAndroid::OnStart() { engine::Log::Info(KxAdsAndroidTexts::kStart); }

// The layer takes whether consent was declined; `ccpa_accepted` takes no part.
void AbstractKxAdsAndroid::Initialize(bool /*ccpa_accepted*/) {
    engine::Log::Info(KxAdsAndroidTexts::kInitialize);
    // The flag is true when consent was declined, the opposite sense of an "accepted" flag.
    androidClass().CallStatic(N::kInitialize, {PrivacyManager::IsConsentCanceled()});
}

void AbstractKxAdsAndroid::ShowHeyzapMediationTestSuite() {}
void AbstractKxAdsAndroid::ShowBanner() {}
void AbstractKxAdsAndroid::ShowSpecificNetworkInterstitial(AdProviders /*network*/) {}
void AbstractKxAdsAndroid::ShowSpecificNetworkRewardedAd(AdProviders /*network*/) {}
// A fixed answer for every network; whether an ad is really loaded is asked through the fill
// queries below.
bool AbstractKxAdsAndroid::IsAdProviderAvailable(AdProviders /*network*/) { return true; }

bool AbstractKxAdsAndroid::isAdProviderInterstitialFill(const AdProviders network) {
    // The network goes over as text, such as "vungle"; a value outside the enumeration goes over
    // as its number in text form.
    return androidClass().CallStaticBool(N::kIsAdProviderInterstitialFill, {Ads::AdProvidersName(network)});
}

bool AbstractKxAdsAndroid::isAdProviderRewardedFill(const AdProviders network) {
    return androidClass().CallStaticBool(N::kIsAdProviderRewardedFill, {Ads::AdProvidersName(network)});
}

bool AbstractKxAdsAndroid::isAdProviderBannerFill(const AdProviders network) {
    return androidClass().CallStaticBool(N::kIsAdProviderBannerFill, {Ads::AdProvidersName(network)});
}

void AbstractKxAdsAndroid::HideBanner() { androidClass().CallStatic(N::kHideBanner); }
bool AbstractKxAdsAndroid::IsBannerShowing() { return androidClass().CallStaticBool(N::kIsBannerShowingLower); }
// Winning and losing make the same native call with no argument, so the Java side sees just that a
// game ended.
void AbstractKxAdsAndroid::OnWin() { androidClass().CallStatic(N::kOnGameOverLower); }
void AbstractKxAdsAndroid::OnLose() { androidClass().CallStatic(N::kOnGameOverLower); }

void AbstractKxAdsAndroid::LoadAdFromPriorities(const AdPlacementId placement) {
    androidClass().CallStatic(N::kLoadAdFromPriorities, {PlacementValue(placement)});
}

void AbstractKxAdsAndroid::ForceLoadAllRewarded() { androidClass().CallStatic(N::kLoadAllRewardedAds); }
void AbstractKxAdsAndroid::ForceLoadAllInterstitial() { androidClass().CallStatic(N::kLoadAllInterstitialAds); }
// The zero is spelled as std::int32_t so that the argument has the same type as the placement
// numbers passed elsewhere.
void AbstractKxAdsAndroid::ShowInterstitial() { androidClass().CallStatic(N::kShowInterstitial, {std::int32_t{0}}); }
void AbstractKxAdsAndroid::ShowInterstitial(std::string_view /*callback*/) {}
void AbstractKxAdsAndroid::OnLoaded() { androidClass().CallStatic(N::kOnLoadedLower); }

void AbstractKxAdsAndroid::SetBannerPosition(const std::int32_t position) {
    // The position is passed on unchanged, with no range check on this side.
    androidClass().CallStatic(N::kSetBannerPositionLower, {position});
}

std::int32_t AbstractKxAdsAndroid::GetBannerPosition() {
    return androidClass().CallStaticInt(N::kGetBannerPositionLower);
}

void AbstractKxAdsAndroid::OnApplicationExit() { androidClass().CallStatic(N::kOnApplicationExitLower); }
void AbstractKxAdsAndroid::OnMoreGames() { androidClass().CallStatic(N::kOnMoreGamesLower); }

void AbstractKxAdsAndroid::SetAdsEnabled(const bool enabled) {
    // The switch is kept on the Java side; IsAdsEnabled reads it back from there, so no copy here
    // can go stale.
    androidClass().CallStatic(N::kSetAdsEnabledLower, {enabled});
}

bool AbstractKxAdsAndroid::IsAdsEnabled() { return androidClass().CallStaticBool(N::kIsAdsEnabledLower); }

bool AbstractKxAdsAndroid::IsRewardedAdAvailableToShow() {
    return androidClass().CallStaticBool(N::kIsRewardedAdAvailableToShowLower);
}

bool AbstractKxAdsAndroid::IsInterstitialAvailableToShow() {
    return androidClass().CallStaticBool(N::kIsInterstitialAvailableToShowLower);
}

bool AbstractKxAdsAndroid::IsInterstitialAvailableToShow(const AdPlacementId placement) {
    // Uses the same native method name as the overload without a placement; the argument list is
    // what differs.
    return androidClass().CallStaticBool(N::kIsInterstitialAvailableToShowLower, {PlacementValue(placement)});
}

void AbstractKxAdsAndroid::LoadNativeAd(const engine::Vector2 size) {
    // Each coordinate is converted on its own: (320.7, 50.2) is sent as 320 and 50.
    androidClass().CallStatic(N::kLoadNativeAd, {ToNativeInt(size.x), ToNativeInt(size.y)});
}

void AbstractKxAdsAndroid::ShowNativeAd(const engine::Vector2 position) {
    androidClass().CallStatic(N::kShowNativeAd, {ToNativeInt(position.x), ToNativeInt(position.y)});
}

void AbstractKxAdsAndroid::HideNativeAd() { androidClass().CallStatic(N::kHideNativeAd); }
void AbstractKxAdsAndroid::ResetConsent() {}
// Answers without asking the Java side; the consent state sent by Initialize comes from
// PrivacyManager instead.
bool AbstractKxAdsAndroid::IsConsentAccepted() { return false; }
void AbstractKxAdsAndroid::UpdateConsentInformation() {}

}  // namespace KxLib
