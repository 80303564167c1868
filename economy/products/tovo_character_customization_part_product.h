#pragma once

#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_customization_type.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/customization_part.h"
#include "economy/products/tovo_typed_product.h"

namespace ZK::Store {

// An outfit part: its look, the set it belongs to (None for no set), the mask of the runners
// that may wear it and its slot.
class TovoCharacterCustomizationPartProduct : public TovoTypedProduct<CharacterCustomizationType> {
public:
    explicit TovoCharacterCustomizationPartProduct(const ProductDefinition& definition)
        : TovoTypedProduct(definition),
          m_set(static_cast<CharacterCustomizationSet>(definition.set)),
          m_characterType(static_cast<CharacterType>(definition.characterType)),
          m_customizationPart(static_cast<CustomizationPart>(definition.customizationPart)) {}

    CharacterCustomizationSet set() const { return m_set; }
    // A bit mask of CharacterType values.
    CharacterType characterType() const { return m_characterType; }
    CustomizationPart customizationPart() const { return m_customizationPart; }

private:
    CharacterCustomizationSet m_set;
    CharacterType m_characterType;
    CustomizationPart m_customizationPart;
};

}  // namespace ZK::Store
