#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "store_screens/a_iap_button.h"

class StringTMSettings;
namespace KxLib::Store {
class Product;
}
namespace ZK::Store {
class TovoStarterPackProduct;
}

// The store button of this weekend's pack: hidden on weekdays, without a pack this weekend or
// without the pack's product; otherwise it shows the pack's price and discount and opens the
// weekend offer page. Every purchase re-resolves the pack.
class WeekendOfferButton : public AIAPButton {
    ENGINE_COMPONENT(WeekendOfferButton)
public:
    static void Describe(engine::TypeBuilder<WeekendOfferButton>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateWeekendOfferPack(KxLib::Store::Product* product);
    void ButtonOnClick() override;

    ZK::Store::TovoStarterPackProduct* product() const { return m_product; }

private:
    int m_index = 0;
    engine::Ref<engine::GameObject> glow;
    engine::Ref<StringTMSettings> m_discountText;
    ZK::Store::TovoStarterPackProduct* m_product = nullptr;
};
