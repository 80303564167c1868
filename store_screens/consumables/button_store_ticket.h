#pragma once

#include "store_screens/consumables/button_store_consumables.h"

// The prize-ticket card: a buy button while no ticket is owned, an open button once one is; a
// purchase opens the prize-ticket screen at once.
class ButtonStoreTicket : public ButtonStoreConsumables {
    ENGINE_COMPONENT(ButtonStoreTicket)
public:
    static void Describe(engine::TypeBuilder<ButtonStoreTicket>& type);

    // Hides the button that does not fit the stock.
    void Awake() override;

    void ProductStockChanged(KxLib::Store::Product* product) override;
    void CallBackBuy(const KxLib::Store::TransactionVirtual& transaction, bool success) override;
    void OpenButtonOnClick();

private:
    void ShowButtons(bool owned) const;

    engine::Ref<engine::GameObject> m_buyButton;
    engine::Ref<engine::GameObject> m_openButton;
};
