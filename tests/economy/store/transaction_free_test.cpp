/*
 * Checks a transaction that adds stock to a product without payment and reports the outcome to a
 * callback. A gift fails when its amount is 0, when the product is missing, or when it may be
 * taken only once and is already owned.
 */
#include "economy/store/transaction_free.h"

#include <gtest/gtest.h>

#include <optional>

#include "inventory_fixture.h"

namespace {

using KxLib::Store::TransactionFree;

using TransactionFreeTest = test::InventoryFixture;

TEST_F(TransactionFreeTest, Outcomes) {
    const struct {
        const char* row;
        float stock;
        bool buyOnce;
        float productStock;
        bool success;
        float productAfter;
    } cases[] = {
        {"gift", 2.0F, false, 1.0F, true, 3.0F},
        {"gift once while owned", 1.0F, true, 1.0F, false, 1.0F},
        {"gift once while not owned", 1.0F, true, 0.0F, true, 1.0F},
        {"gift of 0", 0.0F, false, 0.0F, false, 0.0F},
    };
    for (const auto& c : cases) {
        // The row name doubles as the product's name, so each row works on a product of its own.
        auto* const product = AddProduct(c.row, c.productStock);
        const TransactionFree transaction(c.stock, product, c.buyOnce);
        std::optional<bool> outcome;
        // No row expects -1, so this value would remain only if the callback never ran.
        float stockSeen = -1.0F;
        transaction.Excecute(inventory, [&](const TransactionFree& reported, const bool success) {
            EXPECT_EQ(&reported, &transaction);
            outcome = success;
            stockSeen = product->stock();
        });
        // Comparing an optional with a bool also fails when it is empty, that is, when nothing was
        // reported.
        EXPECT_EQ(outcome, c.success) << c.row;
        EXPECT_EQ(product->stock(), c.productAfter) << c.row;
        EXPECT_EQ(stockSeen, c.productAfter) << c.row << ": the callback sees the change";
    }
}

TEST_F(TransactionFreeTest, AMissingProductFails) {
    std::optional<bool> outcome;
    TransactionFree(1.0F, nullptr, false).Excecute(inventory, [&](const TransactionFree&, bool success) {
        outcome = success;
    });
    EXPECT_EQ(outcome, false);
}

}  // namespace
