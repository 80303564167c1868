#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The preference entries the cloud save copies after the inventory's three, in save and
// restore order. A series row stands for the keys of consecutive indexes from 001.
namespace CloudSaveTable {

enum class Kind { Int, Float, Text };

struct Row {
    // A series row's key is a pattern: {0} = `seriesId`, {1} = the index as three digits.
    std::string_view key;
    Kind kind;
    std::string_view seriesId = {};
};

inline constexpr std::string_view kStoreKey = "store";
inline constexpr std::string_view kCharacterKey = "characterSelected";
inline constexpr std::string_view kBoardKey = "boardSelected";
inline constexpr std::string_view kPlayCountKey = "PlayCount";
inline constexpr std::string_view kTutorialPhaseKey = "LastCompletedTutorialPhase";
// The tutorial phase is also stored as an int right after this row.
inline constexpr std::string_view kPhaseCopyAfterKey = "LevelsEndlessUnlocked";

std::span<const Row> Rows();
// Index of the row of that single key; Rows().size() when there is none.
std::size_t RowOf(std::string_view key);

// Visits every key of the rows that `present` accepts, in order, with the index of its row:
// a single key when present, a series from index 1 up to the first index not present.
void ForEachPresentKey(const std::function<bool(const std::string&)>& present,
                       const std::function<void(const std::string& key, std::size_t row)>& visit);

}  // namespace CloudSaveTable
