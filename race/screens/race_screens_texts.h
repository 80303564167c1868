/*
 * Central spelling of the fixed texts and numbers that the race's screens share, with one small
 * function that turns a pickup kind into text. The constants are inline and constexpr, so every
 * file that includes the header uses the same objects and nothing has to be set up at start-up.
 * The views cover string literals, which live as long as the program, so a view can be kept
 * without copying. The array of kinds and the function's switch list the same five kinds and have
 * to grow together when a kind is added.
 */
#pragma once

#include <array>
#include <string_view>

#include "foundation/keys/multiplayer_consumable_type.h"

// The saved keys, extras, clip names, string ids and events of the race's home and its popups.
namespace ZK::UI::RaceScreensTexts {

// The five race-pickup kinds in the order the screens walk them.
inline constexpr std::array<MultiplayerConsumableType, 5> kPickupKinds = {
    MultiplayerConsumableType::Mine, MultiplayerConsumableType::Bubble, MultiplayerConsumableType::Bazooka,
    MultiplayerConsumableType::SpeedBoost, MultiplayerConsumableType::UltimateOrb};

// The kind's enumeration name (the key of its icon); empty for None and Max.
constexpr std::string_view KindName(const MultiplayerConsumableType kind) {
    // Each case returns a view of a literal, so the result can be kept. The texts are written out
    // by hand: renaming an enumerator does not change the text returned for it.
    switch (kind) {
        case MultiplayerConsumableType::Mine: return "Mine";
        case MultiplayerConsumableType::Bubble: return "Bubble";
        case MultiplayerConsumableType::Bazooka: return "Bazooka";
        case MultiplayerConsumableType::SpeedBoost: return "SpeedBoost";
        case MultiplayerConsumableType::UltimateOrb: return "UltimateOrb";
        // The default also takes values outside the enumeration and a kind added later without its
        // own case. Such a kind compiles quietly and gets an empty name, so callers must be ready
        // for an empty view.
        default: return {};
    }
}

// Home.
inline constexpr std::string_view kHomeEvent = "multiplayer_home";
inline constexpr std::string_view kSearchingGameEvent = "multiplayer_searchinggame";
// Saved values are found by this exact text. Changing it leaves what is already stored under the
// old name unread.
inline constexpr std::string_view kFirstEntryKey = "firstEntryToMultiplayer";
inline constexpr std::string_view kMatchesCompletedKey = "number_match_multiplayer_completed";
inline constexpr std::string_view kPressedSuffix = "FeedbackPressed";
inline constexpr std::string_view kRaceScene = "Multiplayer Server Offline";
inline constexpr std::string_view kHomeScene = "Home";
inline constexpr std::string_view kShowItems = "ShowItemAvailable";
inline constexpr std::string_view kHideItems = "HideItemAvailable";
// Starts with the same four letters as kPrizeHolderPrefix, so a test for "Item" also accepts a
// name such as "Item-Mine", while a test for "Item-" rejects "Item1".
inline constexpr std::string_view kItemPrefix = "Item-";
inline constexpr std::string_view kPivot = "Pivot";
inline constexpr std::string_view kPreviewLayer = "UI3D";
inline constexpr float kHomeRigHeight = 1100.0f;
inline constexpr int kNicknameNumberEnd = 99999;
inline constexpr int kMinPickups = 3;

// Extras.
inline constexpr std::string_view kIsLoadSceneKey = "is_load_scene";
inline constexpr std::string_view kIsTimeScale0Key = "isTimeScale0";
inline constexpr std::string_view kErrorMessageKey = "errorMessage";
inline constexpr std::string_view kOnCloseCallbackKey = "OnCloseCallback";
inline constexpr std::string_view kChangeUserNameCallbackKey = "changeUserNameCallback";

// Box shop.
inline constexpr std::string_view kOpenInterfaceScreen = "OpenInterface_GuiBuyPickups";
inline constexpr std::string_view kOpenBoxScreen = "OpenPickupsBox_GuiBuyPickups";
inline constexpr std::string_view kCloseBoxScreen = "ClosePickupsBox_GuiBuyPickups";
inline constexpr std::string_view kOpenInterfaceBox = "OpenInterface_PickupsBox";
// This name and the next end in "PickupBox", while the one above ends in "PickupsBox". The names
// cannot be built from one shared suffix.
inline constexpr std::string_view kOpenBoxBox = "OpenPickupsBox_PickupBox";
inline constexpr std::string_view kCloseBoxBox = "ClosePickupsBox_PickupBox";
inline constexpr std::string_view kPivotBox = "PivotBox";
inline constexpr std::string_view kPrizeHolderPrefix = "Item";
inline constexpr std::string_view kPrizeChild = "Prize";
inline constexpr float kBoxRigHeight = 1000.0f;
inline constexpr std::string_view kEmptyPrizeTable = "The pickup box's prize table is empty: no box is taken";

// Nickname.
inline constexpr std::string_view kRemoteBanListKey = "Multiplayer_nickname_banned";
inline constexpr char kBanListSeparator = ';';
inline constexpr std::string_view kNicknameBanned = "guinicknamebaned_lbl";

// Error pages.
inline constexpr std::string_view kWrongVersion = "wrong GameVersion";
inline constexpr std::string_view kVersionDescription = "guiconnectionerror_gameVersion_description_lbl";
inline constexpr std::string_view kConnectionDescription = "guiconnectionerror_description_lbl";
inline constexpr std::string_view kOpenButton = "global_open_btn";
inline constexpr std::string_view kBuyButton = "global_buy_btn";

// Tutorial.
inline constexpr std::string_view kTutorialFirst = "MultiplayerTutorial01";
inline constexpr std::string_view kTutorialSecond = "MultiplayerTutorial02";
inline constexpr float kTutorialSceneHeight = 1000.0f;

// Region list.
inline constexpr std::string_view kServerRegionKey = "id_server_region";
inline constexpr std::string_view kRegionSelected = "BGRegionSelected";

// Race HUD.
inline constexpr std::string_view kFirstIngameKey = "is_first_multiplayer_ingame";
// Differs from kMultiplayerStateEvent only in its capitals; swapping the two compiles without a
// warning.
inline constexpr std::string_view kMultiplayerStateProperty = "Multiplayer_State";
inline constexpr std::string_view kMultiplayerStatePlayed = "Played";
inline constexpr std::string_view kMultiplayerStateEvent = "multiplayer_state";
inline constexpr std::string_view kPressPickupRemoteKey = "multiplayer_indicator_press_pickup";
inline constexpr std::string_view kLostFocusMessage = "Error: Party Offline Lost Focus";
inline constexpr std::string_view kShowPickupButton = "ShowButtonPickupIngame";
inline constexpr std::string_view kHidePickupButton = "HideButtonPickupIngame";
inline constexpr std::string_view kPickupButtonSpeed = "speed";
inline constexpr std::string_view kPlacePrefix = "#";

// Race results.
inline constexpr std::string_view kDefaultFlag = "default";
inline constexpr float kPodiumHeight = 1000.0f;
inline constexpr float kShareFadeIn = 0.25f;
// Zero leaves no solid stretch between the fades: 0.25 + 0 + 0.25 makes 0.5 in all.
inline constexpr float kShareFadeSolid = 0.0f;
inline constexpr float kShareFadeOut = 0.25f;

}  // namespace ZK::UI::RaceScreensTexts
