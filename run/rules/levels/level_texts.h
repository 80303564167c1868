/*
 * Holds the fixed texts of the mission levels in one place, as compile-time constants; those with
 * {0} are patterns with a slot for one argument.
 */
#pragma once

#include <string_view>

// The mission levels' keys, resource folders and log lines.
namespace LevelTexts {

inline constexpr std::string_view kLevelsFolder = "Levels/";
inline constexpr std::string_view kObjectivesFolder = "Levels/Objectives/";

// With 12 in the slot this reads LevelData_12_Progress. Values saved under one key are not found
// under another, so a renamed key loses the saved progress.
inline constexpr std::string_view kProgressKey = "LevelData_{0}_Progress";
inline constexpr std::string_view kUnlockedKey = "LevelData_{0}_Unlocked";
inline constexpr std::string_view kLastLevelCompleteKey = "LastLevelComplete";

inline constexpr std::string_view kRemoteObjectivePrefix = "level_objective_";
inline constexpr std::string_view kRemoteStarsPrefix = "level_stars_";
// A single character: ParseThresholds skips exactly one position past it.
inline constexpr char kStarsSeparator = ';';

inline constexpr std::string_view kLoadRemoteConfigLog = "Level {0} LoadRemoteConfig";
inline constexpr std::string_view kObjectiveInfoFoundLog = "Level Objective Info found: {0}";
inline constexpr std::string_view kLoadedObjectiveLog = "Level Loaded Objective: {0}";
inline constexpr std::string_view kObjectiveNotLoadedLog = "Couldn't load Level Objective";
inline constexpr std::string_view kStarInfoFoundLog = "Level Star Info found: {0}";
inline constexpr std::string_view kRefusedPathLog = "Level: refused resource path {0}";
inline constexpr std::string_view kNoCounterLog = "Level {0} has no objective counter";

}  // namespace LevelTexts
