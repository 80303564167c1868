#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "platform/store/store_price_service.h"

namespace platform {

// The local price list: one JSON object from product id to {"price": number, "currencyCode":
// text}. A price is a finite number above 0 and at most kMaxPrice; a currency code is three
// capital letters. Entries that break these rules are left out, each with its reason in
// `errors`; the others are kept in file order.
struct StorePriceTable {
    static constexpr double kMaxPrice = 1'000'000.0;

    std::vector<StorePrice> prices;
    std::vector<std::string> errors;

    // Nullopt unless the value is a JSON object.
    static std::optional<StorePriceTable> FromJson(const engine::Json& json);
    // Nullopt unless the text is one JSON object.
    static std::optional<StorePriceTable> Parse(std::string_view text);
};

}  // namespace platform
