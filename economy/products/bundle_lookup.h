#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/keys/currency_type.h"

namespace ZK::Store {

// The first entry of that currency type, or null.
template <class Entry>
const Entry* FindBundleCurrency(const std::vector<Entry>& entries, const CurrencyType type) {
    const auto found = std::find_if(entries.begin(), entries.end(), [type](const Entry& e) { return e.type == type; });
    return found == entries.end() ? nullptr : &*found;
}

// The first entry of that product id, or null.
template <class Entry>
const Entry* FindBundleProduct(const std::vector<Entry>& entries, const std::string_view productId) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [productId](const Entry& e) { return e.productId == productId; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace ZK::Store
