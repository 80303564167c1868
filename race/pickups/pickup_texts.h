/*
 * Keeps the pickups' fixed strings in one place, so that code which builds an id, compares a tag
 * or loads a resource uses the same spelling. They are compile-time views of literals and own no
 * memory.
 */
#pragma once

#include <string_view>

// The race pickups' id prefixes, tags, layers, resource paths and log texts.
namespace PickupTexts {

inline constexpr std::string_view kPickupPrefix = "pickup";
// The victim's id is appended: for "abc" the multiplier is named "smStunabc".
inline constexpr std::string_view kStunPrefix = "smStun";

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kObstacleTag = "Obstacle";
inline constexpr std::string_view kFloorLayer = "Floor";
inline constexpr std::string_view kObstacleLayer = "Obstacle";
inline constexpr std::string_view kStepAnimation = "AnimStepBanana";

inline constexpr std::string_view kGrabEffectResource = "Effects/PickupGrabEffect";
inline constexpr std::string_view kFloorOrbEffectResource = "Effects/FloorObrEffect";

inline constexpr std::string_view kRemoteStartTime = "{0} BAZOOKA REMOTE START TIME {1}";
inline constexpr std::string_view kSentInit = "ROCKET SENT INIT {0}";
inline constexpr std::string_view kNoRigidbody = "RIGIDBODY IS NULL, CANNOT SEND POSITION AND VELOCITY";
// The numbers in braces are filled by position: first the id, then the buffer size.
inline constexpr std::string_view kIdTooLong = "Pickup message not sent: the id \"{0}\" does not fit in {1} bytes";

}  // namespace PickupTexts
