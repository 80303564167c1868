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
inline constexpr std::string_view kSewerSplash = "Effects/SewerSplash";
inline constexpr std::string_view kSewerSplashEmitter = "Effects/SewerSplash Emitter";
// A floor whose name holds this is a sewer floor: landings there splash instead of raising dust.
inline constexpr std::string_view kSewerFloorName = "Alcantarilla";

// The messages an attachment sends to its own companions and to the others worn.
inline constexpr std::string_view kAttachmentWillReplace = "OnCharacterAttachmentWillReplace";
inline constexpr std::string_view kAttachmentAttached = "OnCharacterAttachmentAttached";
inline constexpr std::string_view kAttachmentDettached = "OnCharacterAttachmentDettached";
inline constexpr std::string_view kOtherAttachmentAttached = "OtherCharacterAttachmentAttached";
inline constexpr std::string_view kOtherAttachmentDettached = "OtherCharacterAttachmentDettached";
// The body's head pieces a cloth part may hide; a male body has "M_head_base".
inline constexpr std::string_view kMaleHeadBase = "M_head_base";
inline constexpr std::string_view kFemaleHeadBase = "F_head_base";
inline constexpr std::string_view kMaleEyelids = "M_eyelids";
inline constexpr std::string_view kFemaleEyelids = "F_eyelids";
inline constexpr std::string_view kMaleEyes = "M_eyes";
inline constexpr std::string_view kFemaleEyes = "F_eyes";

}  // namespace ZK::CharacterTexts
