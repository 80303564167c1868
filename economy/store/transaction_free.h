#pragma once

#include <functional>

#include "economy/store/product.h"

namespace KxLib::Store {

class Inventory;

// Gives `stock` units of a product without payment.
class TransactionFree {
public:
    using ExcecuteDelegate = std::function<void(const TransactionFree& transaction, bool success)>;

    TransactionFree(float stock, Product* product, bool buyOnce);

    // Refused when buyOnce is set and the product is owned; otherwise the outcome of the
    // inventory's Give. The callback, when given, runs after the change.
    void Excecute(Inventory& inventory, const ExcecuteDelegate& callback) const;

    float stock;
    Product* product;
    bool buyOnce;
};

}  // namespace KxLib::Store
