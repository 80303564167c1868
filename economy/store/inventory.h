#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/store/currency.h"
#include "economy/store/product.h"
#include "engine/core/component.h"

namespace KxLib::Store {

// The store library's container of items: products and currencies in the order they were
// added, with the elementary operations on them. Ids are not checked for uniqueness; every
// search returns the first match. Null arguments make an operation return false or null.
// Main thread only.
class Inventory : public engine::Component {
    ENGINE_COMPONENT_NAMED(Inventory, "KxLib.Store.Inventory")
public:
    using Products = std::vector<std::unique_ptr<Product>>;
    using Currencies = std::vector<std::unique_ptr<Currency>>;

    const Products& products() const { return m_products; }
    const Currencies& currencies() const { return m_currencies; }
    bool initialized() const { return m_initialized; }

    // The start operation: marks the inventory started, once. A subclass that overrides Start
    // calls this one.
    void Start() override;

    bool AddCurrency(std::unique_ptr<Currency> currency);
    // Each element through AddCurrency; null elements are skipped.
    bool AddCurrency(Currencies currencies);
    bool AddProduct(std::unique_ptr<Product> product);
    bool AddProduct(Products products);
    // Takes out the first product equal to `product` (same id) and hands it back; null when
    // none was found.
    std::unique_ptr<Product> RemoveProduct(const Product* product);

    Product* FindProduct(std::string_view id) const;
    // FindProduct(id) when that product is a T.
    template <class T>
    T* FindProduct(std::string_view id) const {
        return dynamic_cast<T*>(FindProduct(id));
    }
    Currency* FindCurrency(std::string_view id) const;

    // Adds any quantity to the currency, also 0 or a negative one.
    bool Give(Currency* currency, float quantity);
    // To the product of that id when there is one, else to the currency of that id.
    bool Give(std::string_view id, float quantity);
    // False for quantity 0; otherwise assigns stock + quantity through Product::SetStock (the
    // product's own Give, and any limit a subclass puts there, is not used).
    bool Give(Product* product, float quantity);
    // False for quantity 0 or more than the stock; unequips a product left at 0 or below.
    bool Take(Product* product, float quantity);
    // False unless Enough; quantity 0 is allowed.
    bool Take(Currency* currency, float quantity);
    bool Enough(const Currency* currency, float quantity) const;

    // Owned and flagged equipped.
    bool IsEquipped(const Product* product) const;
    // False when not owned; other products keep their flags.
    bool Equip(Product* product);
    // False when not equipped.
    bool Unequip(Product* product);

private:
    Products m_products;
    Currencies m_currencies;
    bool m_initialized = false;
};

}  // namespace KxLib::Store
