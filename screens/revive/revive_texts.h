/*
 * Gathers the fixed strings of the revive pages as std::string_view constants, plus one integer
 * marker. Each view points at a string literal, which lives as long as the program, so it can be
 * stored or passed on without copying the text. Being inline constexpr, the constants can be
 * included by several sources without duplicate definitions.
 */
#pragma once

#include <string_view>

// Remote keys, analytics events, text ids and extras of the revive pages.
namespace ReviveTexts {

inline constexpr std::string_view kReviveTime = "revive_time";
inline constexpr std::string_view kReviveConditionData = "revive_condition_data";
inline constexpr std::string_view kRewardedContinueAvailable = "rewarded_ad_continue_available";
inline constexpr std::string_view kBuyPremiumDirectInGame = "buy_premium_coin_direct_in_game";

inline constexpr std::string_view kReviveByGems = "revive_by_gems";
inline constexpr std::string_view kReviveByAd = "revive_by_ad";
inline constexpr std::string_view kRewardReceived = "Received";

inline constexpr std::string_view kCancelWatchAdsTitle = "cancelwatchads_title_lbl";
inline constexpr std::string_view kCancelWatchAdsDescription = "cancelwatchads_description_lbl";
inline constexpr std::string_view kEndlessDescriptionId = "guireviveendless_descriptionnohighscore_lbl_2";
// Ends in an underscore because it is the front part of an id and needs a suffix, unlike the whole
// ids above.
inline constexpr std::string_view kMissionsDescriptionPrefix = "guirevivemissions_";

// These keys mix camelCase and snake_case; a key has to match character for character where it is
// written and read, so a spelling can't be changed here alone.
inline constexpr std::string_view kExtraProductCurrency = "productCurrency";
inline constexpr std::string_view kExtraPremiumButtonAvailable = "is_premium_coins_button_available";
inline constexpr std::string_view kExtraCoinsPremiumRequired = "coins_premium_required";
inline constexpr std::string_view kExtraForceRewardOff = "forceRewardOff";
inline constexpr std::string_view kExtraProductPrice = "productPrice";
inline constexpr std::string_view kExtraInGamePopUp = "inGamePopUp";
inline constexpr std::string_view kExtraTitle = "title";
inline constexpr std::string_view kExtraDescription = "description";
inline constexpr std::string_view kExtraCallback = "callback";

inline constexpr std::string_view kUnreadableCondition =
    "AGUIRevive: revive_condition_data is not a condition record; the video revive is allowed";

// The phase offset of the condition rhythm before it is fixed.
inline constexpr int kOffsetNotFixed = -99;

}  // namespace ReviveTexts
