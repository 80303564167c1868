#pragma once

#include <string_view>

// The mission labels' placeholders, string ids and timings.
namespace MissionTexts {

inline constexpr std::string_view kQuantityPlaceholder = "#";
inline constexpr std::string_view kPauseMissionsIdStart = "guipausemissions_";
inline constexpr float kObjectiveShownSeconds = 10.0f;
inline constexpr float kProgressShownSeconds = 5.0f;

}  // namespace MissionTexts
