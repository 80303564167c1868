#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class ItemList;
namespace engine::ui {
class Image;
class MeshText;
}  // namespace engine::ui
namespace ZK::Store {
class TovoPremiumProduct;
}

// A bundle bought with premium coins: shows its price and the amount of its first currency, and
// buys it on click. A bundle id the inventory does not know leaves both labels empty and makes
// the click play the sound only.
class CoinsPackButtonForPremium : public engine::Component {
    ENGINE_COMPONENT(CoinsPackButtonForPremium)
public:
    static void Describe(engine::TypeBuilder<CoinsPackButtonForPremium>& type);

    const std::string& productId() const { return m_productId; }
    ZK::Store::TovoPremiumProduct* product() const { return m_product; }

    void Start() override;
    void Update() override;
    void ButtonOnClick();

protected:
    std::string m_productId;
    engine::Ref<engine::ui::Image> m_currencyImage;
    engine::Ref<ItemList> m_currencyIcon;
    engine::Ref<engine::ui::MeshText> m_PriceText;
    engine::Ref<engine::ui::MeshText> m_QuantityText;
    engine::Ref<engine::GameObject> glow;
    ZK::Store::TovoPremiumProduct* m_product = nullptr;
};
