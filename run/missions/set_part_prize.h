#pragma once

#include <string>
#include <string_view>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_character_customization_part_product.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/customization_part.h"

// A station's optional extra prize: one body part of an outfit set, given once and remembered
// per station under "setpartprize_{0}_claimed".
class SetPartPrize {
public:
    const std::string& tovoStationId() const { return m_tovoStationId; }
    void SetTovoStationId(std::string_view id) { m_tovoStationId = id; }

    // The set is neither None nor Max.
    bool ContainSetPartPrize() const;
    // The set's first part whose id holds the part's letter, cached while the inventory that
    // owns it lives; null without a set, and null with the error logged when the inventory has
    // no such part.
    ZK::Store::TovoCharacterCustomizationPartProduct* product();
    // The station's saved claim flag is 1.
    bool isClaimed() const;
    // Gives one unit of the part (capped at its maximum stock) and sets the claim flag, which the
    // store writes at its next save. Nothing without a set or without the part's product.
    void Claimed();

    CharacterCustomizationSet characterCustomSet = CharacterCustomizationSet::None;
    CustomizationPart customizationPart = CustomizationPart::H;

    static void DescribeRecord(engine::RecordBuilder<SetPartPrize>& record) {
        record.Field("m_tovoStationId", &SetPartPrize::m_tovoStationId)
            .Field("characterCustomSet", &SetPartPrize::characterCustomSet)
            .Field("customizationPart", &SetPartPrize::customizationPart);
    }

private:
    std::string ClaimedKey() const;

    std::string m_tovoStationId;
    ZK::Store::TovoCharacterCustomizationPartProduct* m_product = nullptr;
    // The inventory that owns m_product: the cache is dropped when it is gone or replaced.
    engine::Ref<ZK::Store::TovoInventory> m_productOwner;
};
