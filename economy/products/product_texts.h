#pragma once

#include <string_view>

// The game products' own texts: remote factor names and the subscription's extra-data members.
namespace ZK::Store::ProductTexts {

// Remote reals that scale prices and pack contents.
inline constexpr std::string_view kProductPriceMultiplier = "product_price_multiplier";
inline constexpr std::string_view kIapsProductsMultiplier = "iaps_products_multiplier";

// Entry key of a subscription's extra data, and the members of its JSON object.
inline constexpr std::string_view kExtraData = "extradata";
inline constexpr std::string_view kLastProductIapState = "lastProductIapState";
inline constexpr std::string_view kIsGivePrice = "isGivePrice";
inline constexpr std::string_view kLastGiveTicks = "lastGiveTicks";
inline constexpr std::string_view kStateId = "id";
inline constexpr std::string_view kStateStock = "stock";
inline constexpr std::string_view kStateActivationTime = "activationTime";

}  // namespace ZK::Store::ProductTexts
