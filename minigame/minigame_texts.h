#pragma once

#include <string_view>

// The minigame's own texts: scenes, saved keys, animator parameters and log lines.
namespace MiniGameTexts {

inline constexpr std::string_view kMiniGameScene = "MiniGame";
inline constexpr std::string_view kHomeScene = "Home";

inline constexpr std::string_view kTutorialCompletedKey = "minigame_snake_tutorial_completed";
inline constexpr std::string_view kControlSelectedKey = "control_selected";

inline constexpr std::string_view kBackMenuOrientationText = "guibackmenuorientation_description_lbl";
inline constexpr std::string_view kRotationTargetKey = "device_rotation_target";
inline constexpr std::string_view kSetTextKey = "id_set_text";
inline constexpr std::string_view kRotationCompleteKey = "change_rotation_complete";

inline constexpr std::string_view kTriggerGrabbed = "grabbed";
inline constexpr std::string_view kTriggerMoved = "isMoved";
inline constexpr std::string_view kTriggerDead = "dead";
inline constexpr std::string_view kIntegerRandom = "random";

inline constexpr std::string_view kCustomizationKeySuffix = "Customization";
inline constexpr std::string_view kDefaultCustomization = "H000C000L000B000";
inline constexpr std::string_view kReplaceCustomizationLog = "ReplaceCustomizationString";
inline constexpr std::string_view kUnlistedCharacter = "The minigame has no template of character {0}: {1} stands in";
inline constexpr std::string_view kNoScreenManager = "The minigame cannot leave: there is no screen manager";
inline constexpr std::string_view kNoUISound = "The minigame has no interface sound {0}";
inline constexpr std::string_view kNoCharacters = "The minigame's template list has no characters";

}  // namespace MiniGameTexts
