#pragma once

#include <string_view>

// The layer names and log texts of the bot driver and the auto-play helper.
namespace BotsTexts {

inline constexpr std::string_view kFloorLayer = "Floor";
inline constexpr std::string_view kNoTemplate = "No bot driver template at ";
inline constexpr std::string_view kNoDriver = "The template has no bot driver: ";

}  // namespace BotsTexts
