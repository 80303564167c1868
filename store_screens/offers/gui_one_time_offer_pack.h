#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "store_screens/offers/a_offer_page.h"

class StringTMSettings;

// Page 3 of the offer container: the one-time offer pack, sold for one hour from the first
// check that finds the player far enough, at its price beside the price before the discount.
// Outside the store the back key asks before the offer is given up.
class GUI_OneTimeOfferPack : public AOfferPage {
    ENGINE_COMPONENT(GUI_OneTimeOfferPack)
public:
    static void Describe(engine::TypeBuilder<GUI_OneTimeOfferPack>& type);

    // False once the pack is bought or while the remote switch is off or no progress gate holds
    // (a level with a star, endless runs with a high score, races). The first check that passes
    // the gates stores the end, an hour from now; afterwards true while the end lies ahead.
    static bool CheckIsActiveOneTimeOfferPack();
    // The stored end in local ticks; now when none is stored (or it does not read).
    static std::int64_t GetDateToFinish();

    void Start() override;
    void Focus() override;
    void Update() override;
    void OnCancel() override;
    void ShowConfirmPopup();
    void BuyButtonOnClick() override;

    bool isStore() const { return m_IsStore; }

protected:
    std::string PricedId() const override { return m_ProductIAPId; }
    std::optional<float> OldPrice(float price) const override;
    void OnPurchased(bool success) override;

private:
    static bool PassesProgressGate();

    std::string m_ProductIAPId;
    engine::Ref<StringTMSettings> m_coinsText;
    engine::Ref<StringTMSettings> m_premiumCoins;
    std::int64_t m_DateToFinishOffer = 0;
    bool m_IsStore = false;
};
