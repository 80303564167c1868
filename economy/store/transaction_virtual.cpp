/*
 * Runs one purchase against an inventory as a chain of checks, Give and Take, and reports a single
 * outcome.
 */
#include "economy/store/transaction_virtual.h"

#include "economy/store/inventory.h"

namespace KxLib::Store {

TransactionVirtual::TransactionVirtual(const float price, const float stock, Product* const product,
                                       Currency* const currency, const bool buyOnce)
    : price(price), stock(stock), product(product), exchange(currency), buyOnce(buyOnce) {}

void TransactionVirtual::Excecute(Inventory& inventory, const ExcecuteDelegate& callback) const {
    // Wrapped in a lambda so that every early return still reaches the callback below.
    const auto carryOut = [&] {
        if (!product || (buyOnce && product->IsBought())) return false;
        const float amount = price * stock;
        // Checked before Give, so a short balance changes nothing: price 2.5 and stock 4 need 10
        // units.
        if (!inventory.Enough(exchange, amount)) return false;
        if (!inventory.Give(product, stock)) return false;
        return inventory.Take(exchange, amount);
    };
    const bool success = carryOut();
    if (callback) callback(*this, success);
}

}  // namespace KxLib::Store
