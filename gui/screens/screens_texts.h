#pragma once

#include <string_view>

// The screen framework's own texts: clip, trigger and state names, extras keys, object paths
// and log lines.
namespace ScreensTexts {

// Extras keys.
inline constexpr std::string_view kIndexKey = "index";
inline constexpr std::string_view kDescriptionIdKey = "descriptionId";
inline constexpr std::string_view kProcessingTitleId = "wait_lbl_title";

// The processing page of the generic popups, as a scene path, and the method that closes it.
inline constexpr std::string_view kProcessingPurchasePath =
    "GUI Manager/Content/GUI_PopupsGeneric(Clone)/PopupProcessingPurchase";
inline constexpr std::string_view kCloseMethod = "Close";

// Transitions.
inline constexpr std::string_view kOpenClip = "Open";
inline constexpr std::string_view kCloseClip = "Close";
inline constexpr std::string_view kShowTrigger = "Show";
inline constexpr std::string_view kHideTrigger = "Hide";
inline constexpr std::string_view kWaitingState = "Waiting";

// Log lines ({0} and {1} are replaced).
inline constexpr std::string_view kKeyAlreadySent = "Key {0} Has already been sent";
inline constexpr std::string_view kGuiNotFound = "The specified GUI cannot be found in the Gui Instances";
inline constexpr std::string_view kInstanceLine = "m_guiInstances[{0}] = {1}";
inline constexpr std::string_view kNullScreen = "NULL";
inline constexpr std::string_view kPairKeyTwice = "Extras: key {0} is given twice; the first value is kept";
inline constexpr std::string_view kPairKeyNotText = "Extras: the key at position {0} is not a text; its pair is skipped";
inline constexpr std::string_view kNoScreenRecord = "GUIManager: screen {0} has no template in the screen database";
inline constexpr std::string_view kEmptyStack = "GUIManager: {0} needs a screen on the stack; there is none";
inline constexpr std::string_view kNoPageIndex = "GUISubGUIBase {0}: shown without a page \"index\"; no page is shown";
inline constexpr std::string_view kMissingClip = "GUITransitionAnimation {0}: no clip {1}; the transition ends at once";
inline constexpr std::string_view kMissingAnimator = "GUITransitionAnimator {0}: no animator; the transition ends at once";

}  // namespace ScreensTexts
