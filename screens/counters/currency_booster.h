#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace KxLib::Store {
class Product;
}

// A booster badge: the booster icon with its clip while the product is owned, the plain icon
// otherwise. With no product id it does nothing.
class CurrencyBooster : public engine::Component {
    ENGINE_COMPONENT(CurrencyBooster)
public:
    static void Describe(engine::TypeBuilder<CurrencyBooster>& type);

    void Start() override;
    void OnDestroy() override;

    // A stock change of this booster's product (ids compared exactly) redraws the badge.
    void OnProductStockChanged(KxLib::Store::Product* product);

private:
    // A product missing from the inventory counts as not owned.
    void Check();
    void Listen(bool listen);

    std::string m_ProductId;
    engine::Ref<engine::GameObject> m_BoosterIcon;
    engine::Ref<engine::GameObject> m_WithoutBoosterIcon;
    engine::Ref<engine::Animation> m_Animation;
    std::string m_BoosterAnimation;
    bool m_listening = false;
};
