#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/products/tovo_iap_product.h"

namespace ZK::Store {

// A VIP subscription: the real-money products it switches on while active, the products it
// gives once a day, and what it needs to remember between app starts ("extradata").
class TovoSubscriptionProduct : public TovoIAPProduct {
public:
    struct ExtraData {
        // The state a product had before the subscription switched it on.
        struct ProductIapState {
            std::string id;
            float stock = 0.0F;
            std::int64_t activationTime = 0;

            bool operator==(const ProductIapState&) const = default;
        };

        std::vector<ProductIapState> lastProductIapState;
        // The iapIds products are currently switched on by this subscription.
        bool isGivePrice = false;
        // Tick count of the last daily give; 0 = never.
        std::int64_t lastGiveTicks = 0;

        bool operator==(const ExtraData&) const = default;

        // One JSON object: "lastProductIapState", "isGivePrice", "lastGiveTicks", in that order.
        std::string ToJson() const;
        // Nullopt when the text is not such an object.
        static std::optional<ExtraData> FromJson(std::string_view text);
    };

    explicit TovoSubscriptionProduct(const ProductDefinition& definition)
        : TovoIAPProduct(definition), m_iapIds(definition.iapIds), m_productIdsDaily(definition.productIdsDaily) {}

    const std::vector<std::string>& iapIds() const { return m_iapIds; }
    const std::vector<std::string>& productIdsDaily() const { return m_productIdsDaily; }
    ExtraData& extraData() { return m_ExtraData; }
    const ExtraData& extraData() const { return m_ExtraData; }
    int dailyProductsGiven() const { return m_DailyProductsGiven; }
    void SetDailyProductsGiven(int given) { m_DailyProductsGiven = given; }

    // The real-money entries followed by "extradata".
    KxLib::Store::EntryMap Serialize() const override;
    // False for a missing map. A non-empty "extradata" replaces the extra data; an empty or
    // absent one keeps it. Extra data that does not parse is a format error.
    KxLib::Store::ReadResult Deserialize(const KxLib::Store::EntryMap* map) override;

private:
    std::vector<std::string> m_iapIds;
    std::vector<std::string> m_productIdsDaily;
    ExtraData m_ExtraData;
    int m_DailyProductsGiven = 0;
};

}  // namespace ZK::Store
