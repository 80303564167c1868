#pragma once

#include <string_view>

// The texts of the runner's and the pickups' sounds.
namespace RunSoundTexts {

// The animator integer with the id of the slide animation the rig chose.
inline constexpr std::string_view kAnimationId = "animationId";
// Sewer floors carry this in their object's name.
inline constexpr std::string_view kSewerFloor = "Alcantarilla";
// The mixer's exposed pitch of the coin pickup sound.
inline constexpr std::string_view kPitchCoin = "pitchCoin";

}  // namespace RunSoundTexts
