/*
 * Finds a product's outfit set by its runtime type; a null product fails the cast too, and so
 * gives None.
 */
#include "run/achievements/set_part_of.h"

#include "economy/products/tovo_character_customization_part_product.h"

namespace Tovo::Achievement {

CharacterCustomizationSet SetPartOf(const KxLib::Store::Product* const product) {
    const auto* const part = dynamic_cast<const ZK::Store::TovoCharacterCustomizationPartProduct*>(product);
    return part ? part->set() : CharacterCustomizationSet::None;
}

}  // namespace Tovo::Achievement
