#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "store_screens/offers/a_offer_page.h"

class StringTMSettings;

// Pages 0 and 1 of the offer container: one starter pack with its contents, its count-down and
// its price beside twice the price. Opening either page starts every starter-pack offer; the
// end of this page's offer closes it.
class GUI_PushStarterPack : public AOfferPage {
    ENGINE_COMPONENT(GUI_PushStarterPack)
public:
    static void Describe(engine::TypeBuilder<GUI_PushStarterPack>& type);

    void Start() override;
    void BuyButtonOnClick() override;

    // Starts every known starter-pack offer not started yet, announcing its length in whole days
    // for the reminder first.
    static void StartStarterPackOffers();

protected:
    std::string PricedId() const override { return m_starterPackId; }
    std::string ClosingOfferId() const override { return m_starterPackId; }
    std::optional<float> OldPrice(float price) const override;
    void OnPurchased(bool success) override;

private:
    void ShowContents() const;

    std::string m_starterPackId;
    engine::Ref<StringTMSettings> m_coinsText;
    engine::Ref<StringTMSettings> m_csmBoardsText;
    engine::Ref<StringTMSettings> m_csmJetpackText;
    engine::Ref<StringTMSettings> m_premiumCoins;
};
