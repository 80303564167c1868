#pragma once

#include <string_view>

// The share pages' string ids, extras keys, object names, layer and timings.
namespace ShareTexts {

inline constexpr std::string_view kLevelTitleId = "global_leveltitle_lbl";
inline constexpr std::string_view kTextureKey = "texture";
inline constexpr std::string_view kPivot = "Pivot";
inline constexpr std::string_view kPodium = "PodiumView(Clone)";
inline constexpr std::string_view kUi3dLayer = "UI3D";
inline constexpr std::string_view kBoardActive = "Active";
inline constexpr float kImagePopupDelay = 1.0f;
inline constexpr float kRigHeight = 1100.0f;

}  // namespace ShareTexts
