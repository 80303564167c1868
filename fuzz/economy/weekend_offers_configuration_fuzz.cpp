// The weekend-offer configuration reader on arbitrary text: no crash, and an accepted text keeps
// every pack's entries, which a second read of the same text gives again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/offers/weekend_offers_configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = ParseWeekendOffersConfiguration(text);
    const auto second = ParseWeekendOffersConfiguration(text);
    if (first.has_value() != second.has_value()) __builtin_trap();
    if (first && (first->content != second->content || first->order != second->order)) __builtin_trap();
    return 0;
}
