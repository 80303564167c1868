#pragma once

#include <string_view>

// The animator names and effect templates the character presentation plays or reads by text.
namespace ZK::CharacterTexts {

inline constexpr std::string_view kMultiplayerIdle = "MultiplayerIdle";
inline constexpr std::string_view kMultiplayerIdlePreRun = "MultiplayerIdle_PreRun";
inline constexpr std::string_view kBuyBoots = "buy-boots";
inline constexpr std::string_view kBuyChest = "buy-chest";
inline constexpr std::string_view kBuyLegs = "buy-legs";
inline constexpr std::string_view kMissionCompleted = "mission-completed-A";
// The path below the animator's object where attach-once props hang: "Armature/{0}".
inline constexpr std::string_view kArmatureChildPath = "Armature/{0}";
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kColorProperty = "_color";
inline constexpr std::string_view kSmokeCurtain = "Effects/SmokeCurtain";

}  // namespace ZK::CharacterTexts
