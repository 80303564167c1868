/*
 * Gathers the names that the two ticket screens share with saved preferences, animation clips,
 * language strings and the store, so each has to match its counterpart exactly.
 */
#pragma once

#include <string_view>

// The station and prize-ticket screens' keys, clips, string ids and log lines.
namespace StationTexts {

inline constexpr std::string_view kCallback = "callback";
inline constexpr std::string_view kReopenAvailable = "re_open_available";

// Changing either key cuts players off from what they have saved: the picked stations or the prize
// still waiting.
inline constexpr std::string_view kTicketSelectedKey = "GUItovoStation_TicketSelected";
inline constexpr std::string_view kTicketPrizeRandomKey = "TicketPrizeRandom";
inline constexpr char kListSeparator = ';';

inline constexpr std::string_view kScrapeLabel = "guitovostation_scrape_lbl";
inline constexpr std::string_view kTicketTitle = "guiticketprizerandom_title_lbl";
inline constexpr std::string_view kTicketTitleRevealed = "guiticketprizerandom_title_b_lbl";

// A ticket number counted from 1 is appended, so index 0 plays "Ticket1".
inline constexpr std::string_view kTicketClipPrefix = "Ticket";
inline constexpr std::string_view kTicketClose = "TicketClose";
inline constexpr std::string_view kTicketComplete = "TicketComplete";
// GUITicketPrizeRandom plays this on the ticket, GUITovoStation on the screen's own animation.
inline constexpr std::string_view kTicketSelected = "TicketSelected";
inline constexpr std::string_view kTicketReset = "TicketReset";
inline constexpr std::string_view kShowGiftTovoStation = "ShowGiftTovoStation";
inline constexpr std::string_view kRotatePivot = "RotatePivot";
inline constexpr std::string_view kShowGift = "GUITicketRandom_ShowGift";
inline constexpr std::string_view kShowGiftReopen = "GUITicketRandom_ShowGiftReopen";
inline constexpr std::string_view kReset = "GUITicketRandom_Reset";

inline constexpr std::string_view kPrizeTicketProduct = "csmPrizeTicket";

// FormatText fills {0} with the value at fault: index 5 logs "GUITovoStation: no ticket 5".
inline constexpr std::string_view kNoStationLog = "GUITovoStation: no station {0}";
inline constexpr std::string_view kBadTicketLog = "GUITovoStation: no ticket {0}";
inline constexpr std::string_view kNoPrizeLog = "GUITicketPrizeRandom: no prize can be drawn; the ticket is kept";
inline constexpr std::string_view kBadPrizeIndexLog = "GUITicketPrizeRandom: no prize at index {0}";

}  // namespace StationTexts
