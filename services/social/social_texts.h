#pragma once

#include <string_view>

// Preference and remote keys of the social-network manager.
namespace SocialTexts {

inline constexpr std::string_view kSessionCountKey = "FacebookSessionCount";
inline constexpr std::string_view kAutoLoginKey = "IsLoggedInFacebook";
inline constexpr std::string_view kFirstLoginKey = "FacebookLogin";
inline constexpr std::string_view kHighScoreKey = "HighScore";
inline constexpr std::string_view kLastLevelCompleteKey = "LastLevelComplete";
// The saved game mode of the player configuration; 0 is Endless.
inline constexpr std::string_view kCurrentGameModeKey = "CurrentGameMode";
inline constexpr int kEndlessGameMode = 0;

inline constexpr std::string_view kRemoteFacebookActive = "facebook_active";
inline constexpr std::string_view kRemotePopupLevelsSessions = "facebook_popup_levels_sessions";
inline constexpr std::string_view kRemotePopupLevelsPlaycount = "facebook_popup_levels_playcount";
inline constexpr std::string_view kRemotePopupMainmenuSessions = "facebook_popup_mainmenu_sessions";

}  // namespace SocialTexts
