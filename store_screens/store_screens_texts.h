#pragma once

#include <string_view>

// The store screens' product ids, extras, remote keys, string ids and log lines.
namespace StoreScreensTexts {

// Products and offers.
inline constexpr std::string_view kRemoveAds = "removeads";
inline constexpr std::string_view kStarterPack1 = "starterpack1";
inline constexpr std::string_view kFreeSetHead = "H020";
inline constexpr std::string_view kPrizeTicket = "csmPrizeTicket";
// A product whose id holds this is a subscription.
inline constexpr std::string_view kSubscriptionIdPart = "subscrip";

// Extras.
inline constexpr std::string_view kRemoveChildsKey = "removeChilds";
inline constexpr std::string_view kFocusChildKey = "focusChild";
inline constexpr std::string_view kHideRewardedKey = "hideRewarded";
inline constexpr std::string_view kForceRewardOffKey = "forceRewardOff";
inline constexpr std::string_view kTitleKey = "title";
inline constexpr std::string_view kDescriptionKey = "description";
inline constexpr char kRemoveChildsSeparator = ';';

// Remote values.
inline constexpr std::string_view kRemoteAnyPurchaseRemovesAds = "any_purchase_removes_ads_enabled";
inline constexpr std::string_view kRemotePremiumMostPopular = "premium_pack_most_popular";
inline constexpr std::string_view kRemoteRewardedStoreAvailable = "rewarded_ad_store_available";

// String ids.
inline constexpr std::string_view kNoInternetId = "no_internet_connection";
inline constexpr std::string_view kCancelAdsTitleId = "cancelwatchads_title_lbl";
inline constexpr std::string_view kCancelAdsDescriptionId = "cancelwatchads_description_lbl";

// Count-down rows.
inline constexpr std::string_view kDaysHours = "{0}d {1}h";
inline constexpr std::string_view kHoursMinutes = "{0}h {1}m";
inline constexpr std::string_view kMinutesSeconds = "{0}m {1}s";
inline constexpr std::string_view kNoTimeLeft = "0m 0s";

// The main menu's subscription highlight.
inline constexpr std::string_view kHighlightAvailableKey = "button_highlight_available";
inline constexpr std::string_view kSubscriptionPushedPref = "subscription_pushed";
inline constexpr std::string_view kHighlightShowState = "Show";

// The promotional panels.
inline constexpr std::string_view kPackLabelPrefix = "global_";
inline constexpr std::string_view kPackLabelSuffix = "_lbl";

// The main menu's ticket button.
inline constexpr std::string_view kTicketIn = "in";
inline constexpr std::string_view kTicketOut = "out";
inline constexpr std::string_view kTicketAdd = "AddTicket";
inline constexpr std::string_view kNewTicketFormat = "{0} +{1}";
inline constexpr std::string_view kVipTitleId = "guisubscription1_viptitle_lbl";
inline constexpr std::string_view kReopenAvailableKey = "re_open_available";
inline constexpr double kTicketShowSeconds = 0.5;
inline constexpr double kTicketAddSeconds = 1.3;

// The store buttons' cool-down after a click.
inline constexpr float kStoreButtonCooldownSeconds = 3.0F;

// Shown instead of a price not known yet.
inline constexpr std::string_view kNoPrice = "-";
// The currency icon of the premium-coin bundles.
inline constexpr std::string_view kPremiumCoinIcon = "premiumCoin";
// The rewarded-video report of a watched video.
inline constexpr std::string_view kRewardReceived = "Received";

// The rewarded-video button's log.
inline constexpr std::string_view kVideoStart = "Kelvora - WatchVideoButton - Start";
inline constexpr std::string_view kVideoClick = "Kelvora - WatchVideoButton - Click";
inline constexpr std::string_view kVideoAvailable = "Kelvora - WatchVideoButton - IsRewardedStoreAvailable";
inline constexpr std::string_view kVideoA = "Kelvora - WatchVideoButton - a = ";
inline constexpr std::string_view kVideoB = "Kelvora - WatchVideoButton - b = ";
inline constexpr std::string_view kVideoC1 = "Kelvora - WatchVideoButton - c1 = ";
inline constexpr std::string_view kVideoC2 = "Kelvora - WatchVideoButton - c2 = ";
inline constexpr std::string_view kVideoReturn = "Kelvora - WatchVideoButton - retrun = ";
inline constexpr std::string_view kVideoCheck1 = "Kelvora - WatchVideoButton - CheckRewardAdButton 1";
inline constexpr std::string_view kVideoCheck2 = "Kelvora - WatchVideoButton - CheckRewardAdButton 2 ";
inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";

// Timings and geometry.
inline constexpr double kCloseByFocusSeconds = 0.1;
inline constexpr double kFocusChildSeconds = 1.0;
inline constexpr float kFocusChildOffsetY = -125.0F;
inline constexpr float kGlowDegreesPerFrame = 0.5F;
inline constexpr double kVideoPollSeconds = 1.0;

}  // namespace StoreScreensTexts
