#pragma once

#include <string>

// Extras keys of the generic popups. "params" holds a std::vector<Language::FormatValue>;
// "descriptionExtra" that or a text; "callback" a UI::Action (accept) or UI::BoolAction (yes/no).
namespace PopupTexts {

inline const std::string kTitleId = "titleId";
inline const std::string kTitle = "title";
inline const std::string kTitleText = "titleText";
inline const std::string kDescriptionId = "descriptionId";
inline const std::string kParams = "params";
inline const std::string kDescriptionExtra = "descriptionExtra";
inline const std::string kDescription = "description";
inline const std::string kDescriptionText = "descriptionText";
inline const std::string kClosePressAccept = "closePressAccept";
inline const std::string kClosePressYes = "closePressYes";
inline const std::string kClosePressNo = "closePressNo";
inline const std::string kCallback = "callback";

// Extras the tutorial popups give the loading overlay.
inline const std::string kGui = "gui";
inline const std::string kSceneName = "sceneName";
inline const std::string kIsReplaceBeforeChangeScene = "isReplaceBeforeChangeScene";
inline const std::string kHomeScene = "Home";

}  // namespace PopupTexts
