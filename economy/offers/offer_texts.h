/*
 * Holds the strings with which the offer code addresses preferences and remote configuration and
 * builds log lines. The preference keys must keep their values, or offers and rotation state saved
 * earlier are no longer found.
 */
#pragma once

#include <string_view>

// The timed offers' preference keys, remote keys and log lines.
namespace OfferTexts {

inline constexpr std::string_view kOffersIds = "offers_ids";
inline constexpr std::string_view kOffersFinishedIds = "offers_finished_ids";
// Followed by the offer id.
inline constexpr std::string_view kOfferDataPrefix = "offer_data_";
// Joins id lists, the history and the fields of an offer record, so an id must not contain it.
inline constexpr std::string_view kSeparator = ";";

inline constexpr std::string_view kCorruptOffer = "OfferManager - stored offer skipped, unreadable data: ";

// The game's offers.
inline constexpr std::string_view kRemoteOfferIds = "offer_ids";
// Followed by the offer id; the value is in minutes.
inline constexpr std::string_view kRemoteOfferDurationPrefix = "offer_duration_";
inline constexpr std::string_view kRemoteIapDuration = "offer_iap_duration";
inline constexpr std::string_view kRemoteIapOrder = "offer_iap_order";
inline constexpr std::string_view kRemoteWeekendConfiguration = "weekend_offers_configuration";

inline constexpr std::string_view kIapOrder = "IAP_order";
// Position last used in the rotation; -1 makes it begin at the first entry.
inline constexpr std::string_view kIapOrderIndex = "IAP_order_index";
inline constexpr std::string_view kIapCurrentOffer = "IAP_current_offer";
inline constexpr std::string_view kCurrentVersionResetOffer = "currentVersionResetOffer";
// Week of the month, counted from 1, in which the weekend popup was last recorded.
inline constexpr std::string_view kLastWeekendNumber = "LastWeekendNumber";
inline constexpr std::string_view kLastWeekendOffer = "LastWeekendOffer";

inline constexpr std::string_view kItemNotFound = "Item no encontrado en store ";
inline constexpr std::string_view kProductLog = "*** PRODUCT *** ";
inline constexpr std::string_view kWeekendConfigurationStopped = "OfferTovoManager - weekend configuration applied up to: ";

}  // namespace OfferTexts
