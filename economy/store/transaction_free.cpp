/*
 * Hands out a product free of charge through the inventory and reports the outcome.
 */
#include "economy/store/transaction_free.h"

#include "economy/store/inventory.h"

namespace KxLib::Store {

TransactionFree::TransactionFree(const float stock, Product* const product, const bool buyOnce)
    : stock(stock), product(product), buyOnce(buyOnce) {}

void TransactionFree::Excecute(Inventory& inventory, const ExcecuteDelegate& callback) const {
    const bool refused = !product || (buyOnce && product->IsBought());
    // A refusal skips Give, leaving the inventory unchanged, but the callback still runs with
    // false.
    const bool success = !refused && inventory.Give(product, stock);
    if (callback) callback(*this, success);
}

}  // namespace KxLib::Store
