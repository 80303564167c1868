/*
 * Keeps the strings and separators that cross-promotion shares with remote configuration, the
 * native ad layer, the scene layouts, the logs and the reports. The constants are compile-time
 * views of literals, so using one allocates nothing and does not depend on start-up order. Many of
 * them are matched by text against something outside the code, such as a remote key or a child
 * object's name, so a changed letter compiles and the lookup then finds nothing. The classes of
 * this folder read them through a short namespace alias.
 */
#pragma once

#include <string_view>

// The cross-promotion's fixed texts: remote keys, native names, log lines and report names.
namespace CrossPromotionTexts {

// Remote values.
inline constexpr std::string_view kInterstitialList = "cross_promotion_insterstitial_list";
// The spelling is part of the key and has to stay as the remote side has it.
inline constexpr std::string_view kNumberInterstitialToShow = "cross_promotion_number_insterstitial_to_show";
inline constexpr std::string_view kRefreshRateBanner = "cross_promotion_refresh_rate_banner";
inline constexpr std::string_view kAutoReset = "cross_promotion_auto_reset";
// InterstitialCPView::GetSizeType reads this as a number and casts it to a layout size.
inline constexpr std::string_view kInterstitialMode = "cross_promo_interstial_mode";
inline constexpr std::string_view kEventUrl = "cross_promo_event_url";
inline constexpr std::string_view kExperiment = "cross_promo_exp";
inline constexpr std::string_view kDoubleActive = "double_crosspromotion_active";
// Holds game codes joined by kDoubleSeparator, such as "a;b"; DoubleView uses the first two.
inline constexpr std::string_view kGamesInDoubleAd = "games_in_double_ad";

// The Android ad layer's list.
inline constexpr std::string_view kNativeAdsMethod = "GetCrossPromotionAds";
inline constexpr char kAndroidSeparator = '#';
// The argument the proxy passes to KxAds::GetCountry.
inline constexpr std::string_view kCountry = "default";

// The remote list's JSON members.
inline constexpr std::string_view kJsonList = "insterstitials";
inline constexpr std::string_view kJsonUrl = "url";
inline constexpr std::string_view kJsonImageUrl = "imageUrl";

// The proxy's debug lines.
inline constexpr std::string_view kLogAndroidLine = "-- CrossPromotionInitializer -- Setting crosspromotion ads with line: ";
// Logged once for each ad taken from the Android line, so three links give three of these lines.
inline constexpr std::string_view kLogAndroidAdded = "-- CrossPromotionInitializer -- Ad correclty added to crossPromotion ads list";
// The parser's error text is appended directly, hence the trailing colon and space.
inline constexpr std::string_view kLogAndroidError = "-- CrossPromotionInitializer -- Error parsing crosspromotion ads: ";
inline constexpr std::string_view kLogInterstitialLine =
    "-- CrossPromotionInitializer -- Setting crosspromotion Insterstitial ads with line: ";
// Unlike the Android line above, this is logged once for the whole list, and only when the list
// held a link.
inline constexpr std::string_view kLogInterstitialAdded =
    "-- CrossPromotionInitializer -- Ad correclty added to crossPromotion Insterstitial ads list";
inline constexpr std::string_view kLogInterstitialError =
    "-- CrossPromotionInitializer -- Error parsing crosspromotion Insterstitial ads: ";

// Image downloads.
inline constexpr std::string_view kLogDownloadFailed = "-- CrossPromotion -- Image download failed: ";
inline constexpr std::string_view kLogNotWebAddress = "-- CrossPromotion -- Image link is not a web address: ";
inline constexpr std::string_view kLogLocalImageMissing = "-- CrossPromotion -- Local image not found: ";
// Offline, the ad layer names its images as files of this data folder.
inline constexpr std::string_view kLocalImageFolder = "Sprites/CrossPromotion/";
inline constexpr std::string_view kLocalImageExtension = ".png";

// Store links open only as web addresses.
inline constexpr std::string_view kLogLinkRefused = "-- CrossPromotion -- Store link is not a web address, not opened: ";

// The click report.
inline constexpr std::string_view kDefaultEventUrl = "https://services.kelvora.example/WebCheckIcon/CrossPromoIconEvent.aspx";
inline constexpr std::string_view kManagerNotSet = "-- CrossPromotion -- Analytics - crossPromotionManager not set";
inline constexpr std::string_view kParamOrigin = "originpkg";
inline constexpr std::string_view kParamDestination = "destpkg";
inline constexpr std::string_view kParamIcon = "icon";
inline constexpr std::string_view kParamMode = "crossmode";
inline constexpr std::string_view kParamLanguage = "lang";
inline constexpr std::string_view kParamExperiment = "exp";
inline constexpr std::string_view kParamCountry = "country";
inline constexpr std::string_view kParamType = "type";

// The two-game splash.
inline constexpr char kDoubleSeparator = ';';
// DoubleView sends this name alone; the click goes out with kGameClicked and the game's name
// beside it.
inline constexpr std::string_view kSplashShown = "kx_splash_shown";
inline constexpr std::string_view kSplashClicked = "kx_splash_clicked";
inline constexpr std::string_view kGameClicked = "game_clicked";
// The splash has no layout size of its own to report, so it sends this fixed text, and a fixed
// experiment text, where the click report takes a mode and an experiment.
inline constexpr std::string_view kSplashMode = "0";
inline constexpr std::string_view kSplashExperiment = "0";
inline constexpr std::string_view kLoadScreenKind = "LoadScreen";
inline constexpr std::string_view kCancelButton = "Cancel";
// A path looked up from the root of the info panel's instance, so renaming either object in the
// template leaves the close button unwired.
inline constexpr std::string_view kPanelCloseButton = "Panel/CloseButton";

// The interstitial's layout children.
inline constexpr std::string_view kVertical = "Vertical";
// This name and kVertical are compared without regard to case, so a child called "horizontal"
// matches too.
inline constexpr std::string_view kHorizontal = "Horizontal";
// This and the next three names are looked up inside the shown orientation child, not in the
// layout root.
inline constexpr std::string_view kIcon = "Icon";
inline constexpr std::string_view kInstallButton = "InstallButton";
inline constexpr std::string_view kCloseButton = "CloseButton";
inline constexpr std::string_view kInfoButton = "InfoButton";

// The unscaled physics' contact handlers.
inline constexpr std::string_view kOnUnscaledCollisionEnter = "OnUnscaledCollisionEnter";
inline constexpr std::string_view kOnUnscaledCollisionStay = "OnUnscaledCollisionStay";
inline constexpr std::string_view kOnUnscaledCollisionExit = "OnUnscaledCollisionExit";
inline constexpr std::string_view kLogContactHandlerMismatch = "-- CrossPromotion -- A contact handler does not take a contact: ";

// The bubble view.
inline constexpr std::string_view kBubbleMode = "cross_promo_mode";
inline constexpr std::string_view kBubbleName = "Bubble";
inline constexpr std::string_view kBackgroundName = "background";
inline constexpr std::string_view kAnimatorState = "state";
inline constexpr std::string_view kLogBubbleWithoutController = "-- CrossPromotion -- The bubble template has no BubbleController";

}  // namespace CrossPromotionTexts
