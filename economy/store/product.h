#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "economy/store/entry_map.h"
#include "economy/store/read_result.h"

namespace KxLib::Store {

// Something the player owns in a quantity and can have in use ("equipped"). Every assignment
// of the stock, also of an unchanged value, broadcasts InventoryEvents::ProductStockChanged
// with the product (payload type Product*). Products are identities owned by their inventory:
// they are not copied.
class Product {
public:
    // Sets the id, then the stock through SetStock (so construction broadcasts), then the
    // name and the description. Listeners see the product while it is being built: its
    // derived part does not exist yet and its name is still empty.
    Product(std::string id, std::string name, std::string description, float quantity);
    virtual ~Product() = default;
    Product(const Product&) = delete;
    Product& operator=(const Product&) = delete;

    const std::string& id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& description() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    bool equipped() const { return m_equipped; }
    void SetEquipped(bool equipped) { m_equipped = equipped; }

    float stock() const { return m_stock; }
    // Stores the value, then broadcasts ProductStockChanged.
    void SetStock(float stock);

    // Stock above 0.
    virtual bool IsBought() const;
    // {"Stock", "Equipped"}.
    virtual EntryMap Serialize() const;
    // False for a missing map. Otherwise sets the stock from "Stock" and the flag from
    // "Equipped" where present and returns true; a value that does not parse stops with a
    // format error, keeping what was set before it.
    virtual ReadResult Deserialize(const EntryMap* map);
    // Stock plus or minus the quantity, without bounds.
    virtual void Give(float quantity);
    virtual void Take(float quantity);

    // Products are equal when their ids are.
    bool operator==(const Product& other) const { return m_id == other.m_id; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(m_id); }

private:
    std::string m_id;
    std::string m_name;
    std::string m_description;
    bool m_equipped = false;
    float m_stock = 0.0F;
};

}  // namespace KxLib::Store

template <>
struct std::hash<KxLib::Store::Product> {
    std::size_t operator()(const KxLib::Store::Product& product) const { return product.GetHashCode(); }
};
