#pragma once

#include <string>

#include "foundation/keys/currency_type.h"
#include "engine/core/field_codec.h"

namespace ZK::Store {

// An amount of one currency in a bundle or pack, as defined (before any scaling).
struct BundleCurrency {
    CurrencyType type = CurrencyType::virtualCoin;
    float quantity = 1.0F;

    static void DescribeRecord(engine::RecordBuilder<BundleCurrency>& record) {
        record.Field("type", &BundleCurrency::type).Field("quantity", &BundleCurrency::quantity);
    }
};

// A quantity of one product, by id, in a bundle or pack.
struct BundleProduct {
    std::string productId;
    float quantity = 1.0F;

    static void DescribeRecord(engine::RecordBuilder<BundleProduct>& record) {
        record.Field("productId", &BundleProduct::productId).Field("quantity", &BundleProduct::quantity);
    }
};

}  // namespace ZK::Store
