#pragma once

#include <string>
#include <string_view>

class ItemList;

namespace RaceFlags {

// The key of the flag shown for a country without a flag of its own.
inline constexpr std::string_view kDefaultFlag = "default";

// The flag sprite of a country code in a list of flag images, else the list's default flag;
// empty without a list or a default.
std::string FlagSprite(const ItemList* flags, std::string_view country);

}  // namespace RaceFlags
