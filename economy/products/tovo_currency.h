#pragma once

#include <string>

#include "foundation/keys/currency_type.h"
#include "economy/store/currency.h"

namespace ZK::Store {

// A game currency: a store currency with its kind.
class TovoCurrency : public KxLib::Store::Currency {
public:
    TovoCurrency(CurrencyType type, std::string id, float stock, std::string name)
        : Currency(std::move(id), stock, std::move(name)), m_type(type) {}

    CurrencyType type() const { return m_type; }

private:
    CurrencyType m_type;
};

}  // namespace ZK::Store
