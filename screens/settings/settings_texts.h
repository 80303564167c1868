#pragma once

#include <array>
#include <string_view>

// The settings screen's and the orientation prompt's string ids, extras keys and other texts.
namespace SettingsTexts {

// Labels.
inline constexpr std::string_view kLastSavedId = "guiconfig_lastsaved_lbl";
inline constexpr std::string_view kBlankLabel = " ";
inline constexpr std::string_view kSharedMessageId = "shared_message";

// Sharing the game.
inline constexpr std::string_view kShareLineBreak = "\n";
inline constexpr std::string_view kShareMimeType = "text/html";
inline constexpr std::string_view kShareChooserTitle = "Select sharing app";
inline constexpr std::string_view kMarketUrlKey = "market_url";

// Cloud confirmations and results.
inline constexpr std::string_view kSaveTitleId = "guiconfirmsavedcloud_title_lbl";
inline constexpr std::string_view kSaveDescriptionId = "guiconfirmsavedcloud_description_lbl";
inline constexpr std::string_view kLoadTitleId = "guiconfirmdownloadcloud_title_lbl";
inline constexpr std::string_view kLoadDescriptionId = "guiconfirmdownloadcloud_description_lbl";
inline constexpr std::string_view kUploadingId = "global_uploading_lbl";
inline constexpr std::string_view kDownloadingId = "global_downloading_lbl";
inline constexpr std::string_view kSaveSuccessId = "global_savedSuccess_lbl";
inline constexpr std::string_view kSaveFailedId = "global_savedfailed_lbl";
inline constexpr std::string_view kLoadSuccessId = "global_downloadSaveSuccess_lbl";
inline constexpr std::string_view kLoadFailedId = "global_downloadSaveFailed_lbl";

// The social-network button turns input back on this long after its login ends.
inline constexpr float kFacebookInputDelay = 1.0f;

// Orientation prompt (its extras keys are the main menu's).
inline constexpr float kIndicatorDelay = 0.5f;
// Animator states, indexed by the device orientation's number.
inline constexpr std::array<std::string_view, 7> kOrientationNames = {
    "Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "FaceUp", "FaceDown"};

}  // namespace SettingsTexts
