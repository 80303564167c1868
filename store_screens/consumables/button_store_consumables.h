#pragma once

#include "economy/store/transaction_virtual.h"
#include "engine/ui/mesh_text.h"
#include "foundation/keys/consumable_type.h"
#include "store_screens/consumables/a_store_card.h"

namespace KxLib::Store {
class Product;
}
namespace ZK::Store {
class TovoConsumableProduct;
}

// A consumables-store card: the price in coins and the number owned of one run consumable,
// refreshed on every stock change of it, and its purchase with coins.
class ButtonStoreConsumables : public AStoreCard {
    ENGINE_COMPONENT(ButtonStoreConsumables)
public:
    static void Describe(engine::TypeBuilder<ButtonStoreConsumables>& type);

    // The product, its price and stock, then the stock events.
    void Start() override;
    void OnDestroy() override;

    // A change of this card's consumable shows its stock.
    virtual void ProductStockChanged(KxLib::Store::Product* product);
    // Success: the purchase sound; failure: the coins page of screen 9.
    virtual void CallBackBuy(const KxLib::Store::TransactionVirtual& transaction, bool success);

    // One unit for coins, whatever the screen's input.
    void ButtonBuyOnClick();

    ConsumableType consumableType() const { return m_consumableType; }
    ZK::Store::TovoConsumableProduct* consumableProduct() const { return m_consumableProduct; }

protected:
    // The product is this card's consumable.
    bool IsMine(const KxLib::Store::Product* product) const;

    ConsumableType m_consumableType = ConsumableType::StartBoost;
    engine::Ref<engine::ui::MeshText> m_textQuantity;
    engine::Ref<engine::ui::MeshText> m_textPrice;
    ZK::Store::TovoConsumableProduct* m_consumableProduct = nullptr;

private:
    void ShowQuantity() const;
    void Listen(bool listen);

    bool m_listening = false;
};
