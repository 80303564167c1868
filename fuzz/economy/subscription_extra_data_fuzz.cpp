// Feeds arbitrary text to the subscription's stored extra-data reader.
// Checks: no crash; a record that reads writes back to a text that reads to the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "economy/products/tovo_subscription_product.h"

namespace {

using ExtraData = ZK::Store::TovoSubscriptionProduct::ExtraData;

void Require(const bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ExtraData> read = ExtraData::FromJson(text);
    if (!read) return 0;
    const std::optional<ExtraData> again = ExtraData::FromJson(read->ToJson());
    Require(again.has_value());
    // NaN stocks never come out of JSON, so records compare exactly.
    Require(*again == *read);
    return 0;
}
