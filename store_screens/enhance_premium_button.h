#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "store_screens/a_iap_button.h"

namespace KxLib::Store {
class Product;
}
namespace ZK::Store {
class TovoIAPProduct;
}

// The store button of a timed premium booster: buys it directly and then shows whether it is
// active for good or for a time, counting the time down until it expires.
class EnhancePremiumButton : public AIAPButton {
    ENGINE_COMPONENT(EnhancePremiumButton)
public:
    static void Describe(engine::TypeBuilder<EnhancePremiumButton>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void alredyBought();
    void ProductStockChanged(KxLib::Store::Product* product);
    void ButtonOnClick() override;
    void OnOfferEnds(const std::string& offerId) override;

    // The end of the timed period in local ticks; 0 for none.
    std::int64_t dateToFinishBooster() const { return m_DateToFinishBooster; }

private:
    void CountDown();

    engine::Ref<engine::GameObject> activatedTemp;
    engine::Ref<engine::GameObject> activatedPermanet;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> glow;
    std::int64_t m_DateToFinishBooster = 0;
    ZK::Store::TovoIAPProduct* m_Product = nullptr;
};
