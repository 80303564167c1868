#pragma once

#include <cstdint>
#include <string>

#include "economy/store/iap_id_provider.h"
#include "economy/store/product.h"

namespace KxLib::IAP {

// How a real-money product is bought in the app stores.
enum class IAPType { Consumable, NonConsumable, Subscription };

// A product sold for real money, with a timed state: activationTime 0 is permanent, -1 is
// expired, any other value is the local tick count (100 ns units since 0001-01-01) at which
// the timed period ends.
class IAPProduct : public Store::Product {
public:
    static constexpr std::int64_t kPermanent = 0;
    static constexpr std::int64_t kExpired = -1;

    IAPProduct(std::string id, std::string name, std::string description, float quantity, IAPType iapType,
               IAPIdProvider iapIdProvider);

    std::int32_t hours() const { return m_hours; }
    void SetHours(std::int32_t hours) { m_hours = hours; }
    std::int64_t activationTime() const { return m_activationTime; }
    void SetActivationTime(std::int64_t activationTime) { m_activationTime = activationTime; }
    const IAPIdProvider& iapIdProvider() const { return m_iapIdProvider; }
    IAPType iapType() const { return m_iapType; }
    float price() const { return m_price; }
    void SetPrice(float price) { m_price = price; }
    const std::string& currencyCode() const { return m_currencyCode; }
    void SetCurrencyCode(std::string currencyCode) { m_currencyCode = std::move(currencyCode); }

    bool isPermanent() const { return m_activationTime == kPermanent; }
    // Owned and not expired.
    bool isAvailable() const { return stock() > 0.0F && m_activationTime >= 0; }
    // Whether the product's subscription is active now; never for other purchase types. The
    // state is kept by the game inventory and is not part of the entry map.
    bool isSubscribed() const { return m_iapType == IAPType::Subscription && m_subscribed; }
    void SetSubscribed(bool subscribed) { m_subscribed = subscribed; }

    // The product's entries followed by "activationtime".
    Store::EntryMap Serialize() const override;
    // "activationtime" first, then the product's entries.
    Store::ReadResult Deserialize(const Store::EntryMap* map) override;
    // Sold in at least one app store.
    virtual bool IsIAP() const;

private:
    std::int32_t m_hours = 0;
    std::int64_t m_activationTime = kPermanent;
    IAPIdProvider m_iapIdProvider;
    IAPType m_iapType;
    float m_price = 0.0F;
    std::string m_currencyCode;
    bool m_subscribed = false;
};

}  // namespace KxLib::IAP
