/*
 * Fixed texts for log reports, an on-screen overlay and a session window, kept as compile-time
 * views of string literals, so they own no memory and stay valid for the whole run. Numbered
 * placeholders such as {0} are filled by position, so an argument order must change together with
 * its text. Texts ending in a newline can be appended one after another to build a multi-line
 * report.
 */
#pragma once

#include <string_view>

// The texts of the race's replication components.
namespace SyncTexts {

inline constexpr std::string_view kBadRunnerState = "Malformed runner state message discarded: ";
inline constexpr std::string_view kReportReceived = "Received SyncInfo: {0}, last Timestamp: {1}\n";
// Takes six arguments: five state values, then the local time as {5}. The adjacent literals join
// into one text.
inline constexpr std::string_view kReportOriginal =
    "originalPosition: {0}\noriginalDistance: {1}\noriginalSpeed: {2}\noriginalGround: {3}\noriginalCrouch: {4}\n"
    "localTimeNow: {5}\n";
// Repeats the five state values in the order of kReportOriginal, so both blocks compare line by
// line, then takes two times, {5} and {6}.
inline constexpr std::string_view kReportReceivedState =
    "receivedPosition: {0}\nreceivedDistance: {1}\nreceivedSpeed: {2}\nreceivedGround: {3}\nreceivedCrouch: {4}\n"
    "receivedTime: {5}\nadjustedTime: {6}\n";
inline constexpr std::string_view kReportMultipliers = "Received Speed Multiplier Sync Info: {0}\n";
inline constexpr std::string_view kReportMultiplierId = "Multiplier Id: {0}\n";
inline constexpr std::string_view kReportMultiplierCreated = "Multiplier Did not Exist, Created\n";
// Has no newline at the end, so whatever is appended next continues on the same line.
inline constexpr std::string_view kReportAdjust = "Starting Adjust Simulation, adjustTime is {0}: ";
inline constexpr std::string_view kReportDiff = "m_currentDiff: {0}\nm_remainingAdjustTime: {1}\n";

inline constexpr std::string_view kCharacterSyncTitle = "CharacterSync";
inline constexpr std::string_view kOverlayName = "Name: {0}";
inline constexpr std::string_view kOverlayStartTime = "GameStartTimeStamp: {0}";
inline constexpr std::string_view kOverlayDiff = "CurrentDiff: {0}";
inline constexpr std::string_view kOverlaySpeedMult = "CurrentSpeedMult: {0}";
inline constexpr std::string_view kOverlayStep = "Step: {0}";

inline constexpr std::string_view kPathProgress = "Path Progress Sync: {0}, {1}, {2}";
// The trailing space separates the prefix from the text appended to it.
inline constexpr std::string_view kExecuteCommand = "ExcecuteCommand Controls ";
inline constexpr std::string_view kCharacterPrefix = "Character ";
inline constexpr std::string_view kStartLogging = "StartLogging";
inline constexpr std::string_view kDebugListenerId = "MultiplayerDebugListener";

inline constexpr std::string_view kSessionWindow = "GameSession";
inline constexpr std::string_view kSessionSet = "Session Setted";
inline constexpr std::string_view kSessionRule = "-------------------------";
inline constexpr std::string_view kSessionGameInfo = "GameInfo";
inline constexpr std::string_view kSessionState = "State: {0}";
inline constexpr std::string_view kSessionPlayers = "Players: {0}";
inline constexpr std::string_view kSessionPlayer = "Player: {0}";
inline constexpr std::string_view kSessionId = "ID: {0}";
inline constexpr std::string_view kSessionPosition = "Position: {0}";
inline constexpr std::string_view kSessionStatus = "Status: {0}";
inline constexpr std::string_view kSessionNone = "Session Not Initialized";

}  // namespace SyncTexts
