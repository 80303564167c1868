/*
 * Checks the texts that offer screens build from numbers: crossed-out prices, countdowns and
 * subscription multipliers. Each test walks a table of inputs and expected strings through static
 * functions, so no world, store or clock has to be set up and the order of the tests does not
 * matter.
 */
#include "store_screens/offers/offer_prices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/time/clock.h"
#include "store_screens/offers/gui_subscription_popup.h"
#include "store_screens/one_time_offer_button.h"

namespace {

struct CrossedCase {
    const char* name;
    float (*crossed)(float);
    float price;
    const char* text;
};

// Swaps the arguments to suit the table. A missing old price becomes -1, which matches no expected
// text and so fails the case.
float Discount(const int percent, const float price) { return OfferPrices::DiscountedFrom(price, percent).value_or(-1.0F); }

// Doubling adds a cent: 2 x 4.99 + 0.01 = 9.99. A weekend price is divided by the share still
// paid, so 60 percent gives 4.99 / 0.4 = 12.475. That sits on a rounding edge, where a change of
// precision could turn 12.48 into 12.47.
TEST(OfferPrices, CrossedOutPricesInSinglePrecisionAndEnglishFormat) {
    const CrossedCase cases[] = {
        {"starter and coin packs", OfferPrices::DoubledPrice, 4.99F, "USD 9.99"},
        {"starter pack 1.99", OfferPrices::DoubledPrice, 1.99F, "USD 3.99"},
        {"one-time offer", OfferPrices::OneTimeOfferPrice, 4.99F, "USD 33.36"},
        {"weekend 50", [](const float p) { return Discount(50, p); }, 4.99F, "USD 9.98"},
        {"weekend 60", [](const float p) { return Discount(60, p); }, 4.99F, "USD 12.48"},
        {"weekend 70", [](const float p) { return Discount(70, p); }, 4.99F, "USD 16.63"},
        {"weekend 80", [](const float p) { return Discount(80, p); }, 4.99F, "USD 24.95"},
        {"weekend 0", [](const float p) { return Discount(0, p); }, 4.99F, "USD 4.99"},
    };
    for (const CrossedCase& c : cases) {
        EXPECT_EQ(OfferPrices::PriceText("USD", c.crossed(c.price)), c.text) << c.name;
    }
}

TEST(OfferPrices, DiscountsOfAHundredOrMoreHaveNoOldPrice) {
    for (const int percent : {100, 101, 250}) {
        EXPECT_EQ(OfferPrices::DiscountedFrom(4.99F, percent), std::nullopt) << percent;
    }
    // 99 is the last whole percent with an old price; at 100 the share still paid is zero and
    // there is nothing to divide by.
    EXPECT_TRUE(OfferPrices::DiscountedFrom(4.99F, 99).has_value());
}

// Smaller units are dropped, not rounded: 3 h 59 min stays "3h" and 90 seconds give "1m". Below
// one minute, and for ends already past, the text is "0s".
TEST(OfferButtons, ShortCountdownShowsTheLargestUnitLeft) {
    using engine::Clock;
    const struct {
        std::int64_t span;
        const char* text;
    } cases[] = {
        {2 * Clock::kTicksPerDay + 5 * Clock::kTicksPerHour, "2d"},
        {3 * Clock::kTicksPerHour + 59 * Clock::kTicksPerMinute, "3h"},
        {12 * Clock::kTicksPerMinute, "12m"},
        {Clock::kTicksPerMinute + 30 * Clock::kTicksPerSecond, "1m"},
        {45 * Clock::kTicksPerSecond, "0s"},
        {0, "0s"},
        {-5 * Clock::kTicksPerMinute, "0s"},
        {-3 * Clock::kTicksPerDay, "0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(OneTimeOfferButton::ShortCountdown(c.span), c.text) << c.span;
}

// Other values get one decimal with the half rounded up, so 3.25 gives "3.3".
TEST(SubscriptionPopup, MultiplierIsWholeWhenItIsAWholeNumber) {
    const struct {
        float multiplier;
        const char* text;
    } cases[] = {{2.0F, "2"}, {1.5F, "1.5"}, {1.0F, "1"}, {3.25F, "3.3"}};
    for (const auto& c : cases) EXPECT_EQ(GUISubscriptionPopup::MultiplierText(c.multiplier), c.text) << c.multiplier;
}

}  // namespace
