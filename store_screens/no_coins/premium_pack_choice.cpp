#include "store_screens/no_coins/premium_pack_choice.h"

#include <cmath>
#include <cstdint>

#include "platform/remote_config/remote_value.h"

namespace PremiumPackChoice {

int Amount(const int quantityCoins, const std::optional<float> multiplier) {
    if (!multiplier) return quantityCoins;
    // Halves to even: the default rounding mode.
    return platform::TruncateSaturated<std::int32_t>(std::nearbyint(*multiplier * static_cast<float>(quantityCoins)));
}

std::optional<std::size_t> Choose(const std::span<const int> quantities, const std::int64_t firstIndex,
                                  const float required, const std::optional<float> multiplier) {
    if (firstIndex < 0) return std::nullopt;
    for (auto i = static_cast<std::size_t>(firstIndex); i < quantities.size(); ++i) {
        if (static_cast<float>(Amount(quantities[i], multiplier)) > required) return i;
    }
    return std::nullopt;
}

}  // namespace PremiumPackChoice
