/*
 * Adds an open button and the ticket screen to the consumable card. Awake picks the starting
 * button from the stock, and later stock events go through the inherited listener into the
 * override here. Both the open button and a successful purchase lead to ShowTicketScreen.
 */
#include "store_screens/consumables/button_store_ticket.h"

#include "economy/inventory/tovo_inventory.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "store_screens/store_button_actions.h"

namespace {

void ShowTicketScreen() {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->ShowPopup(UI::ConstGUI::ticketRandom);
}

}  // namespace

void ButtonStoreTicket::Describe(engine::TypeBuilder<ButtonStoreTicket>& type) {
    type.Base<ButtonStoreConsumables>()
        .Field("m_buyButton", &ButtonStoreTicket::m_buyButton)
        .Field("m_openButton", &ButtonStoreTicket::m_openButton)
        .Method("OpenButtonOnClick", &ButtonStoreTicket::OpenButtonOnClick);
}

void ButtonStoreTicket::Awake() {
    // Looks the product up itself because m_consumableProduct is filled only in Start. With no
    // inventory or no product the ticket counts as not owned, so the open button is hidden.
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const ZK::Store::TovoConsumableProduct* const ticket =
        inventory ? inventory->GetConsumableProduct(m_consumableType) : nullptr;
    if (ticket && ticket->stock() > 0.0F) {
        StoreButtonActions::SetActive(m_buyButton, false);
    } else {
        StoreButtonActions::SetActive(m_openButton, false);
    }
}

void ButtonStoreTicket::ProductStockChanged(KxLib::Store::Product* const product) {
    // The base call refreshes the number; the check after it is needed again because the base
    // ignores other products without reporting it.
    ButtonStoreConsumables::ProductStockChanged(product);
    if (IsMine(product) && m_consumableProduct) ShowButtons(m_consumableProduct->stock() > 0.0F);
}

void ButtonStoreTicket::ShowButtons(const bool owned) const {
    if (owned) {
        StoreButtonActions::SetActive(m_openButton, true);
    } else {
        StoreButtonActions::SetActive(m_buyButton, true);
    }
}

void ButtonStoreTicket::OpenButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    ShowTicketScreen();
}

// Replaces the base reaction entirely, so the sound and the popup for missing coins are repeated
// here.
void ButtonStoreTicket::CallBackBuy(const KxLib::Store::TransactionVirtual& /*transaction*/, const bool success) {
    if (!success) {
        ShowNoCoins();
        return;
    }
    PlayBuyComplete();
    ShowTicketScreen();
}
