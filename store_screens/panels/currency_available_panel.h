#pragma once

#include "foundation/keys/currency_type.h"
#include "store_screens/panels/a_currency_panel.h"

// Shows how much the player holds of one currency; hidden while that is 0 and shown again as
// soon as it rises above 0.
class CurrencyAvailablePanel : public ACurrencyPanel {
    ENGINE_COMPONENT(CurrencyAvailablePanel)
public:
    static void Describe(engine::TypeBuilder<CurrencyAvailablePanel>& type);

    void Start() override;
    void UpdateCurrency(ZK::Store::TovoCurrency* currency) override;
    int shownNumber() const override { return stock; }

    CurrencyType currencyType() const { return m_currencyType; }

    int stock = 0;

private:
    CurrencyType m_currencyType = CurrencyType::virtualCoin;
};
