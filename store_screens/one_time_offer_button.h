#pragma once

#include <cstdint>
#include <string>

#include "engine/core/type_registry.h"
#include "store_screens/a_iap_button.h"

namespace KxLib::Store {
class Product;
}

// The store button of the one-time offer pack: shown while the offer is active and the pack
// unowned, with a short count-down to the offer's end; it opens the offer page over the store.
class OneTimeOfferButton : public AIAPButton {
    ENGINE_COMPONENT(OneTimeOfferButton)
public:
    static void Describe(engine::TypeBuilder<OneTimeOfferButton>& type);

    // The largest unit left: "{0}d", "{0}h" or "{0}m"; "0s" in the last minute and after.
    static std::string ShortCountdown(std::int64_t spanTicks);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckButtonState();
    void UpdateCustomTimer(std::int64_t spanTicks);
    void ButtonOnClick() override;
    void ProductPurchasedCallback(KxLib::Store::Product* product);

private:
    std::int64_t m_DateToFinishOffer = 0;
    bool m_isListeningPurchases = false;
};
