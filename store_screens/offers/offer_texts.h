/*
 * Holds the fixed texts and amounts that the offer pages and buttons share, so that the code which
 * writes a key and the code which reads it use the same constant. Most of the texts are matched
 * exactly elsewhere, as product ids, saved keys, remote keys or string ids, so changing one here
 * also changes what is looked up. Texts with "{0}" are patterns that need one value filled in
 * before use.
 */
#pragma once

#include <string_view>

// The offer pages' and offer buttons' product ids, extras, saved keys, remote keys, string ids,
// analytics events and animation names.
namespace OfferTexts {

// Products and offers.
inline constexpr std::string_view kStarterPackOffers = "starterpack";
inline constexpr std::string_view kOneTimeOfferPack = "onetimeofferpack";
inline constexpr std::string_view kPremiumBooster = "premiumCoinMultiplier";
inline constexpr std::string_view kMonthSubscription = "subscrip1";
// The digits in these ids do not follow the length of the period: 1 is the month, 2 the week and 3
// the year.
inline constexpr std::string_view kWeekSubscription = "subscrip2";
inline constexpr std::string_view kYearSubscription = "subscrip3";
// The common start of the three subscription ids above; an id without it would not be found by a
// search for this part.
inline constexpr std::string_view kSubscriptionIdPart = "subscrip";
inline constexpr std::string_view kBoardEntry = "csmBoard";
inline constexpr std::string_view kStartBoostEntry = "csmStartBoost";

// Extras.
inline constexpr std::string_view kCallbackOnCloseKey = "callbackOnClose";
// The weekend page reads its product under this key and passes the product on under it to a result
// page, so sender and receiver must agree on it.
inline constexpr std::string_view kProductKey = "product";
// The store's one-time offer button sends true under this key when it opens the offer page.
inline constexpr std::string_view kIsStoreKey = "isStore";
inline constexpr std::string_view kIsPushedKey = "is_pushed";
inline constexpr std::string_view kTitleIdKey = "titleId";
inline constexpr std::string_view kDescriptionIdKey = "descriptionId";
inline constexpr std::string_view kClosePressYesKey = "closePressYes";
inline constexpr std::string_view kCallbackKey = "callback";

// Saved values.
inline constexpr std::string_view kOneTimeOfferEndKey = "one_time_offer_pack_time_to_finish";
// Has the same text as kOneTimeShownEvent, but this one is a saved key and that one an event name;
// changing one leaves the other as it is.
inline constexpr std::string_view kOneTimeOfferShownPref = "One_Time_Offer_shown";
// A saved value is found only under the key it was written with, so a new text here would make
// existing values read as absent.
inline constexpr std::string_view kHighScoreKey = "HighScore";
inline constexpr std::string_view kGiftGrantedKey = "is_give_free_premium_booster";
inline constexpr std::string_view kGiftReportedKey = "is_sent_free_premium_pack";
// Shares its text with kSubscriptionShownEvent in the same way, as a saved key beside an event
// name.
inline constexpr std::string_view kSubscriptionShownPref = "subscription_popup_showed";

// Remote values.
inline constexpr std::string_view kRemoteOneTimeActivated = "one_time_offer_pack_activated";
// Remote keys have to match the names in the remote configuration letter for letter.
inline constexpr std::string_view kRemoteOneTimeLevel = "one_time_offer_pack_level_number";
inline constexpr std::string_view kRemoteOneTimeEndless = "one_time_offer_pack_endless_played";
inline constexpr std::string_view kRemoteOneTimeHighScore = "one_time_offer_pack_endless_highscore";
inline constexpr std::string_view kRemoteOneTimeRaces = "one_time_offer_pack_multiplayer_played";
inline constexpr std::string_view kRemoteFreePremiumActivated = "free_premium_pack_is_activated";
inline constexpr std::string_view kRemoteIapMultiplier = "iaps_products_multiplier";

// Level ids are this text followed by the level number.
inline constexpr std::string_view kLevelPathStart = "City1/Level";

// String ids.
inline constexpr std::string_view kCloseConfirmTitleId = "guionetimeoffer_closeconfirm_title";
inline constexpr std::string_view kCloseConfirmDescriptionId = "guionetimeoffer_closeconfirm_description";
inline constexpr std::string_view kNowVipRunnerId = "global_nowviprunner_lbl";
inline constexpr std::string_view kWeeklyId = "global_weekly_lbl";
inline constexpr std::string_view kVipRunnerId = "global_viprunner_lbl";
// The id is matched exactly as spelled here, so a respelling in this line alone would look up a
// different string.
inline constexpr std::string_view kSubscriptionDescriptionId = "susbscripion1button_description_lbl";
// Not a string id but the key of the English entry in the subscription title map, used when the
// current language has none.
inline constexpr std::string_view kEnglish = "English";

// Analytics events and parameters.
inline constexpr std::string_view kOneTimeShownEvent = "One_Time_Offer_shown";
inline constexpr std::string_view kOneTimeBoughtEvent = "One_Time_Offer_bought";
inline constexpr std::string_view kFromStoreParameter = "Store";
inline constexpr std::string_view kFromPushParameter = "Push";
inline constexpr std::string_view kGiftShownEvent = "Gift_shown";
inline constexpr std::string_view kSubscriptionShownEvent = "subscription_popup_showed";
inline constexpr std::string_view kMonthlyBoughtEvent = "subscription_monthly_bought";
inline constexpr std::string_view kWeeklyBoughtEvent = "subscription_weekly_bought";
inline constexpr std::string_view kYearlyBoughtEvent = "subscription_yearly_bought";
inline constexpr std::string_view kSubscriptionBoughtEvent = "subscription_bought";
inline constexpr std::string_view kPelminShownEvent = "pelmin_popup_shown";
// The number of the weekend pack replaces "{0}" in this pattern and the next.
inline constexpr std::string_view kWeekendShowedEvent = "weekend_offer_{0}_showed";
inline constexpr std::string_view kWeekendPurchasedEvent = "weekend_offer_{0}_purchased";

// Animations.
inline constexpr std::string_view kOneTimeIdle = "GUI_OneTimeOfferPackIdle";
// Played each time the weekend page gets the focus.
inline constexpr std::string_view kWeekendIdle = "GUI_WeekendOfferPackIdle";
inline constexpr std::string_view kFreePremiumIdle = "GUI_FreePremiumPackIdle";
inline constexpr std::string_view kSubscriptionIdle = "GUI_Subscription1Popup";

// The preview's child turned to face the camera.
inline constexpr std::string_view kPivot = "Pivot";

// Short count-down rows.
inline constexpr std::string_view kShortDays = "{0}d";
// A count-down uses just one of these rows, for the largest unit left: 26 hours read "1d" and 90
// minutes read "1h".
inline constexpr std::string_view kShortHours = "{0}h";
inline constexpr std::string_view kShortMinutes = "{0}m";
// Has no placeholder, so it is shown as it stands.
inline constexpr std::string_view kShortNone = "0s";

// Timings and amounts.
inline constexpr double kPurchaseWaitSeconds = 0.4;
inline constexpr double kOfferPollSeconds = 1.0;
// 24 hours of 60 minutes.
inline constexpr int kMinutesPerDay = 1440;
inline constexpr float kFreePremiumCoins = 25.0F;

}  // namespace OfferTexts
