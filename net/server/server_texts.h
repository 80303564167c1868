/*
 * Fixed paths and log texts shared by the server code; the numbered placeholders are filled by
 * position, so their order has to match the values passed at the call.
 */
#pragma once

#include <string_view>

// The dedicated server's file names and server log lines.
namespace ServerTexts {

inline constexpr std::string_view kConfigFilePath = "server.cfg";
inline constexpr std::string_view kPortsFilePath = "ports.txt";
inline constexpr std::string_view kDebugFilePath = "serverlogs/log-";

inline constexpr std::string_view kLogLine = "{0}: {1}\n";
inline constexpr std::string_view kProcessNotHealthy = "Process Not Healthy!!";
// OnHealthCheck passes the player count, the formatted age and the formatted creation time, in
// that order.
inline constexpr std::string_view kUnhealthyDetails = "PlayerCount is {0}, timeDifference is {1}, creationTime is {2}";
inline constexpr std::string_view kCurrentSessionIsNull = "CurrentSession is Null!";
inline constexpr std::string_view kOnProcessTerminate = "OnProcessTerminate()";
inline constexpr std::string_view kShutDownServer = "ShutDownServer()";
inline constexpr std::string_view kShutDownFinished = "ShutDownServer Finished OK";
inline constexpr std::string_view kApplicationQuit = "OnApplicationQuit()";

}  // namespace ServerTexts
