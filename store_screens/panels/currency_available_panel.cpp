/*
 * Shows the stock of one currency and hides the panel when there is none. Start reads the stock
 * from the inventory; later changes arrive through UpdateCurrency.
 */
#include "store_screens/panels/currency_available_panel.h"

#include <cmath>
#include <cstdint>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "platform/remote_config/remote_value.h"

void CurrencyAvailablePanel::Describe(engine::TypeBuilder<CurrencyAvailablePanel>& type) {
    type.Base<ACurrencyPanel>().Field("m_currencyType", &CurrencyAvailablePanel::m_currencyType);
}

void CurrencyAvailablePanel::Start() {
    ACurrencyPanel::Start();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    stock = inventory ? platform::TruncateSaturated<std::int32_t>(inventory->GetCurrencyStock(m_currencyType)) : 0;
    WriteLabel();
    HideAtZero();
}

void CurrencyAvailablePanel::UpdateCurrency(ZK::Store::TovoCurrency* const currency) {
    // The event covers all currencies, so others are ignored.
    if (!currency || currency->type() != m_currencyType) return;
    stock = platform::TruncateSaturated<std::int32_t>(std::floor(static_cast<double>(currency->stock())));
    // HideAtZero may have switched the object off, so a stock above zero has to switch it on
    // again.
    if (stock > 0 && !gameObject().activeSelf()) gameObject().SetActive(true);
    WriteLabel();
    HideAtZero();
}
