/*
 * Shows one currency's stock, fed from two sides: ReadStock pulls it from the inventory on start
 * and enable, and UpdateCurrency receives changes through the messenger in between. Both store the
 * converted number in m_stock, which Draw then formats.
 */
#include "screens/counters/currency_counter.h"

#include <cmath>
#include <cstdint>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/widgets/counter_text.h"
#include "platform/remote_config/remote_value.h"

namespace {

using ZK::Store::TovoCurrency;

// UpdateCurrency is virtual, so a derived counter's override receives the event through this same
// callback.
Callback<TovoCurrency*> Handler(CurrencyCounter* counter) {
    return Callback<TovoCurrency*>::Bind<&CurrencyCounter::UpdateCurrency>(counter);
}

}  // namespace

void CurrencyCounter::Describe(engine::TypeBuilder<CurrencyCounter>& type) {
    type.Field("m_currencyType", &CurrencyCounter::m_currencyType).Field("m_text", &CurrencyCounter::m_text);
}

int CurrencyCounter::ConvertStock(const float stock) {
    // 2.5 becomes 3 and -2.5 becomes -3, while a stock of 3 billion is held at 2147483647.
    return platform::TruncateSaturated<std::int32_t>(std::round(static_cast<double>(stock)));
}

void CurrencyCounter::Awake() {
    if (!m_text) m_text = GetComponent<engine::ui::Text>();
}

void CurrencyCounter::Start() {
    ReadStock();
    Draw();
}

void CurrencyCounter::OnEnable() {
    Listen(true);
    ReadStock();
    Draw();
}

void CurrencyCounter::OnDisable() { Listen(false); }

// Usually OnDisable has already unsubscribed, and then the flag in Listen turns this call into
// nothing.
void CurrencyCounter::OnDestroy() { Listen(false); }

void CurrencyCounter::UpdateCurrency(TovoCurrency* const currency) {
    if (!IsMine(currency)) return;
    // The stock is stored before drawing, and derived counters compare m_stock before and after
    // this call to detect a change.
    m_stock = ConvertStock(currency->stock());
    Draw();
}

bool CurrencyCounter::IsMine(const TovoCurrency* const currency) const {
    return currency && currency->type() == m_currencyType;
}

void CurrencyCounter::Draw() const {
    if (engine::ui::Text* const text = m_text.Get()) text->text = CounterText::Whole(m_stock);
}

void CurrencyCounter::Listen(const bool listen) {
    if (listen == m_listening) return;
    m_listening = listen;
    Messenger::SetListening(listen, TovoEvent::InventoryEvents::CurrencyStockChanged, Handler(this));
}

// Without an inventory the last known stock stays in place rather than dropping to 0.
void CurrencyCounter::ReadStock() {
    if (const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance()) {
        m_stock = ConvertStock(inventory->GetCurrencyStock(m_currencyType));
    }
}
