#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "store_screens/a_iap_button.h"

namespace KxLib::Store {
class Product;
}

// The store button of a starter pack: gone once the offer finished or the pack is owned; its
// count-down panel appears once the starter-pack page has started the offer (checked every
// second). It opens its starter-pack page.
class StarterPackButton : public AIAPButton {
    ENGINE_COMPONENT(StarterPackButton)
public:
    static void Describe(engine::TypeBuilder<StarterPackButton>& type);

    void Start() override;
    void OnDestroy() override;

    void StartTimer();
    void ProductPurchasedCallback(KxLib::Store::Product* product);
    void ButtonOnClick() override;
    void OnOfferEnds(const std::string& offerId) override;

private:
    engine::Routine WaitForOfferStart();

    int m_index = 0;
    engine::Ref<engine::GameObject> m_timerPanel;
    bool m_isListeningPurchases = false;
};
