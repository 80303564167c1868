/*
 * Switches a badge between its owned and not-owned looks. Start subscribes to stock changes and
 * draws once; after that an event for the same product id runs Check again. Check takes the state
 * from the inventory, so the event only says when to look, not what to show.
 */
#include "screens/counters/currency_booster.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/product.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "screens/counters/counter_texts.h"

void CurrencyBooster::Describe(engine::TypeBuilder<CurrencyBooster>& type) {
    type.Field("m_ProductId", &CurrencyBooster::m_ProductId)
        .Field("m_BoosterIcon", &CurrencyBooster::m_BoosterIcon)
        .Field("m_WithoutBoosterIcon", &CurrencyBooster::m_WithoutBoosterIcon)
        .Field("m_Animation", &CurrencyBooster::m_Animation)
        .Field("m_BoosterAnimation", &CurrencyBooster::m_BoosterAnimation);
}

void CurrencyBooster::Start() {
    // Without an id the listening flag stays false, which makes the Listen(false) in OnDestroy do
    // nothing.
    if (m_ProductId.empty()) return;
    Listen(true);
    Check();
}

void CurrencyBooster::OnDestroy() { Listen(false); }

void CurrencyBooster::OnProductStockChanged(KxLib::Store::Product* const product) {
    if (product && product->id() == m_ProductId) Check();
}

void CurrencyBooster::Check() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const KxLib::Store::Product* const product = inventory ? inventory->FindProduct(m_ProductId) : nullptr;
    // A missing product is logged and the method goes on, so the badge still settles on its plain
    // look.
    if (!product) engine::Log::Warning(engine::FormatText(CounterTexts::kNoBoosterProduct, {m_ProductId}));
    const bool bought = product && product->IsBought();
    if (engine::GameObject* const icon = m_BoosterIcon.Get()) icon->SetActive(bought);
    if (engine::GameObject* const icon = m_WithoutBoosterIcon.Get()) icon->SetActive(!bought);
    engine::Animation* const animation = m_Animation.Get();
    // The clip is optional, and the icons are already switched by this point.
    if (!animation) return;
    if (bought) {
        animation->Play(m_BoosterAnimation);
    } else {
        animation->Stop();
    }
}

void CurrencyBooster::Listen(const bool listen) {
    // The flag makes repeated calls harmless: a second Listen(true) does not subscribe twice, and
    // a Listen(false) without a subscription removes nothing.
    if (listen == m_listening) return;
    m_listening = listen;
    const auto handler = Callback<KxLib::Store::Product*>::Bind<&CurrencyBooster::OnProductStockChanged>(this);
    Messenger::SetListening(listen, TovoEvent::InventoryEvents::ProductStockChanged, handler);
}
