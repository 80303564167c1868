/*
 * Gives the loading screen and its silhouettes their strings, which are matched by value against
 * extras, rig children, layers and animator names, so a change here needs the same change on the
 * other side.
 */
#pragma once

#include <string_view>

// The loading screen's extras, defaults, object names and log lines.
namespace LoadingTexts {

inline constexpr std::string_view kDefaultScene = "Home";
inline constexpr std::string_view kSceneNameKey = "sceneName";
inline constexpr std::string_view kGuiKey = "gui";
inline constexpr std::string_view kReplaceBeforeKey = "isReplaceBeforeChangeScene";
inline constexpr std::string_view kDataNewGuiKey = "dataNewGui";

inline constexpr std::string_view kPivot = "Pivot";
inline constexpr std::string_view kLayer = "UI3D";
// Played as a state on the character's animator, whereas kMonkeyRun is a bool parameter set on the
// monkey's.
inline constexpr std::string_view kRunningState = "LoadingRunning";
inline constexpr std::string_view kMonkeyRun = "is_run";

inline constexpr std::string_view kLoadTwice = "ERROR: LoadGame called multiple times!";
inline constexpr std::string_view kNoPrefabManager =
    "GUILoadingIngame: no PrefabManager in the scene; the character silhouette is left out";
// PivotOf fills {0} with the rig's name.
inline constexpr std::string_view kNoPivot = "GUILoadingIngame: the camera rig {0} has no \"Pivot\" child";

}  // namespace LoadingTexts
