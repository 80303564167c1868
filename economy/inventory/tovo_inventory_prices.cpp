/*
 * Fetches store prices for the listed IAP products and writes them onto those products. The
 * request sends the ids and returns at once; the answer is handled in a callback that updates and
 * announces one product at a time, then recomputes the flag that says whether all prices are in.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace ZK::Store {

void TovoInventory::RequestIAPPrices() {
    std::vector<std::string> ids;
    ids.reserve(m_listProductIAP.size());
    for (const KxLib::IAP::IAPProduct* const product : m_listProductIAP) ids.push_back(product->id());
    // The answer may come after this inventory is gone.
    const engine::Ref<TovoInventory> self(this);
    platform::StorePriceService::Current().QueryPrices(ids, [self](const std::span<const platform::StorePrice> prices) {
        if (TovoInventory* const inventory = self.Get()) inventory->OnIAPPrices(prices);
    });
}

void TovoInventory::OnIAPPrices(const std::span<const platform::StorePrice> prices) {
    for (const platform::StorePrice& price : prices) {
        KxLib::IAP::IAPProduct* const product = FindProductIAP(price.productId);
        // An id the inventory does not list is skipped without stopping the rest of the answer.
        if (!product) continue;
        product->SetPrice(price.price);
        product->SetCurrencyCode(price.currencyCode);
        Messenger::Broadcast<KxLib::IAP::IAPProduct*>(TovoEvent::InventoryEvents::IapPriceProductUpdated, product);
    }
    // Checks the full list rather than this answer, so prices may arrive over several answers; one
    // product still at 0 keeps the flag false, and an empty list makes it true.
    m_initializedIAPPrices = std::all_of(m_listProductIAP.begin(), m_listProductIAP.end(),
                                         [](const KxLib::IAP::IAPProduct* const product) { return product->price() > 0.0F; });
}

}  // namespace ZK::Store
