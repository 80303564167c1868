#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/offers/offer_manager.h"
#include "economy/offers/weekend_offer_packs.h"
#include "economy/offers/weekend_offers_configuration.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace ZK::Store {
class TovoPackCoinsProduct;
}

// The game's offer manager: the starter-pack offers named by remote configuration, a rotation
// of timed offers on the real-money coin packs, and one weekend pack per weekend chosen by the
// week of the month, with contents and discounts from remote configuration. The rotation state
// lives in preference keys and carries over between sessions. Main thread only.
class OfferTovoManager : public OfferManager {
    ENGINE_COMPONENT(OfferTovoManager)

public:
    using WeekendOfferPacks = ::WeekendOfferPacks;
    using WeekendOffersConfiguration = ::WeekendOffersConfiguration;

    static constexpr std::string_view offersDefaults = "starterpack1";
    static constexpr double kDefaultOfferMinutes = 4320.0;

    static void Describe(engine::TypeBuilder<OfferTovoManager>& type) { type.Base<OfferManager>(); }

    // The scene's manager, found by type on first use; null when there is none.
    static OfferTovoManager* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The current coin-pack offer product, advancing the rotation when the last one is gone;
    // null with an empty order or when the id at the new position is no coin pack.
    ZK::Store::TovoPackCoinsProduct* IAPOffer();
    // An unknown id is added with the coin-pack duration and started; a known one is left.
    void StartIAPOffer(std::string_view id);
    void OnPushIAPOffer();
    void CheckForceResetOffer();
    void SetWeekendOfferConfiguration();

    static bool IsWeekend();
    WeekendOfferPacks GetCurrentWeekOffer() const;
    WeekendOfferPacks GetWeekendOfferPriority(int week) const;
    void WeekendOfferPopupShown() const;
    bool ShouldShownWeekendOfferPopup() const;
    // The remote set-up of offers and coin-pack order with built-in values.
    void DebugIgnoreServerValues();

    const std::vector<std::string>& offersIAPOrder() const { return m_offersIAPOrder; }
    std::int32_t offersIAPDuration() const { return m_offersIAPDuration; }
    bool weekendOffersEnabled() const { return m_weekendOffersEnabled; }
    const std::string& weekendOffersOrder() const { return m_weekendOffersOrder; }
    const std::map<std::string, std::int32_t>& weekendOffersDiscountPercentage() const {
        return m_weekendOffersDiscountPercentage;
    }
    // Pack id to the quantities of its contents, in the order of the configuration.
    const auto& weekendOffersContent() const { return m_weekendConfiguration.content; }

private:
    engine::Routine StartUp();
    // Known offers for the ids of `offerIds` the inventory has that are neither known nor finished.
    template <class Duration>
    void AddProductOffers(std::string_view offerIds, Duration duration);
    // The coin-pack rotation from an order text.
    void SetIAPOrder(std::string_view order);
    // False where the configuration stops applying.
    bool ApplyWeekendContent(WeekendOfferPacks pack) const;

    std::string m_offersIAPDefaults;
    std::vector<std::string> m_offersIAPOrder;
    std::int32_t m_offersIAPDuration = 1440;
    bool m_weekendOffersEnabled = true;
    std::string m_weekendOffersOrder{"WeekendOfferPack1;WeekendOfferPack2;WeekendOfferPack3;WeekendOfferPack4"};
    std::map<std::string, std::int32_t> m_weekendOffersDiscountPercentage;
    // The last configuration read; its content is the packs' quantities.
    WeekendOffersConfiguration m_weekendConfiguration;
};
