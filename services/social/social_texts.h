/*
 * Names the player-prefs and remote-config entries that the Facebook manager and its user data
 * share. The first group is stored on the device, the second is read from the remote
 * configuration.
 */
#pragma once

#include <string_view>

// Preference and remote keys of the social-network manager.
namespace SocialTexts {

inline constexpr std::string_view kSessionCountKey = "FacebookSessionCount";
inline constexpr std::string_view kAutoLoginKey = "IsLoggedInFacebook";
inline constexpr std::string_view kFirstLoginKey = "FacebookLogin";
// Read as a float, whereas the level key below is read as an int.
inline constexpr std::string_view kHighScoreKey = "HighScore";
inline constexpr std::string_view kLastLevelCompleteKey = "LastLevelComplete";

inline constexpr std::string_view kRemoteFacebookActive = "facebook_active";
inline constexpr std::string_view kRemotePopupLevelsSessions = "facebook_popup_levels_sessions";
inline constexpr std::string_view kRemotePopupLevelsPlaycount = "facebook_popup_levels_playcount";
inline constexpr std::string_view kRemotePopupMainmenuSessions = "facebook_popup_mainmenu_sessions";

}  // namespace SocialTexts
