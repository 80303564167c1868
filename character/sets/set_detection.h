#pragma once

#include <string>
#include <string_view>

#include "foundation/keys/character_customization_set.h"

namespace ZK::Store {
class TovoInventory;
}

namespace ZK::Sets {

// The set a customisation string wears: the set of its head part when the chest, legs and boots
// parts belong to the same set; None for an empty string, for parts of different sets or of no
// set (a default "000" part belongs to none), and (logged) for a token that is missing or has
// no part product, or without an inventory.
CharacterCustomizationSet WornSet(const Store::TovoInventory* inventory, std::string_view customization);

// "Customization/Sets/<name>"; empty for None and Max.
std::string TemplatePath(CharacterCustomizationSet set);

}  // namespace ZK::Sets
