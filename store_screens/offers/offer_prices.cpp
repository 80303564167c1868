/*
 * Computes old prices from current ones and formats amounts; WeekendDiscount supplies the
 * percentage that DiscountedFrom applies, and nothing is stored between calls.
 */
#include "store_screens/offers/offer_prices.h"

#include "economy/offers/offer_tovo_manager.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"

namespace OfferPrices {

namespace {
// The part of the old price still paid: 2.99 divided by it gives about 19.99.
constexpr float kOneTimeOfferShare = 0.14957479F;
constexpr int kWholePercent = 100;
}  // namespace

// The added cent keeps the usual price ending: 4.99 becomes 9.99, not 9.98.
float DoubledPrice(const float price) { return price * 2.0F + 0.01F; }

float OneTimeOfferPrice(const float price) { return price / kOneTimeOfferShare; }

std::optional<float> DiscountedFrom(const float price, const int percent) {
    if (percent >= kWholePercent) return std::nullopt;
    // A price of 5 at 75 percent gives 5 / 0.25 = 20; at 0 percent the price is unchanged.
    return price / (1.0F - static_cast<float>(percent) / static_cast<float>(kWholePercent));
}

std::optional<int> WeekendDiscount(const std::string_view packId) {
    const OfferTovoManager* const offers = OfferTovoManager::Instance();
    if (!offers) return std::nullopt;
    const auto& discounts = offers->weekendOffersDiscountPercentage();
    const auto found = discounts.find(std::string(packId));
    if (found == discounts.end()) return std::nullopt;
    return found->second;
}

std::string PriceText(const std::string_view currencyCode, const float amount) {
    std::string text(currencyCode);
    text += ' ';
    text += Language::LanguageUtils::ConvertNumberToCurrency(amount, Language::LanguageSettings::currentLanguage());
    return text;
}

}  // namespace OfferPrices
