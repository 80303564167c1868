/*
 * Checks a group of purchases that runs as one unit but not as all-or-nothing: each purchase is
 * tried in order, and the group then reports once, with true only if all of them succeeded. The
 * fixture collects the reports in a list, so a second or missing report shows up as a wrong
 * length.
 */
#include "economy/store/transaction_virtual_multiple.h"

#include <gtest/gtest.h>

#include <vector>

#include "inventory_fixture.h"

namespace {

using KxLib::Store::TransactionVirtual;
using KxLib::Store::TransactionVirtualMultiple;

class TransactionVirtualMultipleTest : public test::InventoryFixture {
protected:
    // Runs the group and notes every report.
    void Run(const TransactionVirtualMultiple& group) {
        group.Excecute(inventory, [&](const TransactionVirtualMultiple& reported, const bool success) {
            EXPECT_EQ(&reported, &group);
            reports.push_back(success);
        });
    }

    std::vector<bool> reports;
};

TEST_F(TransactionVirtualMultipleTest, AFailingPurchaseDoesNotStopTheOthersAndTheGroupReportsFalseOnce) {
    auto* const hat = AddProduct("hat", 0.0F);
    auto* const board = AddProduct("board", 0.0F);
    auto* const cap = AddProduct("cap", 0.0F);
    auto* const coins = AddCurrency("coins", 15.0F);
    // With 15 coins the hat costs 10 and leaves 5, the board at 10 fails and takes nothing, and
    // the cap at 5 still goes through and leaves 0. Completed purchases are not rolled back.
    const std::vector<TransactionVirtual> purchases{{10.0F, 1.0F, hat, coins, false},
                                                    {10.0F, 1.0F, board, coins, false},
                                                    {5.0F, 1.0F, cap, coins, false}};
    Run(TransactionVirtualMultiple(purchases));
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(hat->stock(), 1.0F);
    EXPECT_EQ(board->stock(), 0.0F);
    EXPECT_EQ(cap->stock(), 1.0F);
    EXPECT_EQ(coins->stock(), 0.0F);
}

TEST_F(TransactionVirtualMultipleTest, AllSucceedingReportsTrueOnceAfterTheLast) {
    auto* const hat = AddProduct("hat", 0.0F);
    auto* const coins = AddCurrency("coins", 20.0F);
    TransactionVirtualMultiple group;
    // Both purchases buy the same hat, so its stock must reach 2 and the 20 coins are spent
    // exactly.
    const std::vector<TransactionVirtual> purchases{{10.0F, 1.0F, hat, coins, false}, {10.0F, 1.0F, hat, coins, false}};
    group.SetTransactions(purchases);
    ASSERT_EQ(group.transactions().size(), 2U);
    Run(group);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(hat->stock(), 2.0F);
    // The coins are gone, so this run fails. The earlier success must not carry over into its
    // report.
    Run(group);
    EXPECT_EQ(reports, (std::vector<bool>{true, false})) << "each run reports on its own";
}

TEST_F(TransactionVirtualMultipleTest, AnEmptyGroupNeverCallsBack) {
    Run(TransactionVirtualMultiple());
    // With no purchase to finish there is no report at all, neither true nor false, so a caller
    // cannot wait for one.
    EXPECT_TRUE(reports.empty());
}

}  // namespace
