#pragma once

#include <string_view>

// The track's own texts: tags, name parts and log lines.
namespace TrackTexts {

// The tag of the runner's collider, which the street triggers answer to.
inline constexpr std::string_view kPlayerTag = "Player";
// What the engine appends to the name of an instantiated copy.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

inline constexpr std::string_view kNoRegistry = "SpawnScript '{0}': the current rules have no track registry; its lists stay empty";
inline constexpr std::string_view kStreetLengthZero =
    "ObstacleModule '{0}': street '{1}' has length 0; its obstacles are placed at the street's start";

inline constexpr std::string_view kNoTransition = "SpawnScript Pasando sin transicion!";
inline constexpr std::string_view kTooManyTries = "SpawnScript: no street found after 1000 tries";
inline constexpr std::string_view kNoStreetForElement = "SpawnScript '{0}': element {1} finds no street template";
inline constexpr std::string_view kNoElements = "SpawnScript '{0}': no element can place a street";

// The spawn script's debug panel.
inline constexpr std::string_view kPanelTitle = "SpawnScript";
inline constexpr std::string_view kPanelScript = "SpawnScript: ";
inline constexpr std::string_view kPanelElement = "Current Element: ";
inline constexpr std::string_view kPanelStreet = "Last Street: ";
inline constexpr std::string_view kPanelObstacle = "Last Obst: ";

}  // namespace TrackTexts
