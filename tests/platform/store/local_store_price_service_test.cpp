/*
 * Checks the local price service through the current world's service: which product ids get an
 * answer and in what order, and what happens when the price table is missing or faulty. All
 * queries go through the fixture's helper, which turns the callback into a returned list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "platform/store/local_store_price_service.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using platform::StorePrice;

class LocalStorePriceServiceTest : public ::testing::Test {
protected:
    // The answer has to arrive before QueryPrices returns, exactly once, even for an empty list.
    // The prices are copied out because a span does not own its elements.
    std::vector<StorePrice> Query(const std::vector<std::string>& ids) {
        std::vector<StorePrice> answer;
        int calls = 0;
        platform::StorePriceService::Current().QueryPrices(ids, [&](const std::span<const StorePrice> prices) {
            answer.assign(prices.begin(), prices.end());
            ++calls;
        });
        EXPECT_EQ(calls, 1);
        return answer;
    }

    engine::World world;
    // Declared after `world` so that it is destroyed first, while the world still exists.
    engine::World::Scope scope{world};
};

TEST_F(LocalStorePriceServiceTest, AnswersTheAskedIdsItKnowsInTheOrderAsked) {
    const std::vector<StorePrice> prices = Query({"coinspack2", "nosuchpack", "subscrip3", "coinspack2"});
    // Four ids give three prices: the unknown one is left out without a placeholder, and the
    // repeated one is answered twice.
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(prices[0].productId, "coinspack2");
    EXPECT_GT(prices[0].price, 0.0F);
    EXPECT_EQ(prices[0].currencyCode.size(), 3u);
    EXPECT_EQ(prices[1].productId, "subscrip3");
    EXPECT_EQ(prices[2], prices[0]);
    EXPECT_TRUE(Query({}).empty());
}

TEST_F(LocalStorePriceServiceTest, AMissingOrUnreadableTableIsLoggedAndPricesNothing) {
    const struct {
        // A null `file` means none is written. In the last row "b" is refused and logged, but "a"
        // keeps its price.
        const char* file;
        std::size_t priced;
        const char* logged;
    } cases[] = {{nullptr, 0, "no price table"},
                 {"not json", 0, "no price table"},
                 {R"({"a": {"price": 2, "currencyCode": "USD"}, "b": 3})", 1, "b: not an object"}};
    for (const auto& c : cases) {
        const test::DataFolder data;
        if (c.file) data.Write("Store/PriceTable.json", c.file);
        engine::World fresh;
        const engine::World::Scope current(fresh);
        const test::LogCapture log;
        EXPECT_EQ(Query({"a", "b"}).size(), c.priced) << (c.file ? c.file : "no file");
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        // Read once per world.
        EXPECT_EQ(Query({"a", "b"}).size(), c.priced);
    }
}

}  // namespace
