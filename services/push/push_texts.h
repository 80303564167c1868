/*
 * Keeps in one place the strings that the push code uses to store, look up and hand over its
 * state.
 */
#pragma once

#include <string_view>

// The sales pop-ups' preference keys, remote keys, extras and log lines.
namespace PushTexts {

// Saved between runs: renaming one of these loses the stored time, order or position.
inline constexpr std::string_view kLastTime = "Push_last_time";
inline constexpr std::string_view kOrder = "Push_order";
inline constexpr std::string_view kIndex = "Push_index";

inline constexpr std::string_view kRemoteFrequency = "push_frequency";
inline constexpr std::string_view kRemoteEndlessCondition = "push_start_endless_condition";
inline constexpr std::string_view kRemoteMissionsWinCondition = "push_start_missions_win_condition";
inline constexpr std::string_view kRemoteMissionsLoseCondition = "push_start_missions_lose_condition";
inline constexpr std::string_view kRemoteOrder = "push_order";

// Has to match the initializer of PushManager::m_pushOrder, which repeats the text.
inline constexpr std::string_view kDefaultOrder = "starterpack1;coinspack;coinspack";

inline constexpr std::string_view kIndexExtra = "index";
inline constexpr std::string_view kProductExtra = "product";
inline constexpr std::string_view kCallbackExtra = "callbackOnClose";

// Ends in a blank because the rejected piece is appended directly.
inline constexpr std::string_view kUnknownType = "PushManager - push_order piece skipped, no such pop-up kind: ";

}  // namespace PushTexts
