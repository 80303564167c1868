#pragma once

#include "store_screens/a_pack_button.h"

namespace engine::ui {
class Text;
}

// A coin pack sold for real money; buys without a connection test.
class CoinsPackButton : public APackButton {
    ENGINE_COMPONENT(CoinsPackButton)
public:
    static void Describe(engine::TypeBuilder<CoinsPackButton>& type);

protected:
    void ShowQuantity(const ZK::Store::TovoPackCoinsProduct& pack) override;
    void Buy(const std::string& id, const PurchaseCallback& callback) override;

    engine::Ref<engine::ui::Text> m_quantityText;
};
