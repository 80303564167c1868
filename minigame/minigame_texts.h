/*
 * Gathers the string constants that the minigame's code shares, so that a name used in several
 * places is spelled once. Each is a view of a literal, which lives for the whole program, so a
 * view can be kept without copying. The inline keyword gives a constant one definition however
 * many sources include the header. A view does not turn into a std::string by itself, so
 * GameManager builds one where a std::string is needed.
 */
#pragma once

#include <string_view>

// The minigame's own texts: scenes, saved keys, animator parameters and log lines.
namespace MiniGameTexts {

// Passed to LoadScene and, for kHomeScene, compared with the loaded scene's name by GameManager
// and LoaderManager. A spelling that differs from the scene's would leave both waiting and the
// part databases loaded.
inline constexpr std::string_view kMiniGameScene = "MiniGame";
inline constexpr std::string_view kHomeScene = "Home";

// Values already saved under a key are not found again if its spelling changes.
inline constexpr std::string_view kTutorialCompletedKey = "minigame_snake_tutorial_completed";
inline constexpr std::string_view kControlSelectedKey = "control_selected";

// GameManager::MainMenu hands these to the orientation popup as alternating keys and values:
// kSetTextKey is followed by kBackMenuOrientationText, and kRotationCompleteKey by the callback
// that loads "Home".
inline constexpr std::string_view kBackMenuOrientationText = "guibackmenuorientation_description_lbl";
inline constexpr std::string_view kRotationTargetKey = "device_rotation_target";
inline constexpr std::string_view kSetTextKey = "id_set_text";
inline constexpr std::string_view kRotationCompleteKey = "change_rotation_complete";

// Animator parameters are found by name, so a rename must reach the animator's own data too.
inline constexpr std::string_view kTriggerGrabbed = "grabbed";
inline constexpr std::string_view kTriggerMoved = "isMoved";
inline constexpr std::string_view kTriggerDead = "dead";
inline constexpr std::string_view kIntegerRandom = "random";

inline constexpr std::string_view kCustomizationKeySuffix = "Customization";
inline constexpr std::string_view kDefaultCustomization = "H000C000L000B000";
inline constexpr std::string_view kReplaceCustomizationLog = "ReplaceCustomizationString";
// {0} is the character asked for and {1} the one used in its place.
inline constexpr std::string_view kUnlistedCharacter = "The minigame has no template of character {0}: {1} stands in";
// Logged by GameManager::MainMenu when there is no GUIManager; the scene change is then not made.
inline constexpr std::string_view kNoScreenManager = "The minigame cannot leave: there is no screen manager";
inline constexpr std::string_view kNoUISound = "The minigame has no interface sound {0}";
inline constexpr std::string_view kNoConsumableWeights = "The minigame's consumable weights are all zero: no consumable is placed";
inline constexpr std::string_view kNoCharacters = "The minigame's template list has no characters";

inline constexpr std::string_view kRemoteCollectableInterval = "spawn_collectable_character_interval_snake";
inline constexpr std::string_view kRemoteCoinsByFood = "coins_number_by_food_snake";

inline constexpr std::string_view kEventTutorialBegin = "snake_tutorial_begin";
inline constexpr std::string_view kEventInitialized = "snake_initialized";
inline constexpr std::string_view kEventFinalized = "snake_finalized";
inline constexpr std::string_view kParamTailLength = "tail_length";
inline constexpr std::string_view kParamCoins = "coins";
inline constexpr std::string_view kParamGems = "gems";
inline constexpr std::string_view kParamBoards = "boards";
inline constexpr std::string_view kParamTicketRandom = "ticket_random";
inline constexpr std::string_view kParamBoxes = "boxes";
inline constexpr std::string_view kParamTimes = "times";

inline constexpr std::string_view kEventTutorialComplete = "snake_tutorial_complete";

inline constexpr std::string_view kBackButton = "Cancel";
inline constexpr std::string_view kGUICameraName = "GUI Camera";
inline constexpr std::string_view kTouchColliderName = "TouchUICollider";
inline constexpr std::string_view kNoCountdownPicture = "The count-down has no picture for {0}";

// Tutorial messages: the key fills the string id.
inline constexpr std::string_view kTutorialMessageId = "tutorial_snake_minigame_{0}_lbl";
// Fills {0} of kTutorialMessageId: this key gives
// "tutorial_snake_minigame_tutorialMessageIntro_lbl".
inline constexpr std::string_view kMessageIntro = "tutorialMessageIntro";
inline constexpr std::string_view kMessageLeader = "tutorialMessageLeader";
inline constexpr std::string_view kMessageGoal = "tutorialMessageGoal";
inline constexpr std::string_view kMessageMovement = "tutorialMessageMovement";
inline constexpr std::string_view kMessageMovementPad = "tutorialMessageMovementPad";
inline constexpr std::string_view kMessageFalling = "tutorialMessageFalling";
inline constexpr std::string_view kMessageGrabSecond = "tutorialMessageGrabSecond";
inline constexpr std::string_view kMessageCrashing = "tutorialMessageCrashing";
inline constexpr std::string_view kMessageCrashingSelf = "tutorialMessageCrashingSelf";
inline constexpr std::string_view kMessageGrabThird = "tutorialMessageGrabThird";
inline constexpr std::string_view kMessageFinished = "tutorialMessageFinished";

inline constexpr std::string_view kLightningText = "$1";
inline constexpr std::string_view kTimerLightPrefix = "timer";
inline constexpr std::string_view kTintColor = "_TintColor";
inline constexpr std::string_view kPivotName = "Pivot";
inline constexpr std::string_view kMainLightTag = "Main Light";

}  // namespace MiniGameTexts
