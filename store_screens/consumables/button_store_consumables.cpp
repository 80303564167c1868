/*
 * Shows the price and stock of one consumable and buys a unit of it. Start fetches the product,
 * fills the labels and then begins listening for stock changes. A purchase reports through
 * CallBackBuy, which plays the sound or opens the popup but does not touch the quantity; that
 * label is rewritten only from ProductStockChanged. Derived cards change the reactions by
 * overriding these two methods.
 */
#include "store_screens/consumables/button_store_consumables.h"

#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/entry_text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace {

using ZK::Store::TovoInventory;

// The bound method is virtual, so a derived card's override receives the event.
Callback<KxLib::Store::Product*> StockHandler(ButtonStoreConsumables* card) {
    return Callback<KxLib::Store::Product*>::Bind<&ButtonStoreConsumables::ProductStockChanged>(card);
}

}  // namespace

void ButtonStoreConsumables::Describe(engine::TypeBuilder<ButtonStoreConsumables>& type) {
    type.Base<AStoreCard>()
        .Field("m_consumableType", &ButtonStoreConsumables::m_consumableType)
        .Field("m_textQuantity", &ButtonStoreConsumables::m_textQuantity)
        .Field("m_textPrice", &ButtonStoreConsumables::m_textPrice)
        .Method("ButtonBuyOnClick", &ButtonStoreConsumables::ButtonBuyOnClick);
}

void ButtonStoreConsumables::Start() {
    AStoreCard::Start();
    const TovoInventory* const inventory = TovoInventory::Instance();
    m_consumableProduct = inventory ? inventory->GetConsumableProduct(m_consumableType) : nullptr;
    if (engine::ui::MeshText* const price = m_textPrice.Get(); price && m_consumableProduct) {
        price->text = KxLib::Store::EntryText::FormatFloat(m_consumableProduct->GetPrice(CurrencyType::virtualCoin));
    }
    // Runs after the product lookup, since ShowQuantity leaves the label alone while the product
    // is null.
    ShowQuantity();
    Listen(true);
}

void ButtonStoreConsumables::OnDestroy() { Listen(false); }

// Repeating the same state does nothing. The card is therefore registered at most once, and a card
// destroyed before Start has nothing to remove.
void ButtonStoreConsumables::Listen(const bool listen) {
    if (listen == m_listening) return;
    m_listening = listen;
    Messenger::SetListening(listen, TovoEvent::InventoryEvents::ProductStockChanged, StockHandler(this));
}

// The cast gives null for a null product and for one that is not a consumable, so both count as
// not this card's.
bool ButtonStoreConsumables::IsMine(const KxLib::Store::Product* const product) const {
    const auto* const consumable = dynamic_cast<const ZK::Store::TovoConsumableProduct*>(product);
    return consumable && consumable->type() == m_consumableType;
}

void ButtonStoreConsumables::ProductStockChanged(KxLib::Store::Product* const product) {
    if (IsMine(product)) ShowQuantity();
}

void ButtonStoreConsumables::ShowQuantity() const {
    engine::ui::MeshText* const quantity = m_textQuantity.Get();
    if (!quantity || !m_consumableProduct) return;
    // Stock is a float but is shown as a whole number without its fraction: 2.9 appears as 2.
    quantity->text = std::to_string(static_cast<long long>(std::trunc(m_consumableProduct->stock())));
}

void ButtonStoreConsumables::ButtonBuyOnClick() {
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return;
    // The result may come after the card is gone, so the callback holds a reference and checks it
    // instead of capturing this.
    const engine::Ref<ButtonStoreConsumables> self(this);
    inventory->BuyConsumableProduct(inventory->GetConsumableProduct(m_consumableType), CurrencyType::virtualCoin, 1.0F,
                                    [self](const KxLib::Store::TransactionVirtual& transaction, const bool success) {
                                        if (ButtonStoreConsumables* const card = self.Get()) {
                                            card->CallBackBuy(transaction, success);
                                        }
                                    });
}

void ButtonStoreConsumables::CallBackBuy(const KxLib::Store::TransactionVirtual& /*transaction*/, const bool success) {
    if (success) {
        PlayBuyComplete();
    } else {
        ShowNoCoins();
    }
}
