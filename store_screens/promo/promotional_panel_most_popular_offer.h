#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class PremiumCoinsPackButton;
class StringTMSettings;

// The most popular premium-coin pack's panel: the pack's localised name and a button that buys
// it through the matching pack button.
class PromotionalPanelMostPopularOffer : public engine::Component {
    ENGINE_COMPONENT(PromotionalPanelMostPopularOffer)
public:
    static void Describe(engine::TypeBuilder<PromotionalPanelMostPopularOffer>& type);

    void Start() override;
    // Clicks the pack button of `productId`; without one it logs and does nothing.
    void OnGetButtonClick();

    const std::string& GetProductId() const { return productId; }

private:
    std::vector<engine::Ref<PremiumCoinsPackButton>> mostPopularProducts;
    engine::Ref<StringTMSettings> productName;
    std::string productId;
};
