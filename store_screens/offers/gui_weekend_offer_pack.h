#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/offers/weekend_offer_packs.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "store_screens/offers/a_offer_page.h"
#include "store_screens/offers/gui_weekend_offer_rewards.h"

namespace ZK::Store {
class TovoIAPProduct;
}

// The panel of one weekend pack among the page's panels.
struct WeekendOfferRewardPanel {
    WeekendOfferPacks category = WeekendOfferPacks::Empty;
    engine::Ref<GUIWeekendOfferRewards> panel;

    static void DescribeRecord(engine::RecordBuilder<WeekendOfferRewardPanel>& record) {
        record.Field("category", &WeekendOfferRewardPanel::category).Field("panel", &WeekendOfferRewardPanel::panel);
    }
};

// Page 6 of the offer container: this weekend's pack (the extra "product") with its reward panel
// and its price beside the price before the pack's discount. Without a discount below 100 the
// old price is hidden.
class GUI_WeekendOfferPack : public AOfferPage {
    ENGINE_COMPONENT(GUI_WeekendOfferPack)
public:
    static void Describe(engine::TypeBuilder<GUI_WeekendOfferPack>& type);

    void Start() override;
    void Focus() override;
    void ActivatePanel();
    void BuyButtonOnClick() override;

    // "weekend_offer_N_showed" / "weekend_offer_N_purchased" for packs 1 to 4; nothing for others.
    static void SendShowedAnalytics(WeekendOfferPacks category);
    static void SendPurchasedAnalytics(const std::string& id);

protected:
    std::string PricedId() const override;
    std::optional<float> OldPrice(float price) const override;
    void OnPurchased(bool success) override;

private:
    std::vector<WeekendOfferRewardPanel> rewardPanels;
    ZK::Store::TovoIAPProduct* m_weekendOffer = nullptr;
};
