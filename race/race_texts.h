#pragma once

#include <string_view>

// The race's message ids, id prefixes and log texts.
namespace RaceTexts {

inline constexpr std::string_view kRulesMessageId = "MultiplayerGameRules";
inline constexpr std::string_view kPositionSyncPrefix = "positionSync";
inline constexpr std::string_view kCollisionMultiplierPrefix = "collisionSpeedMultiplier";
inline constexpr std::string_view kPickupHandlerPrefix = "pickupHandler";
inline constexpr std::string_view kCollisionHandlerPrefix = "mpCollider";
inline constexpr std::string_view kStopFinishPrefix = "stopFinish";
inline constexpr std::string_view kBoostPrefix = "smBoost";
inline constexpr std::string_view kStunSuffix = "stun";
inline constexpr std::string_view kVelocityChangeSuffix = "spdc";
inline constexpr std::string_view kInvincibilityPrefix = "invincibility_handler";

inline constexpr std::string_view kLoadingMap = "Loading Map";
inline constexpr std::string_view kSpawningCharacter = "Spawning character with id: {0}";
inline constexpr std::string_view kReachedTheLine = "Player {0} Reached the line!";
inline constexpr std::string_view kGameFinished = "Game Finished with {0} Players!";
inline constexpr std::string_view kFinishForced = "Finishgame Forced";
inline constexpr std::string_view kPlayerDisconnected = "Player Disconnected during game. PlayerStatus: {0}";
inline constexpr std::string_view kSpeedMultiplierArmed = "SpeedMultiplier {3}{4} should go from {0} to {1} in {2} seconds";

}  // namespace RaceTexts
