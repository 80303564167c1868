/*
 * Holds the strings that the daily gift's model and screen share, so that writing and reading use
 * the same keys and separators. Texts with {0} or {1} are patterns that FormatText fills in.
 */
#pragma once

#include <array>
#include <string_view>

// The saved keys, remote keys, extras, names and messages of the daily gift.
namespace ZK::UI::DailyGiftTexts {

// The value stored here is the clock's ticks at the last claim; the waiting time is applied when
// it is read.
inline constexpr std::string_view kGiveNextDailyGift = "next_daily_gift_datetime";
// Has to parse as -1, the value isDailyGiftAvailable tests for.
inline constexpr std::string_view kNeverClaimed = "-1";
inline constexpr std::string_view kCurrentDayId = "current_day_daily_gift";
inline constexpr std::string_view kPrizesDaysSaving = "prizes_saving_daily_gift";
inline constexpr std::string_view kBoardIdKey = "boardid_dailygift";

// The position is the day index: the first key fills day 0.
inline constexpr std::array<std::string_view, 5> kRemoteDayKeys = {
    "dailygift_data_day1", "dailygift_data_day2", "dailygift_data_day3", "dailygift_data_day4", "dailygift_data_day5"};
// Must differ from kFieldSeparator, because a stored cycle is split into days first and each day
// into fields afterwards.
inline constexpr std::string_view kDaySeparator = "|";
inline constexpr std::string_view kFieldSeparator = ";";
// Deserialize parses the flag and compares it with 1, so this text must remain a number equal to
// 1.
inline constexpr std::string_view kBoardActive = "1";
inline constexpr std::string_view kBoardInactive = "0";

inline constexpr std::string_view kCallback = "callback";
inline constexpr std::string_view kAnalyticsEvent = "daily_gift";
inline constexpr std::string_view kAnalyticsParameter = "day";
inline constexpr std::array<std::string_view, 5> kAnalyticsDays = {"First_Day", "Second_Day", "Third_Day", "Fourth_Day",
                                                                   "Fifth_Day"};
inline constexpr std::string_view kDayLabelId = "global_day_lbl";
// {0} takes the number of filled prize slots.
inline constexpr std::string_view kShowPrizesState = "Show{0}Prize";
inline constexpr std::string_view kShowCurrentDayState = "ShowCurrentDay";
inline constexpr std::string_view kSpeedParameter = "speed";
inline constexpr std::string_view kAlternativeDisplayId = "virtualCoin";
inline constexpr std::string_view kPivot = "Pivot";

inline constexpr std::string_view kResetPrizes = "##### Reset Prizes #####";
inline constexpr std::string_view kUnreadableClaimTime =
    "Daily gift: the stored claim time \"{0}\" is not a number; treated as never claimed";
inline constexpr std::string_view kUnreadableField = "Daily gift: the prize field \"{0}\" is not a number; kept {1}";
inline constexpr std::string_view kNoPivot = "Daily gift: the camera rig has no \"Pivot\" child";
inline constexpr std::string_view kNoProduct = "Daily gift: the inventory has no product \"{0}\"";
inline constexpr std::string_view kNoSlot = "Daily gift: no prize slot left for \"{0}\"";

}  // namespace ZK::UI::DailyGiftTexts
