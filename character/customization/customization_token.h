#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/keys/customization_part.h"

// Reading a customisation string ("H000C000L000B000"): a part's token is the four characters
// from the first occurrence of the part's letter, so tokens are found by letter, not position.
namespace ZK::CustomizationToken {

inline constexpr std::size_t kLength = 4;

// 'H', 'C', 'L' or 'B'.
char Letter(CustomizationPart part);
// The position of the part's token in the string; none when the letter is absent.
std::optional<std::size_t> Find(std::string_view customization, CustomizationPart part);
// The token of the part; none when the letter is absent or stands fewer than four characters
// from the end (a string the game never builds).
std::optional<std::string> Of(std::string_view customization, CustomizationPart part);
// The part a token's first letter names; none for another letter or an empty token.
std::optional<CustomizationPart> PartOf(std::string_view token);
// True for the token of a runner's own default part (number "000", as in the default string):
// it has no product in the inventory and belongs to no set.
bool IsDefaultPart(std::string_view token);
// "Customization/<folder>/<token>"; none when the first letter names no part.
std::optional<std::string> ResourcePath(std::string_view token);
// The string with the token written over the four characters at its letter's first
// occurrence; unchanged when the letter is absent or the token is not four characters long.
std::string Replace(std::string_view customization, std::string_view token);

}  // namespace ZK::CustomizationToken
