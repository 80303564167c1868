#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "store_screens/iap_button_disabler.h"

namespace engine::ui {
class MeshText;
}
namespace KxLib::IAP {
class IAPProduct;
}

// Base of every button that sells one real-money product, bound by its store id when it starts:
// grey and unclickable until the product's price is known, then showing the price and currency
// code. A store id the inventory does not know leaves the button clickable without a price.
class AIAPButton : public engine::Component {
    ENGINE_COMPONENT(AIAPButton)
public:
    static void Describe(engine::TypeBuilder<AIAPButton>& type);

    const std::string& storeId() const { return m_storeId; }

    void Start() override;
    // Binds the button to the product of its store id: grey until the price is known, then the
    // price. Runs again when the store id changes.
    void BindProduct();
    virtual void ButtonOnClick() = 0;
    void OnDestroy() override;
    virtual void OnOfferEnds(const std::string& offerId);
    virtual void AddListener();
    virtual void RemoveListener();
    // Only for this button's product: a price of 0 shows no code and "-", another price shows
    // the code and the price and makes the button active.
    virtual void PriceUpdatedCallback(KxLib::IAP::IAPProduct* product);

    // The count-down label, when set, shows the span (IAPTimerText).
    void UpdateTimer(std::int64_t remainingTicks);
    // UpdateTimer with the time left of the offer of the store id, every frame until it ends;
    // stopped when the button goes.
    void StartOfferTimer();

    const IAPButtonDisabler& buttonDisabler() const { return m_ButtonDisabler; }
    bool isAddListener() const { return m_isAddListener; }

protected:
    std::string m_storeId;
    engine::Ref<engine::ui::MeshText> m_CurrencyCodeText;
    engine::Ref<engine::ui::MeshText> m_PriceText;
    engine::Ref<engine::ui::MeshText> m_TimeText;
    IAPButtonDisabler m_ButtonDisabler;
    bool m_isAddListener = false;

private:
    engine::Coroutine m_offerTimer;
};
