#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "store_screens/a_iap_button.h"

namespace KxLib::Store {
class Product;
}
namespace ZK::Store {
class TovoPackCoinsProduct;
}

// What the coin and premium-coin pack buttons share: while an offer for the pack runs when the
// button starts (an offer whose id contains the store id), it sells the pack's offer product,
// shows that product's price and a badge and counts the offer down; buying the offer product or
// the end of the offer brings the pack's own price back.
class APackButton : public AIAPButton {
    ENGINE_COMPONENT(APackButton)
public:
    static void Describe(engine::TypeBuilder<APackButton>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static bool CheckProductOffer(const std::string& productID);
    void SetOfferPrice(const KxLib::IAP::IAPProduct* product);
    void StartTimer();
    void OnProductPurchased(KxLib::Store::Product* product);
    void DisableOffer();
    void OnOfferEnds(const std::string& offerId) override;
    void ButtonOnClick() override;
    void PriceUpdatedCallback(KxLib::IAP::IAPProduct* product) override;

    ZK::Store::TovoPackCoinsProduct* product() const { return m_product; }
    ZK::Store::TovoPackCoinsProduct* productOffer() const { return m_productOffer; }
    bool IsOfferNow() const { return offerNow; }

protected:
    using PurchaseCallback = std::function<void(bool)>;

    // The quantity labels of the pack.
    virtual void ShowQuantity(const ZK::Store::TovoPackCoinsProduct& pack) = 0;
    // False stops the click before anything is bought.
    virtual bool CanBuy() { return true; }
    virtual void Buy(const std::string& id, const PurchaseCallback& callback) = 0;
    // A purchase that is not this button's offer product.
    virtual void OnOtherPurchase(KxLib::Store::Product& /*product*/) {}

    engine::Ref<engine::GameObject> m_offerPanel;
    ZK::Store::TovoPackCoinsProduct* m_product = nullptr;
    ZK::Store::TovoPackCoinsProduct* m_productOffer = nullptr;
    bool offerNow = false;
};
