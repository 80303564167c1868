#include "store_screens/no_coins/premium_pack_choice.h"

#include <cmath>
#include <cstdint>

#include "platform/remote_config/remote_value.h"

namespace PremiumPackChoice {

// GCC 12 takes the engaged optional for uninitialised once this is inlined into a caller
// (-Wmaybe-uninitialized, a known false positive); the value is read only when present.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
int Amount(const int quantityCoins, const std::optional<float> multiplier) {
    if (!multiplier) return quantityCoins;
    // Halves to even: the default rounding mode.
    return platform::TruncateSaturated<std::int32_t>(std::nearbyint(*multiplier * static_cast<float>(quantityCoins)));
}
#pragma GCC diagnostic pop

std::optional<std::size_t> Choose(const std::span<const int> quantities, const std::int64_t firstIndex,
                                  const float required, const std::optional<float> multiplier) {
    if (firstIndex < 0) return std::nullopt;
    for (auto i = static_cast<std::size_t>(firstIndex); i < quantities.size(); ++i) {
        if (static_cast<float>(Amount(quantities[i], multiplier)) > required) return i;
    }
    return std::nullopt;
}

}  // namespace PremiumPackChoice
