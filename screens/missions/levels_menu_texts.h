/*
 * Constants that the missions map code shares, so that a key is spelled the same where it is
 * written and where it is read. They are views of string literals, which last for the whole
 * program, so keeping one needs no copy.
 */
#pragma once

#include <string_view>

// The missions map's saved keys, extras, clip names and timings.
namespace LevelsMenuTexts {

// The saved map cursor: "" (never opened), a level id, or kLevelsCompletes + a sibling index.
inline constexpr std::string_view kCursorKey = "GUILevelUnlock";
// The sibling index follows the semicolon directly: index 7 is saved as "levelsCompletes;7".
// Changing this text or kCursorKey would leave cursors that are already saved unrecognised.
inline constexpr std::string_view kLevelsCompletes = "levelsCompletes;";
// Must remain a part of kLevelsCompletes, because LevelsCursor::IsAllCompleted searches the saved
// value for it; if the two drifted apart, a finished map would be read as a level id.
inline constexpr std::string_view kLevelsCompletesMark = "levelsCompletes";
inline constexpr std::string_view kRemoteAnimateList = "level_animate_list";
inline constexpr std::string_view kOneTimeOfferPushed = "one_time_offer_pushed";
inline constexpr std::string_view kMissionsScene = "Missions";
inline constexpr std::string_view kHomeScene = "Home";

inline constexpr std::string_view kCallbackKey = "callback";
inline constexpr std::string_view kCallbackOnCloseKey = "callbackOnClose";
inline constexpr std::string_view kPartProductKey = "partProduct";
inline constexpr std::string_view kCloseCallbackKey = "closeCallback";
inline constexpr std::string_view kGoToCustomStoreKey = "isGoToCustomStore";
inline constexpr std::string_view kIconKey = "icon";
inline constexpr std::string_view kGuiKey = "gui";
inline constexpr std::string_view kSceneNameKey = "sceneName";

inline constexpr std::string_view kAnimIdle = "AnimIdleLevelIndicator";
inline constexpr std::string_view kAnimActive = "AnimActiveLevelIndicator";
inline constexpr std::string_view kAnimDisable = "AnimDisableLevelIndicator";
inline constexpr std::string_view kPadlockShake = "AnimationPressPadlockLock";
inline constexpr std::string_view kOpenTicket = "OpenTicketLevelMenu";
inline constexpr std::string_view kStartLighting = "StartLighting_TovoStation";
inline constexpr std::string_view kIdleLighting = "IdleLighting_TovoStation";
inline constexpr std::string_view kGrayscaleAmount = "_GrayscaleAmount";

inline constexpr std::string_view kObjectivePrefix = "global_";

inline constexpr float kFirstEntryPauseSeconds = 0.5f;
inline constexpr float kGrayscaleFadeSeconds = 1.0f;
inline constexpr float kFadeSeconds = 0.25f;

}  // namespace LevelsMenuTexts
