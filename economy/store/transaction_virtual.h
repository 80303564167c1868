#pragma once

#include <functional>

#include "economy/store/currency.h"
#include "economy/store/product.h"

namespace KxLib::Store {

class Inventory;

// Buys `stock` units of a product at `price` units of a currency each, against an inventory.
class TransactionVirtual {
public:
    using ExcecuteDelegate = std::function<void(const TransactionVirtual& transaction, bool success)>;

    TransactionVirtual(float price, float stock, Product* product, Currency* currency, bool buyOnce);

    // Refused when buyOnce is set and the product is owned, or the currency is short; else
    // gives the product, then takes price x stock of the currency. The callback, when given,
    // runs after the changes with the outcome.
    void Excecute(Inventory& inventory, const ExcecuteDelegate& callback) const;

    float price;
    float stock;
    Product* product;
    Currency* exchange;
    // The product may be bought only while it is not owned.
    bool buyOnce;
};

}  // namespace KxLib::Store
