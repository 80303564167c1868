/*
 * Lets tests count stock broadcasts and inspect them later, through a listener bound to the
 * recorder itself.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/store/product.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace test {

// Listens to ProductStockChanged while it lives and notes what each broadcast showed.
class StockChangeRecorder {
public:
    // Stock and name are copies, since the product can change after the broadcast; the pointer
    // only identifies it.
    struct Change {
        const KxLib::Store::Product* product;
        float stock;
        std::string name;
    };

    StockChangeRecorder() { Messenger::AddListener(kEvent, Handler()); }
    ~StockChangeRecorder() { Messenger::RemoveListener(kEvent, Handler()); }
    // A copy would never have subscribed, yet its destructor would still remove a listener.
    StockChangeRecorder(const StockChangeRecorder&) = delete;
    StockChangeRecorder& operator=(const StockChangeRecorder&) = delete;

    const std::vector<Change>& changes() const { return m_changes; }
    void Clear() { m_changes.clear(); }

private:
    static constexpr std::uint32_t kEvent = TovoEvent::InventoryEvents::ProductStockChanged;

    // Each call builds a new callback, so removal relies on the bound object to match the listener
    // added earlier.
    Callback<KxLib::Store::Product*> Handler() {
        return Callback<KxLib::Store::Product*>::Bind(this, [this](KxLib::Store::Product* const& product) {
            m_changes.push_back({product, product->stock(), product->name()});
        });
    }

    std::vector<Change> m_changes;
};

}  // namespace test
