/*
 * Gathers the strings and default numbers that the set code shares, so that the reader and the
 * writer of a key use one spelling.
 */
#pragma once

#include <string_view>

// The preference keys, remote keys, resource root and log messages of the outfit sets.
namespace ZK::SetsTexts {

inline constexpr std::string_view kRoot = "Customization/Sets/";
// Saved in the player preferences, like the three below: a changed key would leave the stored
// value unread.
inline constexpr std::string_view kNextTrySet = "NextTrySet";
inline constexpr std::string_view kNextTryCharacter = "NextTryCharacter";
inline constexpr std::string_view kSetsTryEndless = "TrySetPopupEndless";
inline constexpr std::string_view kSetsTryLevels = "TrySetPopupLevels";
// Progress values that get a first offer whatever the roll, split by kListSeparator: levels 6 and
// 12 here, run counts 3 and 7 in the next.
inline constexpr std::string_view kDefaultTryLevels = "6;12";
inline constexpr std::string_view kDefaultTryEndless = "3;7";
inline constexpr int kDefaultTryProbability = 5;
inline constexpr std::string_view kRemoteTryLevels = "sets_try_popup_levels";
inline constexpr std::string_view kRemoteTryLevelsProbability = "sets_try_popup_levels_probability";
inline constexpr std::string_view kRemoteTryEndless = "sets_try_popup_endless";
inline constexpr std::string_view kRemoteTryEndlessProbability = "sets_try_popup_endless_probability";
// Also joins the saved lists, so with another separator the stored ones would no longer split into
// their entries.
inline constexpr std::string_view kListSeparator = ";";
// Extras of the set screen.
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kSetType = "setType";
inline constexpr std::string_view kProducts = "products";
inline constexpr std::string_view kCurrentGUI = "currentGUI";

inline constexpr std::string_view kNoPartProduct =
    "Sets: the token \"{0}\" of \"{1}\" has no part product; the string wears no set";
inline constexpr std::string_view kNoTemplate = "Sets: no set template at \"{0}\"; no set extras applied";
inline constexpr std::string_view kNoRunnerTemplate = "Sets: no runner template for character {0}";

}  // namespace ZK::SetsTexts
