#pragma once

#include "economy/products/product_definition.h"
#include "economy/store/iap_product.h"

namespace ZK::Store {

// A product sold for real money: the timed boosts and switches, and the base of the packs and
// subscriptions.
class TovoIAPProduct : public KxLib::IAP::IAPProduct {
public:
    explicit TovoIAPProduct(const ProductDefinition& definition)
        : IAPProduct(definition.id, definition.name, definition.description, definition.stock,
                     static_cast<KxLib::IAP::IAPType>(definition.iapType), definition.iapIdProvider) {
        SetEquipped(definition.equipped);
        SetHours(definition.hours);
        SetActivationTime(definition.activationTime);
    }
};

}  // namespace ZK::Store
