/*
 * Pairs a currency with its raw price and maps both to their data keys; the price here is unscaled
 * and unrounded, since TovoProduct applies the remote factor when it is read.
 */
#pragma once

#include "foundation/keys/currency_type.h"
#include "engine/core/field_codec.h"

namespace ZK::Store {

// One price of a product in one game currency.
struct TovoPriceDefinition {
    CurrencyType m_currencyType = CurrencyType::virtualCoin;
    float m_price = 0.0F;

    CurrencyType currencyType() const { return m_currencyType; }
    float price() const { return m_price; }

    static void DescribeRecord(engine::RecordBuilder<TovoPriceDefinition>& record) {
        record.Field("m_currencyType", &TovoPriceDefinition::m_currencyType)
            .Field("m_price", &TovoPriceDefinition::m_price);
    }
};

}  // namespace ZK::Store
