// Feeds arbitrary text to the local price table's parser. Checks: no crash; every kept entry
// has a finite price in range and a three-letter code.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/store/store_price_table.h"

namespace {

void Require(const bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::StorePriceTable> table = platform::StorePriceTable::Parse(text);
    if (!table) return 0;
    for (const platform::StorePrice& price : table->prices) {
        Require(std::isfinite(price.price) && price.price > 0.0F);
        Require(price.price <= static_cast<float>(platform::StorePriceTable::kMaxPrice));
        Require(price.currencyCode.size() == 3);
    }
    return 0;
}
