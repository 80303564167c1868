/*
 * Owns the products and currencies and changes their stock and equipped state. Lookups hand out
 * raw pointers to items the lists keep owning, and the overloads of Give and Take work on such
 * pointers. Stock changes go through each item's SetStock, which for products also broadcasts the
 * change.
 */
#include "economy/store/inventory.h"

#include <algorithm>
#include <utility>

namespace KxLib::Store {

namespace {

// The pointer stays valid while the item is in the list: growing the vector moves the unique_ptrs,
// not the items they own.
template <class Item>
Item* FindById(const std::vector<std::unique_ptr<Item>>& items, const std::string_view id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const auto& item) { return item->id() == id; });
    return found != items.end() ? found->get() : nullptr;
}

template <class Item>
bool Append(std::vector<std::unique_ptr<Item>>& items, std::unique_ptr<Item> item) {
    if (!item) return false;
    items.push_back(std::move(item));
    return true;
}

}  // namespace

// The lists exist from construction, so an early caller finds them empty instead of missing.
void Inventory::Start() { m_initialized = true; }

bool Inventory::AddCurrency(std::unique_ptr<Currency> currency) { return Append(m_currencies, std::move(currency)); }

// Returns true even when the list is empty or holds only null elements.
bool Inventory::AddCurrency(Currencies currencies) {
    for (std::unique_ptr<Currency>& currency : currencies) Append(m_currencies, std::move(currency));
    return true;
}

bool Inventory::AddProduct(std::unique_ptr<Product> product) { return Append(m_products, std::move(product)); }

bool Inventory::AddProduct(Products products) {
    for (std::unique_ptr<Product>& product : products) Append(m_products, std::move(product));
    return true;
}

std::unique_ptr<Product> Inventory::RemoveProduct(const Product* const product) {
    if (!product) return nullptr;
    // Compares ids, not addresses, so the argument may be a different object from the one taken
    // out.
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [product](const std::unique_ptr<Product>& item) { return *item == *product; });
    if (found == m_products.end()) return nullptr;
    // Ownership moves out before erase, which would otherwise destroy the product. The items
    // behind it move up and keep their order.
    std::unique_ptr<Product> removed = std::move(*found);
    m_products.erase(found);
    return removed;
}

Product* Inventory::FindProduct(const std::string_view id) const { return FindById(m_products, id); }

Currency* Inventory::FindCurrency(const std::string_view id) const { return FindById(m_currencies, id); }

bool Inventory::Give(Currency* const currency, const float quantity) {
    if (!currency) return false;
    currency->SetStock(currency->stock() + quantity);
    return true;
}

// A product hides a currency with the same id. The choice also decides how quantity 0 ends: false
// for a product, true for a currency.
bool Inventory::Give(const std::string_view id, const float quantity) {
    if (Product* const product = FindProduct(id)) return Give(product, quantity);
    if (Currency* const currency = FindCurrency(id)) return Give(currency, quantity);
    return false;
}

bool Inventory::Give(Product* const product, const float quantity) {
    if (!product || quantity == 0.0F) return false;
    product->SetStock(product->stock() + quantity);
    return true;
}

bool Inventory::Take(Product* const product, const float quantity) {
    if (!product || quantity == 0.0F || quantity > product->stock()) return false;
    // SetStock broadcasts before the flag is cleared below. Taking 3 from an equipped stock of 3
    // shows listeners a stock of 0 with the flag still set.
    product->SetStock(product->stock() - quantity);
    if (product->stock() <= 0.0F && product->equipped()) Unequip(product);
    return true;
}

bool Inventory::Take(Currency* const currency, const float quantity) {
    if (!Enough(currency, quantity)) return false;
    currency->SetStock(currency->stock() - quantity);
    return true;
}

bool Inventory::Enough(const Currency* const currency, const float quantity) const {
    return currency && quantity <= currency->stock();
}

// The flag can outlast the stock, for example after Give with a negative quantity, so both are
// checked.
bool Inventory::IsEquipped(const Product* const product) const {
    return product && product->stock() > 0.0F && product->equipped();
}

bool Inventory::Equip(Product* const product) {
    if (!product || product->stock() <= 0.0F) return false;
    product->SetEquipped(true);
    return true;
}

// Looks at the flag and not the stock, because Take calls it once the stock is already used up.
bool Inventory::Unequip(Product* const product) {
    if (!product || !product->equipped()) return false;
    product->SetEquipped(false);
    return true;
}

}  // namespace KxLib::Store
