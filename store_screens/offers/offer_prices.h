#pragma once

#include <optional>
#include <string>
#include <string_view>

// The offer pages' price texts and the crossed-out old prices they show beside the price, all in
// single precision as the store reports prices.
namespace OfferPrices {

// The starter and coin packs: twice the price plus a cent.
float DoubledPrice(float price);
// The one-time offer: the price before its 85 % discount.
float OneTimeOfferPrice(float price);
// The weekend packs: the price before a discount of `percent`; none for a discount of 100 or
// more, which would divide by zero or turn negative.
std::optional<float> DiscountedFrom(float price, int percent);
// The remote discount percentage of a weekend pack; none without an offer manager or a
// discount for that pack.
std::optional<int> WeekendDiscount(std::string_view packId);
// The currency code, a space and the amount in the current language's number format.
std::string PriceText(std::string_view currencyCode, float amount);

}  // namespace OfferPrices
