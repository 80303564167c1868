/*
 * Holds the string constants for the menu, so the keys that are both read and written are spelled
 * in one place.
 */
#pragma once

#include <string_view>

// The main menu's remote keys, preference keys and log lines.
namespace MenuTexts {

inline constexpr std::string_view kRandomPositionKey = "mainmenu_buttons_random_pos";
inline constexpr std::string_view kOrderKey = "order_button_menu";
inline constexpr std::string_view kOrderSeparator = ";";
inline constexpr std::string_view kNoButtonNamed = "GUIRandomPositionButtons: no button named like {0}";

inline constexpr std::string_view kLockConditionKey = "multiplayer_lock_condition";
inline constexpr std::string_view kLockConditionLocalKey = "multiplayer_lock_condition_local";
// Written over the stored condition when the lock is lifted; it reads back as flag false, level 1.
inline constexpr std::string_view kUnlockedCondition = "false;1";
inline constexpr std::string_view kLevelPathStart = "City1/Level";

inline constexpr std::string_view kSetsFlowKey = "UISetsFlow";

}  // namespace MenuTexts
