/*
 * Gathers, as compile-time string views, the texts that pass between the game and its native ad
 * layer, in both directions. LocalNativeAdLayer compares the method of an incoming call with these
 * constants and builds its replies from them, while LocalNativeBridge uses the class name to
 * choose that layer. Comparison is by content, letter case included, so changing a value changes
 * what is matched or sent, while renaming a constant does not. The views point at string literals,
 * which last for the whole run, so they may be kept freely.
 */
#pragma once

#include <string_view>

// Names of the app's native ad layer: its class, the static methods called on it, the scene
// object it answers and the messages and keys of its answers.
namespace KxAdsNativeTexts {

// LocalNativeBridge offers a call to the ad layer only when the call's className equals this text
// exactly.
inline constexpr std::string_view kClassName = "com.kelvo.KxAds";
// The target of every text message LocalNativeAdLayer::Send posts; the completion signal of
// Initialize goes to kRemoteConfigObject instead.
inline constexpr std::string_view kReceiverObject = "KxAds";
// The scene object of the remote-configuration facade, told when the ads-server request ends.
inline constexpr std::string_view kRemoteConfigObject = "KxRemoteConfig";
// Sent as a signal without a text, once for each Initialize call the local layer handles.
inline constexpr std::string_view kOnAdsServerRequestCompleted = "onAdsServerRequestCompleted";

// Static methods.
inline constexpr std::string_view kGetCrossPromotionAds = "GetCrossPromotionAds";
// Only the first letter is a capital, unlike in the neighbouring names; "GetApplicationLanguage"
// would not match.
inline constexpr std::string_view kGetApplicationLanguage = "Getapplicationlanguage";
inline constexpr std::string_view kInitialize = "Initialize";
// Asking can change the answer: the local layer counts these calls and may turn consent on at a
// chosen one.
inline constexpr std::string_view kIsConsentAccepted = "isConsentAccepted";
inline constexpr std::string_view kUpdateConsentInformation = "updateConsentInformation";
// The local layer treats this and revokeConsent alike: both withdraw consent and end a pending
// switch to accepted.
inline constexpr std::string_view kResetConsent = "resetConsent";
inline constexpr std::string_view kRevokeConsent = "revokeConsent";
inline constexpr std::string_view kRestartApp = "restartApp";
// Matched letter for letter, so the spelling of the text has to stay as it is.
inline constexpr std::string_view kLastInterstitialWasShowedSuccesfully = "lastInterstitialWasShowedSuccesfully";
// This and the next three names each request an interstitial from the local layer and differ there
// only in the closing message: OnWin ends with onAdWinClosedResult, OnDie with
// onAdLoseClosedResult, OnLoaded with onAdLoadClosedResult and OnApplicationExit with
// onAdExitClosedResult.
inline constexpr std::string_view kOnWin = "OnWin";
inline constexpr std::string_view kOnDie = "OnDie";
inline constexpr std::string_view kOnLoaded = "OnLoaded";
inline constexpr std::string_view kOnApplicationExit = "OnApplicationExit";
// Handled as an interstitial request too, closed with onInterstitialClosed just like
// showInterstitial.
inline constexpr std::string_view kOnMoreGames = "OnMoreGames";
inline constexpr std::string_view kShowInterstitial = "showInterstitial";
inline constexpr std::string_view kShowInterstitialByNetworkId = "ShowInterstitialByNetworkId";
inline constexpr std::string_view kShowRewardedAd = "ShowRewardedAd";
// The text has a lower-case "by" where the constant's name has "By"; the interstitial counterpart
// above has a capital in both.
inline constexpr std::string_view kShowRewardedAdByNetworkId = "ShowRewardedAdbyNetworkId";
inline constexpr std::string_view kSkeletonRewardedAd = "skeleton rewarded ad";
// The local layer answers this from the rewarded fill alone, so it can be true while ads are off;
// the interstitial query also needs ads on.
inline constexpr std::string_view kIsRewardedAdAvailableToShow = "IsRewardedAdAvailableToShow";
inline constexpr std::string_view kIsInterstitialAvailableToShow = "IsInterstitialAvailableToShow";
// The placement form (one argument), and the lower-case dialect's form without one.
inline constexpr std::string_view kIsInterstitialAvailableToShowLower = "isInterstitialAvailableToShow";
// Takes a bool as its first argument; with none, or one of another type, the local layer keeps its
// setting.
inline constexpr std::string_view kSetAdsEnabled = "SetAdsEnabled";
// Closes a showing banner and blocks new ones until ExitInGame.
inline constexpr std::string_view kEnterInGame = "EnterInGame";
inline constexpr std::string_view kExitInGame = "ExitInGame";
// The first argument is the caller's default country, returned when the local layer has none set.
inline constexpr std::string_view kGetCountry = "GetCountry";
inline constexpr std::string_view kShowBanner = "showBanner";
inline constexpr std::string_view kHideBanner = "hideBanner";
inline constexpr std::string_view kIsBannerShowing = "IsBannerShowing";
inline constexpr std::string_view kIsInGameBannerEnabled = "IsInGameBannerEnabled";
inline constexpr std::string_view kSetBannerPosition = "SetBannerPosition";
inline constexpr std::string_view kGetBannerPosition = "GetBannerPosition";
inline constexpr std::string_view kLoadNativeAd = "loadNativeAd";
inline constexpr std::string_view kShowNativeAd = "showNativeAd";
inline constexpr std::string_view kHideNativeAd = "hideNativeAd";
inline constexpr std::string_view kIsAdProviderInitialized = "isAdProviderInitialized";
inline constexpr std::string_view kIsAdProviderInterstitialFill = "isAdProviderInterstitialFill";
inline constexpr std::string_view kIsAdProviderRewardedFill = "isAdProviderRewardedFill";
inline constexpr std::string_view kIsAdProviderBannerFill = "isAdProviderBannerFill";
inline constexpr std::string_view kLoadAdFromPriorities = "loadAdFromPriorities";
inline constexpr std::string_view kLoadAllRewardedAds = "loadAllRewardedAds";
inline constexpr std::string_view kLoadAllInterstitialAds = "loadAllInterstitialAds";
inline constexpr std::string_view kShowHeyzapMediationTestSuite = "showHeyzapMediationTestSuite";
inline constexpr std::string_view kIsDoubleCoinsAvailable = "IsDoubleCoinsAvailable";
inline constexpr std::string_view kIsRateAvailable = "IsRateAvailable";
// Takes a 32-bit integer that GetAdReward later returns; a 64-bit one is a different argument kind
// and leaves the stored value alone.
inline constexpr std::string_view kSetAdReward = "SetAdReward";
inline constexpr std::string_view kGetAdReward = "GetAdReward";
inline constexpr std::string_view kIsAdRewardAvailable = "IsAdRewardAvailable";

// The lower-case dialect a second generation of the layer speaks.
inline constexpr std::string_view kOnGameOverLower = "onGameOver";
// Differs from kIsBannerShowing only in the case of its first letter, which is enough to make it a
// separate method name.
inline constexpr std::string_view kIsBannerShowingLower = "isBannerShowing";
inline constexpr std::string_view kOnLoadedLower = "onLoaded";
inline constexpr std::string_view kSetBannerPositionLower = "setBannerPosition";
inline constexpr std::string_view kGetBannerPositionLower = "getBannerPosition";
inline constexpr std::string_view kOnApplicationExitLower = "onApplicationExit";
inline constexpr std::string_view kOnMoreGamesLower = "onMoreGames";
inline constexpr std::string_view kSetAdsEnabledLower = "setAdsEnabled";
inline constexpr std::string_view kIsAdsEnabledLower = "isAdsEnabled";
inline constexpr std::string_view kIsRewardedAdAvailableToShowLower = "isRewardedAdAvailableToShow";
inline constexpr std::string_view kOnPauseLower = "onPause";
inline constexpr std::string_view kOnResumeLower = "onResume";
inline constexpr std::string_view kOnStartLower = "onStart";
inline constexpr std::string_view kOnDestroyLower = "onDestroy";
inline constexpr std::string_view kOnStopLower = "onStop";
inline constexpr std::string_view kIsInitializedLower = "isInitialized";
inline constexpr std::string_view kInitializeLower = "initialize";
// Renames the scene object an initialised layer answers.
inline constexpr std::string_view kSetGameObjectNameLower = "setGameObjectName";
inline constexpr std::string_view kShowInterstitialByNetworkIdLower = "showInterstitialByNetworkId";
// Keeps the lower-case "by" of its capitalised counterpart, so only the first letter differs
// between the two texts.
inline constexpr std::string_view kShowRewardedAdByNetworkIdLower = "showRewardedAdbyNetworkId";
inline constexpr std::string_view kShowRewardedAdLower = "showRewardedAd";

// Messages to the receiving object, each with one text.
inline constexpr std::string_view kOnAdLoadClosedResult = "onAdLoadClosedResult";
inline constexpr std::string_view kOnAdWinClosedResult = "onAdWinClosedResult";
inline constexpr std::string_view kOnAdLoseClosedResult = "onAdLoseClosedResult";
inline constexpr std::string_view kOnAdExitClosedResult = "onAdExitClosedResult";
// Its text is "true" or "false". The local layer sends it last for each rewarded request, also
// when there is no fill, so it marks the end of the request.
inline constexpr std::string_view kOnAdRewardedClosedResult = "onAdRewardedClosedResult";
// Its text is the reward amount in decimal, such as "1". It comes before the closing message and
// is left out when no amount is set.
inline constexpr std::string_view kOnAdRewardedSuccess = "onAdRewardedSuccess";
// One message serves loading, showing and hiding; the key in its text tells which, as in
// "loaded=true", "opened=false" or "closed=true".
inline constexpr std::string_view kOnNativeAdEvent = "onNativeAdEvent";
// Carries the network that shows the ad, such as "network=0", as onInterstitialOpened does.
inline constexpr std::string_view kOnRewardedOpened = "onRewardedOpened";
inline constexpr std::string_view kOnInterstitialOpened = "onInterstitialOpened";
inline constexpr std::string_view kOnInterstitialClosed = "onInterstitialClosed";
// The local layer sends both banner messages with an empty text.
inline constexpr std::string_view kOnBannerOpened = "onBannerOpened";
inline constexpr std::string_view kOnBannerClosed = "onBannerClosed";
inline constexpr std::string_view kOnAdShowRequested = "onAdShowRequested";

// Keys and values of the key=value message texts.
inline constexpr std::string_view kNetworkKey = "network";
// Joined to a number with "=", so placement 3 travels as "placement=3".
inline constexpr std::string_view kPlacementKey = "placement";
inline constexpr std::string_view kLoadedKey = "loaded";
inline constexpr std::string_view kOpenedKey = "opened";
inline constexpr std::string_view kClosedKey = "closed";
// The two truth texts serve as values after a key and also as the whole text of
// onAdRewardedClosedResult.
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";

// The language the offline layer reports for the app.
inline constexpr std::string_view kLocalApplicationLanguage = "en";
// The offline layer's promoted games, in the layer's '#'-separated form: store links, and the
// images as files of the game's own data (the form the cross-promotion reads offline).
inline constexpr std::string_view kLocalCrossPromotionAds =
    "2#https://play.google.com/store/apps/details?id=com.kelvora.qv7#Sprites/CrossPromotion/qv7.png"
    "#https://play.google.com/store/apps/details?id=com.kelvora.jun#Sprites/CrossPromotion/jun.png#";

}  // namespace KxAdsNativeTexts
