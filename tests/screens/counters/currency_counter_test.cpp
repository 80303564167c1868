/*
 * Checks how currency and consumable counters turn a stock into text. The currency counters react
 * to a stock change inside the call that makes it, while the consumable counter reads its product
 * once a frame, so some checks follow a change directly and others need a Step first. The animated
 * counter adds a count over time, sampled one frame at a time.
 */
#include "screens/counters/currency_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "counters_fixture.h"
#include "screens/counters/consumable_counter.h"
#include "screens/counters/currency_counter_animated.h"

namespace {

using test::CountersTest;

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. NaN gives 0, and values beyond the
// int range stop at its ends instead of overflowing in the cast.
TEST(CurrencyCounter, ConvertStockRoundsHalvesAwayFromZero) {
    const struct {
        float stock;
        int shown;
    } cases[] = {{2.5F, 3},
                 {-2.5F, -3},
                 {2.49F, 2},
                 {0.4F, 0},
                 {-0.4F, 0},
                 {3.5F, 4},
                 {1234.5F, 1235},
                 {std::nanf(""), 0},
                 {1e12F, std::numeric_limits<int>::max()},
                 {-1e12F, std::numeric_limits<int>::min()}};
    for (const auto& c : cases) EXPECT_EQ(CurrencyCounter::ConvertStock(c.stock), c.shown) << c.stock;
}

void Coins(CurrencyCounter& counter) { test::SetField(counter, "m_currencyType", CurrencyType::virtualCoin); }

TEST_F(CountersTest, ACurrencyCounterShowsItsStockWithSeparatorsAndIgnoresOtherCurrencies) {
    // 1234.5 is rounded to 1235 before the separator is added, hence "1,235".
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 1234.5F);
    const CurrencyCounter* const counter = Make<CurrencyCounter>("Coins", Coins);
    Step();
    EXPECT_EQ(TextOf(*counter), "1,235");
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 7.0F);
    EXPECT_EQ(TextOf(*counter), "1,235");
    // No Step follows, so the text has to change within SetCurrencyStock itself.
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 2.5F);
    EXPECT_EQ(TextOf(*counter), "3");
    EXPECT_EQ(counter->stock(), 3);
}

TEST_F(CountersTest, ACounterSwitchedOffAndOnReadsTheStockAgainAndKeepsListening) {
    CurrencyCounter* const counter = Make<CurrencyCounter>("Coins", Coins);
    Step();
    counter->gameObject().SetActive(false);
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 40.0F);
    EXPECT_EQ(TextOf(*counter), "0") << "no updates while off";
    // The text is right without a Step: switching on reads the current stock, which makes up for
    // the change missed while off.
    counter->gameObject().SetActive(true);
    EXPECT_EQ(TextOf(*counter), "40");
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 41.0F);
    EXPECT_EQ(TextOf(*counter), "41");
}

// A count lasts 1 s of scaled time. From 0 to 800 a 1/8 s frame adds 100 at scale 1 and 50 at
// scale 0.5, so nine samples end at 800 (reached at the eighth) and at 450.
TEST_F(CountersTest, AnAnimatedCounterCountsOnScaledTimeAndJumpsToTheOldStockFirst) {
    const struct {
        double timeScale;
        std::vector<std::string> texts;
    } cases[] = {
        {1.0, {"100", "200", "300", "400", "500", "600", "700", "800", "800"}},
        {0.5, {"50", "100", "150", "200", "250", "300", "350", "400", "450"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // Set back before the counter exists, so that it starts from 0 and does not count down
        // from the last case's 800.
        inventory->SetCurrencyStock(CurrencyType::virtualCoin, 0.0F);
        CurrencyCounterAnimated* const counter = Make<CurrencyCounterAnimated>("Animated", [&](CurrencyCounterAnimated& a) {
            Coins(a);
            test::SetField(a, "anim", engine::Ref<engine::Animation>(Clips(a.gameObject(), {"Bump"})));
            test::SetField(a, "m_animName", std::string("Bump"));
        });
        world->time().timeScale = c.timeScale;
        Step();
        inventory->SetCurrencyStock(CurrencyType::virtualCoin, 800.0F);
        EXPECT_TRUE(counter->GetComponent<engine::Animation>()->IsPlaying("Bump"));
        // Taken before a frame is stepped: the count makes its first advance inside the stock
        // change, so this sample is already 100 or 50.
        std::vector<std::string> texts{TextOf(*counter)};
        for (int i = 1; i < 9; ++i) {
            Step();
            texts.push_back(TextOf(*counter));
        }
        EXPECT_EQ(texts, c.texts);
        // The stock is the target from the start, even in the half-speed case, where the text has
        // only reached 450.
        EXPECT_EQ(counter->stock(), 800);
        // A counter left alive would also react to the stock changes of the next case.
        world->Destroy(&counter->gameObject());
        world->time().timeScale = 1.0;
    }
}

TEST_F(CountersTest, AnAnimatedCounterWithoutAutoUpdateNeitherCountsNorTakesTheStock) {
    const CurrencyCounterAnimated* const counter = Make<CurrencyCounterAnimated>("Animated", [&](CurrencyCounterAnimated& a) {
        Coins(a);
        test::SetField(a, "m_autoUpdate", false);
    });
    Step();
    inventory->SetCurrencyStock(CurrencyType::virtualCoin, 500.0F);
    Step(3);
    EXPECT_EQ(TextOf(*counter), "0");
    EXPECT_EQ(counter->stock(), 0);
}

TEST_F(CountersTest, PlayAnimationOfOneStockShowsItForTheCountsDuration) {
    CurrencyCounterAnimated* const counter = Make<CurrencyCounterAnimated>("Animated", [&](CurrencyCounterAnimated& a) {
        Coins(a);
        test::SetField(a, "m_autoUpdate", false);
    });
    Step();
    // With a single stock there is nothing to count between, so the text is final at once, but the
    // coroutine still runs for its full time.
    const engine::Coroutine count = counter->PlayAnimation(2500);
    EXPECT_EQ(counter->stock(), 2500);
    EXPECT_EQ(TextOf(*counter), "2,500");
    Step(8);
    EXPECT_FALSE(count.IsRunning()) << "1 s of 1/8 s frames and one more";
}

// Unlike ConvertStock, this counter cuts the fraction off: 2.5 boards show as 2, and 4.9 as 4. The
// fixture has no product for PickupBox, so that counter shows 0.
TEST_F(CountersTest, AConsumableCounterTruncatesEveryFrameAndShowsZeroWithoutTheProduct) {
    const ConsumableCounter* const boards = Make<ConsumableCounter>("Boards", [&](ConsumableCounter& c) {
        test::SetField(c, "m_consumableType", ConsumableType::Board);
    });
    const ConsumableCounter* const boxes = Make<ConsumableCounter>("Boxes", [&](ConsumableCounter& c) {
        test::SetField(c, "m_consumableType", ConsumableType::PickupBox);
    });
    Step();
    EXPECT_EQ(TextOf(*boards), "2");
    EXPECT_EQ(TextOf(*boxes), "0");
    inventory->GetConsumableProduct(ConsumableType::Board)->SetStock(4.9F);
    EXPECT_EQ(TextOf(*boards), "2") << "read in the next frame";
    Step();
    EXPECT_EQ(TextOf(*boards), "4");
    EXPECT_EQ(boards->quantity(), 4);
}

}  // namespace
