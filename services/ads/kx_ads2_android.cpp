/*
 * Forwards ad requests and the app's life cycle as static calls on the native class from
 * androidClass(). Initialize hands over the activity and receiver name, or just the name when the
 * layer is already up. Some calls share their name constants with KxAds1Android and others use the
 * Lower set, so the two sets cannot be swapped wholesale.
 */
#include "services/ads/kx_ads2_android.h"

#include "platform/native/app_activity.h"
#include "platform/native/kx_ads_native_texts.h"

namespace N = KxAdsNativeTexts;
using KxLib::Ads::AdProviders;
using KxLib::Ads::AdProvidersName;

namespace {
constexpr std::string_view kAds2Country = "EN";
}  // namespace

KxAds2Android::KxAds2Android(std::string name, std::string androidClassName)
    : AbstractKxAdsAndroid(std::move(name), std::move(androidClassName)) {}

// One override serves both directions: true sends the pause call, false the resume call.
void KxAds2Android::OnPause(const bool pause) { androidClass().CallStatic(pause ? N::kOnPauseLower : N::kOnResumeLower); }
void KxAds2Android::OnStart() { androidClass().CallStatic(N::kOnStartLower); }
void KxAds2Android::OnQuit() { androidClass().CallStatic(N::kOnDestroyLower); }
void KxAds2Android::OnDestroy() { androidClass().CallStatic(N::kOnStopLower); }

// An initialised layer only learns the receiving object's name; `ccpa_accepted` takes no part.
void KxAds2Android::Initialize(bool /*ccpa_accepted*/) {
    const platform::NativeObject activity = platform::AppActivity::Current().handle();
    // Makes Initialize repeatable: a second call redirects reports to the current receiver name
    // and returns before the layer could be initialised twice.
    if (androidClass().CallStaticBool(N::kIsInitializedLower)) {
        androidClass().CallStatic(N::kSetGameObjectNameLower, {receiverName()});
        return;
    }
    androidClass().CallStatic(N::kInitializeLower, {activity, receiverName()});
}

void KxAds2Android::ShowHeyzapMediationTestSuite() { androidClass().CallStatic(N::kShowHeyzapMediationTestSuite); }
void KxAds2Android::ShowBanner() { androidClass().CallStatic(N::kShowBanner); }

void KxAds2Android::ShowSpecificNetworkInterstitial(const AdProviders network) {
    androidClass().CallStatic(N::kShowInterstitialByNetworkIdLower, {AdProvidersName(network)});
}

void KxAds2Android::ShowSpecificNetworkRewardedAd(const AdProviders network) {
    androidClass().CallStatic(N::kShowRewardedAdByNetworkIdLower, {AdProvidersName(network)});
}

bool KxAds2Android::IsAdProviderAvailable(const AdProviders network) {
    return androidClass().CallStaticBool(N::kIsAdProviderInitialized, {AdProvidersName(network)});
}

void KxAds2Android::ShowRewardedAd() { androidClass().CallStatic(N::kShowRewardedAdLower); }

// Answers the constant without a native call, so the country passed in has no effect.
std::string KxAds2Android::GetCountry(std::string_view /*country*/) { return std::string(kAds2Country); }
