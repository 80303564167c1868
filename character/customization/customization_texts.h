#pragma once

#include <string_view>

// The texts of the runners' clothing: the default string, resource folders, the preference-key
// suffix and the messages logged for strings that cannot be worn.
namespace ZK::CustomizationTexts {

inline constexpr std::string_view kDefaultTemplate = "H000C000L000B000";
inline constexpr std::string_view kResourcesPath = "Customization";
inline constexpr std::string_view kHeadFolder = "Head";
inline constexpr std::string_view kChestFolder = "Chest";
inline constexpr std::string_view kLegsFolder = "Legs";
inline constexpr std::string_view kBootsFolder = "Boots";
// The resource of a part: "<root>/<folder>/<token>".
inline constexpr std::string_view kPartPath = "{0}/{1}/{2}";
// The key of a runner's saved string: "<CharacterType name>Customization".
inline constexpr std::string_view kKeySuffix = "Customization";
inline constexpr std::string_view kHomeScene = "Home";

inline constexpr std::string_view kPartMissing = "Customization: the string \"{0}\" has no whole token for {1}; that part is skipped";
inline constexpr std::string_view kNoRunner = "Customization: no ZorvikCharacter above \"{0}\"";

}  // namespace ZK::CustomizationTexts
