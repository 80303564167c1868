#pragma once

#include "foundation/keys/character_customization_set.h"

namespace KxLib::Store {
class Product;
}

namespace Tovo::Achievement {

// The outfit set of a customisation part; None for any other product and for none.
CharacterCustomizationSet SetPartOf(const KxLib::Store::Product* product);

}  // namespace Tovo::Achievement
