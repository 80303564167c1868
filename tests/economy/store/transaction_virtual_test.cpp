/*
 * Checks a purchase that pays for product stock with a virtual currency. The total is the price
 * per unit times the amount bought; either both stocks change or neither does, and the callback
 * then runs once with the outcome. A table covers the amounts and the buy-once rule, and the other
 * tests cover the moment of the callback and missing items.
 */
#include "economy/store/transaction_virtual.h"

#include <gtest/gtest.h>

#include <optional>

#include "inventory_fixture.h"
#include "stock_change_recorder.h"

namespace {

using KxLib::Store::TransactionVirtual;

using TransactionVirtualTest = test::InventoryFixture;

TEST_F(TransactionVirtualTest, Outcomes) {
    // The price is per unit: 10 for 2 units needs 20, so 20 coins leave 0 and 19 fail with nothing
    // changed. With 2.5 for 2 units, 5 is taken from 6 and 1 remains. Buy-once refuses an owned
    // product even at price 0.
    const struct {
        const char* row;
        float price;
        float stock;
        bool buyOnce;
        float productStock;
        float currencyStock;
        bool success;
        float productAfter;
        float currencyAfter;
    } cases[] = {
        {"exact amount", 10.0F, 2.0F, false, 0.0F, 20.0F, true, 2.0F, 0.0F},
        {"one short", 10.0F, 2.0F, false, 0.0F, 19.0F, false, 0.0F, 19.0F},
        {"more than enough", 10.0F, 1.0F, false, 3.0F, 100.0F, true, 4.0F, 90.0F},
        {"buy once while owned", 0.0F, 1.0F, true, 1.0F, 1000.0F, false, 1.0F, 1000.0F},
        {"buy once while not owned", 5.0F, 1.0F, true, 0.0F, 5.0F, true, 1.0F, 0.0F},
        {"stock 0 fails even for free", 0.0F, 0.0F, false, 0.0F, 10.0F, false, 0.0F, 10.0F},
        {"price 0 takes nothing", 0.0F, 1.0F, false, 0.0F, 0.0F, true, 1.0F, 0.0F},
        {"fractional price", 2.5F, 2.0F, false, 0.0F, 6.0F, true, 2.0F, 1.0F},
    };
    for (const auto& c : cases) {
        auto* const product = AddProduct(c.row, c.productStock);
        auto* const coins = AddCurrency("coins", c.currencyStock);
        const TransactionVirtual transaction(c.price, c.stock, product, coins, c.buyOnce);
        // Counted apart from the outcome, because a second call with the same value would leave
        // the outcome unchanged.
        int calls = 0;
        std::optional<bool> outcome;
        transaction.Excecute(inventory, [&](const TransactionVirtual& reported, const bool success) {
            ++calls;
            outcome = success;
            EXPECT_EQ(&reported, &transaction) << c.row;
        });
        EXPECT_EQ(calls, 1) << c.row;
        EXPECT_EQ(outcome, c.success) << c.row;
        EXPECT_EQ(product->stock(), c.productAfter) << c.row;
        EXPECT_EQ(coins->stock(), c.currencyAfter) << c.row;
    }
}

TEST_F(TransactionVirtualTest, TheCallbackRunsAfterTheProductAndCurrencyChanged) {
    auto* const product = AddProduct("hat", 0.0F);
    auto* const coins = AddCurrency("coins", 30.0F);
    // Created after both items are added, so it can hold only changes made by the purchase.
    test::StockChangeRecorder recorder;
    // The -1 start values cannot be mistaken for a real result; they stay only if the callback
    // does not run.
    float productSeen = -1.0F;
    float coinsSeen = -1.0F;
    std::size_t broadcastsSeen = 0;
    TransactionVirtual(10.0F, 3.0F, product, coins, false).Excecute(inventory, [&](const TransactionVirtual&, bool) {
        productSeen = product->stock();
        coinsSeen = coins->stock();
        broadcastsSeen = recorder.changes().size();
    });
    EXPECT_EQ(productSeen, 3.0F);
    // 3 units at 10 take all 30 coins before the callback runs.
    EXPECT_EQ(coinsSeen, 0.0F);
    // Two stocks changed, yet one change has been recorded by the time the callback runs.
    EXPECT_EQ(broadcastsSeen, 1U);
}

TEST_F(TransactionVirtualTest, MissingItemsOrCallbackAreHandled) {
    auto* const product = AddProduct("hat", 0.0F);
    auto* const coins = AddCurrency("coins", 30.0F);
    std::optional<bool> outcome;
    const auto record = [&](const TransactionVirtual&, const bool success) { outcome = success; };
    // Buy-once is on here, so the check for an owned product must also cope with there being no
    // product.
    TransactionVirtual(1.0F, 1.0F, nullptr, coins, true).Excecute(inventory, record);
    EXPECT_EQ(outcome, false);
    TransactionVirtual(1.0F, 1.0F, product, nullptr, false).Excecute(inventory, record);
    EXPECT_EQ(outcome, false);
    // The missing currency must be noticed before any stock is added.
    EXPECT_EQ(product->stock(), 0.0F);
    // The callback is optional: the purchase still takes effect, with 1 coin taken from 30.
    TransactionVirtual(1.0F, 1.0F, product, coins, false).Excecute(inventory, nullptr);
    EXPECT_EQ(product->stock(), 1.0F) << "runs without a callback";
    EXPECT_EQ(coins->stock(), 29.0F);
}

}  // namespace
