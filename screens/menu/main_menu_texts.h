/*
 * Holds the fixed texts of the main menu as compile-time views of string literals, which live as
 * long as the program and can be shared by including files without a copy each. They fall into
 * groups: preference keys, remote keys, string ids, extras keys, event names with their
 * parameters, then user properties and categories. main_menu_analytics.cpp combines several groups
 * in one call, for example a flag key that guards an event name.
 */
#pragma once

#include <string_view>

// The main menu's preference keys, remote keys, string ids, extras and analytics names.
namespace MainMenuTexts {

inline constexpr std::string_view kEndlessPlaysCount = "EndlessPlaysCount";
// The flags from here to kSnakeStateSent, apart from kFirstButtonPressed, go through FirstTime,
// where a missing key counts as not yet sent. Changing the text of a key therefore makes its
// once-only report go out again on installations that already sent it.
inline constexpr std::string_view kExperimentSent = "experiment_sent";
inline constexpr std::string_view kFirstSession = "is_first_session";
inline constexpr std::string_view kFirstSelectionMode = "is_first_selection_mode";
// Set by the second mode selection of session 1, and only after kFirstSelectionMode is set. The
// spelling is part of the stored key.
inline constexpr std::string_view kSecondSelectionMode = "is_sent_second_selecion_mode";
// Checked and written directly by SendCategories, which stores 1 after sending the event.
inline constexpr std::string_view kFirstButtonPressed = "first_button_pressed";
inline constexpr std::string_view kSnakeStateSent = "is_sent_snake_state";
inline constexpr std::string_view kFreePremiumPackPushed = "free_premium_pack_pushed";
inline constexpr std::string_view kMultiplayerUnlockPushed = "multiplayer_unlock_pushed";
inline constexpr std::string_view kMultiplayerUnlockAnalyticsSent = "multiplayer_unlock_analytics_sent";
inline constexpr std::string_view kOneTimeOfferPushed = "one_time_offer_pushed";
inline constexpr std::string_view kSubscriptionPushed = "subscription_pushed";

inline constexpr std::string_view kRemoteExitPopup = "exitpopup_enable";
inline constexpr std::string_view kRemoteCrossPromotionSpenders = "crosspromotion_spenders";
// Key of a remote string whose value is used three ways by SendExperiment: as a user property, as
// a category label and as the name of an event.
inline constexpr std::string_view kRemoteExperimentId = "experiment_id";
inline constexpr std::string_view kRemoveAds = "removeads";
inline constexpr std::string_view kPremiumCoinMultiplier = "premiumCoinMultiplier";

inline constexpr std::string_view kLockedDescription = "btnmultiplayer_locked_lbl";
inline constexpr std::string_view kExitDescription = "guigeneric_exitgamedescription_lbl";
inline constexpr std::string_view kUnlockedDescription = "multiplayer_unlocked_lbl";
inline constexpr std::string_view kOrientationDescription = "guichangeorientation_description_lbl";

inline constexpr std::string_view kDescriptionIdKey = "descriptionId";
inline constexpr std::string_view kParamsKey = "params";
inline constexpr std::string_view kCallbackKey = "callback";
inline constexpr std::string_view kClosePressYesKey = "closePressYes";
inline constexpr std::string_view kIsPushedKey = "is_pushed";
inline constexpr std::string_view kSceneNameKey = "sceneName";
inline constexpr std::string_view kGuiKey = "gui";
inline constexpr std::string_view kDataNewGuiKey = "dataNewGui";
inline constexpr std::string_view kRotationTargetKey = "device_rotation_target";
inline constexpr std::string_view kSecondRotationTargetKey = "2nd_device_rotation_target";
inline constexpr std::string_view kSetTextKey = "id_set_text";
inline constexpr std::string_view kCodeOpenGuiKey = "code_open_gui";
inline constexpr std::string_view kRotationCompleteKey = "change_rotation_complete";
inline constexpr std::string_view kMiniGameScene = "MiniGame";

inline constexpr std::string_view kEventMainMenu = "main_menu";
inline constexpr std::string_view kEventFirstMainMenu = "First_main_menu";
inline constexpr std::string_view kEventAppLoaded = "App_loaded";
inline constexpr std::string_view kEventMultiplayerUnlocked = "multiplayer_unlocked";
inline constexpr std::string_view kEventLevelsSelection = "levels_selection";
inline constexpr std::string_view kEventMultiplayerSelection = "multiplayer_selection";
inline constexpr std::string_view kEventEndlessSelection = "endless_selection";
inline constexpr std::string_view kEventSnakeSelection = "snake_selection";
// Differs from kPropertySnakeState, "Snake_State", only in case. This one names the event and the
// other the user property, so they can't stand in for each other.
inline constexpr std::string_view kEventSnakeState = "snake_state";
inline constexpr std::string_view kEventMultiplayerState = "multiplayer_state";
// Logged with kSelectionParameter. The preference that limits it to once is kFirstSelectionMode,
// whose text differs.
inline constexpr std::string_view kEventFirstSelectionMode = "First_selection_mode";
// Logged for the second selection of session 1, whether or not the mode is the same as the first.
inline constexpr std::string_view kEventPlayAgain = "Play_Again";
inline constexpr std::string_view kEventModeSelection = "mode_selection";
inline constexpr std::string_view kSelectionParameter = "selection";
// Goes only with kEventModeSelection in the analytics code; the first and second selection events
// use kSelectionParameter with the same mode names.
inline constexpr std::string_view kModeParameter = "mode";

inline constexpr std::string_view kPropertyExperiment = "Experiment_ID";
inline constexpr std::string_view kPropertyMultiplayerState = "Multiplayer_State";
inline constexpr std::string_view kPropertySnakeState = "Snake_State";
// Starting value of both state properties. The analytics code later moves only the snake state on
// to kPlayed.
inline constexpr std::string_view kNotPlayed = "Not_Played";
inline constexpr std::string_view kPlayed = "Played";

inline constexpr std::string_view kCategoryExperiment = "Experiment";
inline constexpr std::string_view kActionId = "ID";
inline constexpr std::string_view kCategoryModes = "Modes";
// The label sent with this action is the button's position as text, such as "0", whereas the two
// selection actions below send the mode's label.
inline constexpr std::string_view kActionButtonClicked = "Button Clicked";
inline constexpr std::string_view kActionSelection = "Selection";
inline constexpr std::string_view kActionFirstSelection = "First Selection";

}  // namespace MainMenuTexts
