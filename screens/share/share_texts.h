/*
 * Compile-time constants shared by the share pages and the code that fills their picture; being
 * inline, each has one definition however many files include it.
 */
#pragma once

#include <string_view>

// The share pages' string ids, extras keys, object names, layer and timings.
namespace ShareTexts {

// UIShareManager pairs this id with one formatted value, the level number.
inline constexpr std::string_view kLevelTitleId = "global_leveltitle_lbl";
// ShareScreenShot stores the picture in the popup's extras under this key, so a reader has to use
// the same spelling.
inline constexpr std::string_view kTextureKey = "texture";
inline constexpr std::string_view kPivot = "Pivot";
inline constexpr std::string_view kPodium = "PodiumView(Clone)";
inline constexpr std::string_view kUi3dLayer = "UI3D";
inline constexpr std::string_view kBoardActive = "Active";
inline constexpr float kImagePopupDelay = 1.0f;

// The image popup: its file, the share texts, analytics and log lines ({0} is replaced).
inline constexpr std::string_view kScreenshotFile = "Screenshot.png";
inline constexpr std::string_view kImageMimeType = "image/png";
inline constexpr std::string_view kMissionShareId = "gui_gameovermissions_sharedescription";
inline constexpr std::string_view kEndlessShareId = "gui_gameoverendless_sharedescription";
inline constexpr std::string_view kRaceShareId = "gui_gameovermultiplayer_sharedescription";
inline constexpr std::string_view kShareEvent = "share";
inline constexpr std::string_view kModeParameter = "mode";
// The feed page of the social popup logs the same event and parameter names with literal values, 1
// for the multiplayer target and 0 otherwise, so these two must stay in step with it.
inline constexpr int kRunMode = 0;
inline constexpr int kRaceMode = 1;
inline constexpr std::string_view kTookScreenshot = "Took screenshot to: {0}";
inline constexpr std::string_view kDistanceLog = "DISTANCIA: ";
inline constexpr std::string_view kNoPicture = "GUI_imageSave: opened without a \"texture\"; there is nothing to share";
inline constexpr std::string_view kNoGameOver = "There is no Game over gui to show";
inline constexpr float kRigHeight = 1100.0f;

}  // namespace ShareTexts
