#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/products/bundle_entries.h"
#include "economy/products/product_texts.h"
#include "economy/products/tovo_price_definition.h"
#include "economy/store/iap_id_provider.h"
#include "engine/core/field_codec.h"

namespace ZK::Store {

// One product of the catalogue as authored with the inventory: every family reads the members
// it has and ignores the others. Members left out of the data keep the defaults below.
struct ProductDefinition {
    // Every product.
    std::string id;
    std::string name;
    std::string description;
    float stock = 0.0F;
    bool equipped = false;
    // Game-currency products.
    std::string m_MultiplierVarName{ProductTexts::kProductPriceMultiplier};
    std::vector<TovoPriceDefinition> m_priceDefinitions;
    std::int32_t m_maxStock = 1;
    bool facebookGift = false;
    bool unlockOnPurchase = false;
    // The typed key (an enumeration value) of the typed families.
    std::int32_t m_type = 0;
    // Outfit parts.
    std::int32_t set = 0;
    std::int32_t characterType = 0;
    std::int32_t customizationPart = 0;
    // Bundles and packs.
    std::vector<BundleCurrency> m_currencies;
    std::vector<BundleProduct> m_products;
    // Real-money products: purchase type 0 consumable, 1 non-consumable, 2 subscription.
    std::int32_t iapType = 0;
    KxLib::IAP::IAPIdProvider iapIdProvider;
    std::int32_t hours = 0;
    std::int64_t activationTime = 0;
    // Coin packs.
    std::int32_t m_quantityCoins = 0;
    std::string m_icon;
    std::string m_offerId;
    // Subscriptions.
    std::vector<std::string> iapIds;
    std::vector<std::string> productIdsDaily;

    static void DescribeRecord(engine::RecordBuilder<ProductDefinition>& record);
};

}  // namespace ZK::Store

template <>
struct engine::FieldCodec<KxLib::IAP::IAPIdProvider> {
    static std::string TypeName() { return "record"; }
    static bool Read(KxLib::IAP::IAPIdProvider& out, const Json& json, TreeBuilder& builder, std::string& error);
};
