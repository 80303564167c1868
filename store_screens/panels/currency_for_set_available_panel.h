#pragma once

#include "store_screens/panels/a_currency_panel.h"

// Shows how many complete sets of part tokens the player holds: the smallest stock among the
// hat, shoes, shirt and pants tokens, at most 10000. It hides at 0 and stays hidden until its
// screen is made anew.
class CurrencyForSetAvailablePanel : public ACurrencyPanel {
    ENGINE_COMPONENT(CurrencyForSetAvailablePanel)
public:
    static void Describe(engine::TypeBuilder<CurrencyForSetAvailablePanel>& type);

    static constexpr int kMaxSets = 10000;

    void Start() override;
    void UpdateCurrency(ZK::Store::TovoCurrency* currency) override;
    int shownNumber() const override { return m_stock; }

private:
    // The smallest token stock the inventory holds, from kMaxSets down.
    static int CountSets();

    int m_stock = 0;
};
