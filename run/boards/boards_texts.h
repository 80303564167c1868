#pragma once

#include <string_view>

// Layers, tags and log texts of the boards and their handlers.
namespace BoardsTexts {
inline constexpr std::string_view kObstacleLayer = "Obstacle";
inline constexpr std::string_view kDefaultLayer = "Default";
inline constexpr std::string_view kGrindTag = "Fistable";
inline constexpr std::string_view kStreetTag = "Street";

inline constexpr std::string_view kOnEnableObj = "OnEnableObj";
inline constexpr std::string_view kSkateStartActiveFx = "SkateBoard.StartActiveFx";
inline constexpr std::string_view kBoardNotWorn = "The board '{0}' has no Board with a CharacterAttachment; it is not worn";
}  // namespace BoardsTexts
