/*
 * Checks the pure choice of a pack, which yields an index into the whole list or nullopt, and the
 * rounding of multiplied amounts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "store_screens/no_coins/premium_pack_choice.h"

namespace {

// The multiplier applies before the comparison: 60 doubled is 120, above 100, so index 0 wins
// where 150 at index 1 would otherwise.
TEST(PremiumPackChoice, TheFirstPackFromTheStartIndexAboveTheRequiredAmount) {
    const std::vector<int> packs = {60, 150, 400};
    const struct {
        const char* name;
        std::int64_t first;
        float required;
        std::optional<float> multiplier;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"no subscription", 0, 100.0F, std::nullopt, 1},
        {"subscribed, doubled", 0, 100.0F, 2.0F, 0},
        {"equal is not enough", 0, 150.0F, std::nullopt, 2},
        {"nothing required", 0, 0.0F, std::nullopt, 0},
        {"from the start index", 2, 0.0F, std::nullopt, 2},
        {"none big enough", 0, 400.0F, std::nullopt, std::nullopt},
        {"start beyond the list", 3, 0.0F, std::nullopt, std::nullopt},
        {"negative start", -1, 0.0F, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PremiumPackChoice::Choose(packs, c.first, c.required, c.multiplier), c.chosen) << c.name;
    }
}

// Both halves are needed: 7.5 to 8 alone would also fit rounding up, and 4.5 to 4 alone would also
// fit cutting off the fraction.
TEST(PremiumPackChoice, SubscribedAmountsRoundHalfToEven) {
    EXPECT_EQ(PremiumPackChoice::Amount(60, std::nullopt), 60);
    EXPECT_EQ(PremiumPackChoice::Amount(60, 2.0F), 120);
    EXPECT_EQ(PremiumPackChoice::Amount(5, 1.5F), 8) << "7.5 goes to 8";
    EXPECT_EQ(PremiumPackChoice::Amount(3, 1.5F), 4) << "4.5 goes to 4";
}

}  // namespace
