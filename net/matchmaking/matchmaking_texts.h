/*
 * Holds the exact strings exchanged with the service, shared by the code that writes queries and
 * the code that reads replies. A change to a key here changes both what is sent and what is
 * recognised wherever that constant is used.
 */
#pragma once

#include <string_view>

// The query keys, reply keys and texts of the matchmaking service.
namespace KxGamelift::MatchmakingTexts {

// Query keys.
inline constexpr std::string_view kFleetAlias = "fleet_alias";
// Also a reply key: it names the region of a realm entry.
inline constexpr std::string_view kRegion = "region";
inline constexpr std::string_view kMaxResults = "max_results";
inline constexpr std::string_view kGameId = "game_id";
inline constexpr std::string_view kGameName = "game_name";
inline constexpr std::string_view kIsFull = "is_full";
inline constexpr std::string_view kMinPlayerCount = "min_player_count";
inline constexpr std::string_view kMaxPlayerCount = "max_player_count";
inline constexpr std::string_view kSortByCreationMillis = "sort_by_creation_millis";
inline constexpr std::string_view kSortByPlayerCount = "sort_by_player_count";
inline constexpr std::string_view kQueueName = "queue_name";
// Also read from realm entries in replies.
inline constexpr std::string_view kBuildName = "build_name";
inline constexpr std::string_view kCustomQueueFilterPrefix = "cqf_";
inline constexpr std::string_view kCreator = "creator";
inline constexpr std::string_view kCapacity = "capacity";
// The name of a game to create; a search filter sends the name under kGameName instead, so the two
// do not overwrite each other in a combined request.
inline constexpr std::string_view kName = "name";

// Reply keys.
inline constexpr std::string_view kResult = "result";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kPlayerSession = "player_session";
inline constexpr std::string_view kGameSession = "game_session";
inline constexpr std::string_view kIpAddress = "ip_address";
inline constexpr std::string_view kPort = "port";
// Fills PlayerSessionId of a join result.
inline constexpr std::string_view kSessionId = "session_id";
inline constexpr std::string_view kGameSessionId = "game_session_id";
inline constexpr std::string_view kFleetId = "fleet_id";
inline constexpr std::string_view kPlayerData = "player_data";
inline constexpr std::string_view kRealmList = "realm_list";
inline constexpr std::string_view kRegionList = "region_list";
inline constexpr std::string_view kBuildList = "build_list";
inline constexpr std::string_view kCustomData = "custom_data";

// Values and statuses.
inline constexpr std::string_view kTrue = "true";
inline constexpr std::string_view kFalse = "false";
inline constexpr std::string_view kAscendent = "asc";
inline constexpr std::string_view kDescendent = "desc";
// The client compares the status with this text to choose between parsing the body and reporting
// an error.
inline constexpr std::string_view kStatusOk = "OK";
inline constexpr std::string_view kStatusNotStarted = "Not Started";
// Reported when no address could be built or the routine did not start.
inline constexpr std::string_view kUnknownError = "UnknownError";
// Goes to the log only; the caller gets kUnknownError.
inline constexpr std::string_view kNotRunning = "the matchmaking client is not active: no request was sent";

}  // namespace KxGamelift::MatchmakingTexts
