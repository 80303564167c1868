/*
 * Holds the authored values of one currency and ties each to its data key in DescribeRecord; the
 * key strings equal the member names, the m_ prefix included.
 */
#pragma once

#include <string>

#include "foundation/keys/currency_type.h"
#include "engine/core/field_codec.h"

namespace ZK::Store {

// One currency of the catalogue as authored with the inventory.
struct CurrencyDefinition {
    CurrencyType m_type = CurrencyType::virtualCoin;
    std::string id;
    float stock = 0.0F;
    std::string name;

    static void DescribeRecord(engine::RecordBuilder<CurrencyDefinition>& record) {
        record.Field("m_type", &CurrencyDefinition::m_type)
            .Field("id", &CurrencyDefinition::id)
            .Field("stock", &CurrencyDefinition::stock)
            .Field("name", &CurrencyDefinition::name);
    }
};

}  // namespace ZK::Store
