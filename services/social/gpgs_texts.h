/*
 * Holds the string keys, log lines and small limits that the games-service code reads instead of
 * literals. SocialManager uses the two login keys to remember sign-in results between starts, and
 * the save name to find its one cloud slot. Everything is a compile-time constant, so nothing here
 * needs setting up.
 */
#pragma once

#include <string_view>

// Keys, names and log lines of the games-service layer.
namespace GPGSTexts {

// Stored as an int: missing or 1 means the first silent sign-in has not been tried, 0 that it has.
inline constexpr std::string_view kFirstLoginKey = "gpgs_first_login";
inline constexpr std::string_view kPlayerIsLoggedKey = "gpgs_player_is_logged";
inline constexpr std::string_view kSaveName = "Zorvik_Save_State";
inline constexpr std::string_view kSelectSavedGameTitleId = "guiconfig_selectsavedgame_lbl";
inline constexpr int kMaxSavedGamesListed = 5;
// Ends with a space because the date is appended directly after it.
inline constexpr std::string_view kDescriptionPrefix = "Saved game at ";
inline constexpr std::string_view kDescriptionSeparator = "|";

inline constexpr std::string_view kSaveSuccess = "### Save Game Success ###";
inline constexpr std::string_view kSaveError = "### Error Save Game ###";
inline constexpr std::string_view kLoadSuccess = "### Data Loaded Success ###";
inline constexpr std::string_view kLoadError = "### Error Load Data ###";
inline constexpr std::string_view kReportScore = "ReportScore {0} to {1}";

inline constexpr std::string_view kPhaseError = "Error TutorialPhase try phase";
inline constexpr std::string_view kPhasePresent = "Has LastCompletedTutorialPhase";
inline constexpr std::string_view kPhaseComplete = "ChangeToComplete";

// The build's service ids.
inline constexpr std::string_view kIdsPath = "Settings/GPGSIds";
// Steps of the two incremental achievements, one a completed level.
inline constexpr int kTenLevelsSteps = 10;
inline constexpr int kHundredLevelsSteps = 100;

}  // namespace GPGSTexts
