/*
 * Collects the fixed strings that the race code shares, so that senders, receivers and log calls
 * use the same spelling. A prefix is joined with a player's id to make a separate message or
 * multiplier id for that player. The log texts hold numbered placeholders that the caller fills,
 * so their numbers must agree with the order of the caller's arguments.
 */
#pragma once

#include <string_view>

// The race's message ids, id prefixes and log texts.
namespace RaceTexts {

// Used whole, without a player's id: the rules have one channel for the race, and
// MultiplayerGameRules refuses messages under other ids.
inline constexpr std::string_view kRulesMessageId = "MultiplayerGameRules";
// Player "7" synchronises under "positionSync7". Host and clients build such ids separately, so a
// changed prefix has to change on both sides or their messages no longer match.
inline constexpr std::string_view kPositionSyncPrefix = "positionSync";
inline constexpr std::string_view kCollisionMultiplierPrefix = "collisionSpeedMultiplier";
inline constexpr std::string_view kPickupHandlerPrefix = "pickupHandler";
inline constexpr std::string_view kCollisionHandlerPrefix = "mpCollider";
inline constexpr std::string_view kInputChannelPrefix = "multiplayerInput";
inline constexpr std::string_view kArmatureChannelPrefix = "armatureSync";
inline constexpr std::string_view kPathProgressChannelPrefix = "pathProgress";
inline constexpr std::string_view kStopFinishPrefix = "stopFinish";
inline constexpr std::string_view kBoostPrefix = "smBoost";
inline constexpr std::string_view kStunSuffix = "stun";
inline constexpr std::string_view kVelocityChangeSuffix = "spdc";
inline constexpr std::string_view kInvincibilityPrefix = "invincibility_handler";

inline constexpr std::string_view kLoadingMap = "Loading Map";
// Filled with the player's id: for "7" the line reads "Spawning character with id: 7".
inline constexpr std::string_view kSpawningCharacter = "Spawning character with id: {0}";
inline constexpr std::string_view kReachedTheLine = "Player {0} Reached the line!";
inline constexpr std::string_view kGameFinished = "Game Finished with {0} Players!";
inline constexpr std::string_view kFinishForced = "Finishgame Forced";
inline constexpr std::string_view kPlayerDisconnected = "Player Disconnected during game. PlayerStatus: {0}";
inline constexpr std::string_view kRunState = "Corre";
inline constexpr std::string_view kFirstIngameEntryKey = "MultiplayerFirstIngameEntry";
inline constexpr std::string_view kInitializedWithBotEvent = "multiplayer_initialized_with_IA";
// The start routine's log lines.
inline constexpr std::string_view kWaitingForSession = "// Espero por sesion activa";
// The slashes inside the quotes are part of the logged text.
inline constexpr std::string_view kWaitingForConnections = "// Cuando arranca esto, ya estamos esperando conexiones.";
inline constexpr std::string_view kWaitingForConnected =
    "// Esperamos a que los players esten Connected para estar seguros de que su PlayerInfo esta completa.";
inline constexpr std::string_view kWaitingForReady =
    "// Esperamos a que los players esten Ready para estar seguros de que estan listos para iniciar el game.";
inline constexpr std::string_view kInitializationEnd = "Initialization End";
inline constexpr std::string_view kShouldStartMovement = "Should Start Movement Now... ";
// The placeholders are not in reading order: start, target and seconds come first in the
// arguments, the two halves of the id last. With 1, 2, 5, "smBoost" and "7" it reads
// "SpeedMultiplier smBoost7 should go from 1 to 2 in 5 seconds".
inline constexpr std::string_view kSpeedMultiplierArmed = "SpeedMultiplier {3}{4} should go from {0} to {1} in {2} seconds";

inline constexpr std::string_view kBotMinMillisKey = "multiplayer_offline_create_bot_min_millis";
inline constexpr std::string_view kBotMaxMillisKey = "multiplayer_offline_create_bot_max_millis";
inline constexpr std::string_view kNoScreen = "The race cannot open screen {0}: it has no template";
inline constexpr std::string_view kPlayerTag = "Player";

}  // namespace RaceTexts
