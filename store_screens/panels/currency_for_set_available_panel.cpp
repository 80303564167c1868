/*
 * Counts how many full sets the four part tokens can form and shows that number. Start and each
 * update for a part token recount from the whole inventory rather than adjusting the old number.
 * The count is stored first, then written to the label, and only then is the hide at zero applied.
 */
#include "store_screens/panels/currency_for_set_available_panel.h"

#include <cmath>
#include <cstdint>

#include "economy/inventory/tovo_inventory.h"
#include "platform/remote_config/remote_value.h"

namespace {

bool IsPartToken(const CurrencyType type) {
    return type == CurrencyType::hatCoin || type == CurrencyType::shoesCoin || type == CurrencyType::shirtCoin ||
           type == CurrencyType::pantCoin;
}

}  // namespace

void CurrencyForSetAvailablePanel::Describe(engine::TypeBuilder<CurrencyForSetAvailablePanel>& type) {
    type.Base<ACurrencyPanel>();
}

void CurrencyForSetAvailablePanel::Start() {
    ACurrencyPanel::Start();
    m_stock = CountSets();
    WriteLabel();
    HideAtZero();
}

void CurrencyForSetAvailablePanel::UpdateCurrency(ZK::Store::TovoCurrency* const currency) {
    // Other currencies cannot move the minimum, so they trigger no recount.
    if (!currency || !IsPartToken(currency->type())) return;
    m_stock = CountSets();
    WriteLabel();
    HideAtZero();
}

int CurrencyForSetAvailablePanel::CountSets() {
    int sets = kMaxSets;
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return sets;
    for (const auto& held : inventory->currencies()) {
        const auto* const currency = dynamic_cast<const ZK::Store::TovoCurrency*>(held.get());
        if (!currency || !IsPartToken(currency->type())) continue;
        // Lowers the running minimum: stocks of 5, 3.7 and 4 give 5, then 3, and 4 leaves it at 3.
        if (currency->stock() < static_cast<float>(sets)) {
            sets = platform::TruncateSaturated<std::int32_t>(std::floor(static_cast<double>(currency->stock())));
        }
    }
    return sets;
}
