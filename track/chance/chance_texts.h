/*
 * Holds the warnings logged by the chance spawners; in the two ChanceSpawner texts, {0} is filled
 * with the game object's name through FormatText.
 */
#pragma once

#include <string_view>

// Log texts of the chance spawners.
namespace ChanceTexts {

inline constexpr std::string_view kNothingToSpawn = "ChanceSpawner '{0}': no template or no spot; nothing is placed";
inline constexpr std::string_view kMissingTemplate = "ChanceSpawner '{0}': the chosen template is missing; nothing is placed";
inline constexpr std::string_view kDefaultInit =
    "Initialized ChanceObjectSpawner with default Init! This will work as a normal ObjectSpawner! You probably don't "
    "want that.";

}  // namespace ChanceTexts
