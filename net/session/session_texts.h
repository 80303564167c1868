/*
 * Holds the fixed texts of the session as compile-time string views, so nothing is allocated until
 * a caller builds a string. Several log lines are stored in pieces that the wait routines join
 * around a name or status. The spaces at the edges of those pieces belong to the text.
 */
#pragma once

#include <string_view>

// The session's message id, answers and log lines.
namespace SessionTexts {

inline constexpr std::string_view kSharedMessageId = "MultiplayerSession";
inline constexpr std::string_view kNone = "None";
inline constexpr std::string_view kNotSet = "Not Set";
// The reason WaitForAllPlayerStatus passes on when it refuses players who are late.
inline constexpr std::string_view kWaitTimeExceeded = "Wait time exceeded";
// Same text as NetIds::kPlayerLocal, which UNetwork::localClientId() returns for a local host;
// changing one alone would make them differ.
inline constexpr std::string_view kPlayerLocal = "playerLocal";
inline constexpr std::string_view kBot = "bot";
inline constexpr std::string_view kDefaultCountry = "default";
inline constexpr std::string_view kCustomizationKeySuffix = "Customization";

inline constexpr std::string_view kCreated = "Created MultiplayerSession";
inline constexpr std::string_view kCloseCurrentSession = "CloseCurrentSession";
inline constexpr std::string_view kPlayerInfoUpdate = "Player Info Update: ";
inline constexpr std::string_view kCannotAddWithoutFullData = "Player Cannot be Added without Full Data!!: ";
inline constexpr std::string_view kAddedAndDelayedConnect = "Player Added and Delayed Connect: ";
inline constexpr std::string_view kNetworkDisconnected = "OnNetworkDisconnected ";
inline constexpr std::string_view kWaitingForAllPlayersStart = "Waiting for all players to be ";
// Joined with the two pieces below, for example "Waiting for " + "Ann" + " to be " + status +
// "...".
inline constexpr std::string_view kWaitingForStart = "Waiting for ";
inline constexpr std::string_view kWaitingForMiddle = " to be ";
inline constexpr std::string_view kWaitingForGameStateStart = "Waiting for game state to be ";
inline constexpr std::string_view kWaitingEnd = "...";
inline constexpr std::string_view kWaitStatusStart = "WaitStatus ";
inline constexpr std::string_view kWaitStatusEnd = " finished.";

// Server log lines.
inline constexpr std::string_view kPlayerRefused = "Player Refused: {0}, SessionId: {1}, Error: {2}";
inline constexpr std::string_view kPlayerAccepted = "Player Accepted: {0}, SessionId: {1}";
inline constexpr std::string_view kPolicyDenyAll = "UpdatePlayerSessionCreationPolicy DENY_ALL";
inline constexpr std::string_view kPolicyAcceptAll = "UpdatePlayerSessionCreationPolicy ACCEPT_ALL";

}  // namespace SessionTexts
