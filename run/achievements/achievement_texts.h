#pragma once

#include <string_view>

// Log lines of the achievements, written under the class name "Game Center".
namespace AchievementTexts {

inline constexpr std::string_view kLogClass = "Game Center";
inline constexpr std::string_view kStart = "Start";
inline constexpr std::string_view kInit = "Achievement -> Init()";
inline constexpr std::string_view kUnlocked = "Achievement Unlocked";
inline constexpr std::string_view kAddListeners = " -> AddListeners";
inline constexpr std::string_view kRemoveListeners = " -> RemoveListeners";
inline constexpr std::string_view kUnlock = " Unlock Achievement";
inline constexpr std::string_view kMissionProgressUpdated = "LevelCompleteAchievement -> MissionProgressUpdated";

}  // namespace AchievementTexts
