#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "store_screens/offers/a_offer_page.h"

namespace engine::ui {
class Image;
class MeshText;
}
namespace ZK::Store {
class TovoPackCoinsProduct;
}

// Page 2 of the offer container: the timed offer on a coin pack (the extra "product"). Opening it
// starts the pack's offer; the page sells the pack's offer product without a wait and shows its
// price beside twice the price. A bought offer is removed; its end closes the page.
class GUI_PushCoinsPack : public AOfferPage {
    ENGINE_COMPONENT(GUI_PushCoinsPack)
public:
    static void Describe(engine::TypeBuilder<GUI_PushCoinsPack>& type);

    void Start() override;
    // The pack's price became known: the offer product's price is shown.
    void PriceUpdatedCallback(KxLib::IAP::IAPProduct* product) override;
    void SetOfferPrice(const KxLib::IAP::IAPProduct* product);
    void BuyButtonOnClick() override;

    // "#,#": group separators of the current language, nothing for 0.
    static std::string CoinsText(int coins);

    ZK::Store::TovoPackCoinsProduct* coinsPackOffer() const { return m_coinsPackOffer; }

protected:
    std::string PricedId() const override { return m_IAPId; }
    std::string ClosingOfferId() const override { return m_IAPId; }
    std::optional<float> OldPrice(float price) const override;
    bool HidesZeroPrice() const override { return false; }
    void OnPurchased(bool success) override;

private:
    void ShowPack() const;
    void ShowOfferPrice();

    engine::Ref<engine::ui::MeshText> m_IAPNameText;
    engine::Ref<engine::ui::Image> m_IAPImage;
    engine::Ref<engine::ui::Text> m_IAPCoinsText;
    std::string m_IAPId;
    ZK::Store::TovoPackCoinsProduct* m_coinsPack = nullptr;
    ZK::Store::TovoPackCoinsProduct* m_coinsPackOffer = nullptr;
};
