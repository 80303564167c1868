#pragma once

#include <string_view>

// Preference keys, clip and scene names of the tutorial and intro overlays.
namespace TutorialTexts {

inline constexpr std::string_view kEndlessIntroKey = "EndlessIntro";
inline constexpr std::string_view kSequentialIntro = "SequentialIntro";
inline constexpr std::string_view kFastIntro = "FastIntro";
inline constexpr std::string_view kExit = "Exit";

inline constexpr std::string_view kHomeScene = "Home";

inline constexpr std::string_view kNoPhasePanel = "GUITutorialBase: no panel for phase {0}; every panel stays hidden";

}  // namespace TutorialTexts
