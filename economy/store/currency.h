#pragma once

#include <string>
#include <utility>

#include "economy/store/entry_map.h"
#include "economy/store/read_result.h"

namespace KxLib::Store {

// A spendable amount. Its stock is a plain value: changing it raises no event. Currencies are
// identities owned by their inventory: they are not copied, and only a currency is itself.
class Currency {
public:
    Currency(std::string id, float stock, std::string name);
    virtual ~Currency() = default;
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    const std::string& id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    float stock() const { return m_stock; }
    void SetStock(float stock) { m_stock = stock; }
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // {"Stock"}.
    virtual EntryMap Serialize() const;
    // False for a missing map; otherwise sets the stock from "Stock" when present and returns
    // true, or stops with a format error when it does not parse.
    virtual ReadResult Deserialize(const EntryMap* map);

private:
    std::string m_id;
    float m_stock;
    std::string m_name;
};

}  // namespace KxLib::Store
