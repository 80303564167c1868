/*
 * Exercises the inventory component, which owns products and currencies and changes their stock
 * and equipped flags. Tests add items, keep the raw pointers to them, call the inventory and then
 * read the items directly. The two kinds follow different rules: a product refuses a quantity of 0
 * and broadcasts its stock changes, while a currency accepts 0 and raises no event. Only the first
 * test steps the world, so the others show that these operations work before the component has
 * started.
 */
#include "economy/store/inventory.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/store/iap_product.h"
#include "inventory_fixture.h"
#include "stock_change_recorder.h"

namespace {

using KxLib::Store::Currency;
using KxLib::Store::Inventory;
using KxLib::Store::Product;

using InventoryTest = test::InventoryFixture;

// The component counts as initialized once the world's first step has started it. Start is then
// called by hand with a product already in the list; if it set the inventory up again from
// scratch, the hat would be gone.
TEST_F(InventoryTest, StartsOnceWhenTheComponentStarts) {
    EXPECT_FALSE(inventory.initialized());
    EXPECT_TRUE(inventory.products().empty());
    world.Step();
    EXPECT_TRUE(inventory.initialized());
    AddProduct("hat", 1.0F);
    inventory.Start();
    EXPECT_EQ(inventory.products().size(), 1U) << "a second start changes nothing";
}

// Take refuses a quantity above the stock, so 2.5 from 2 leaves 2. A negative quantity passes and
// reverses the operation: giving -1 to 1 leaves 0, and taking -1 from 2 leaves 3. Using up the
// stock through Take clears the equipped flag, while taking 1 from 3 keeps it.
TEST_F(InventoryTest, GivingAndTakingProducts) {
    enum class Op { Give, Take };
    const struct {
        const char* row;
        float stock;
        bool equipped;
        Op op;
        float quantity;
        bool result;
        float stockAfter;
        bool equippedAfter;
    } cases[] = {
        {"give 0 is refused", 1.0F, false, Op::Give, 0.0F, false, 1.0F, false},
        {"give adds", 1.0F, false, Op::Give, 2.0F, true, 3.0F, false},
        {"give takes any non-zero quantity", 1.0F, false, Op::Give, -1.0F, true, 0.0F, false},
        {"take 0 is refused", 2.0F, false, Op::Take, 0.0F, false, 2.0F, false},
        {"take more than the stock is refused", 2.0F, true, Op::Take, 3.0F, false, 2.0F, true},
        {"take a fraction more than the stock is refused", 2.0F, false, Op::Take, 2.5F, false, 2.0F, false},
        {"take all unequips", 3.0F, true, Op::Take, 3.0F, true, 0.0F, false},
        {"take part keeps equipped", 3.0F, true, Op::Take, 1.0F, true, 2.0F, true},
        {"take all of an unequipped product", 1.0F, false, Op::Take, 1.0F, true, 0.0F, false},
        {"take a negative quantity adds", 2.0F, false, Op::Take, -1.0F, true, 3.0F, false},
    };
    for (const auto& c : cases) {
        Product* const product = AddProduct(c.row, c.stock, c.equipped);
        // The recorder starts after the product exists, because construction itself broadcasts the
        // stock and would be counted as well.
        test::StockChangeRecorder recorder;
        const bool result = c.op == Op::Give ? inventory.Give(product, c.quantity) : inventory.Take(product, c.quantity);
        EXPECT_EQ(result, c.result) << c.row;
        EXPECT_EQ(product->stock(), c.stockAfter) << c.row;
        EXPECT_EQ(product->equipped(), c.equippedAfter) << c.row;
        EXPECT_EQ(recorder.changes().size(), c.result ? 1U : 0U) << c.row << ": one broadcast per change";
    }
}

// Currencies accept 0 in both directions, even when it is taken from an empty stock. Take can
// bring the stock down to 0 but refuses 20 from 19 and leaves the 19 in place. Enough only asks:
// an equal amount counts as enough, and the stock stays as it was.
TEST_F(InventoryTest, GivingAndTakingCurrencies) {
    enum class Op { Give, Take, Enough };
    const struct {
        const char* row;
        float stock;
        Op op;
        float quantity;
        bool result;
        float stockAfter;
    } cases[] = {
        {"give 0", 5.0F, Op::Give, 0.0F, true, 5.0F},
        {"give adds", 5.0F, Op::Give, 10.0F, true, 15.0F},
        {"give a negative quantity", 10.0F, Op::Give, -5.0F, true, 5.0F},
        {"take 0 from nothing", 0.0F, Op::Take, 0.0F, true, 0.0F},
        {"take all", 19.0F, Op::Take, 19.0F, true, 0.0F},
        {"take more than held", 19.0F, Op::Take, 20.0F, false, 19.0F},
        {"enough when equal", 20.0F, Op::Enough, 20.0F, true, 20.0F},
        {"not enough", 19.0F, Op::Enough, 20.0F, false, 19.0F},
    };
    for (const auto& c : cases) {
        Currency* const currency = AddCurrency(c.row, c.stock);
        test::StockChangeRecorder recorder;
        const bool result = c.op == Op::Give   ? inventory.Give(currency, c.quantity)
                            : c.op == Op::Take ? inventory.Take(currency, c.quantity)
                                               : inventory.Enough(currency, c.quantity);
        EXPECT_EQ(result, c.result) << c.row;
        EXPECT_EQ(currency->stock(), c.stockAfter) << c.row;
        EXPECT_TRUE(recorder.changes().empty()) << c.row << ": currencies raise no event";
    }
}

// IsEquipped needs both the flag and stock above 0. Equip depends on the stock alone and succeeds
// again on a product already flagged, whereas Unequip depends on the flag alone, so a product that
// is no longer owned can still be cleared.
TEST_F(InventoryTest, EquippingNeedsStock) {
    const struct {
        const char* row;
        float stock;
        bool equipped;
        bool isEquipped;
        bool equip;
        bool unequip;
    } cases[] = {
        {"owned, flagged", 1.0F, true, true, true, true},
        {"owned, not flagged", 1.0F, false, false, true, false},
        {"not owned, flagged", 0.0F, true, false, false, true},
        {"not owned, not flagged", 0.0F, false, false, false, false},
        {"negative stock", -1.0F, false, false, false, false},
    };
    for (const auto& c : cases) {
        Product* const equipTarget = AddProduct(c.row, c.stock, c.equipped);
        EXPECT_EQ(inventory.IsEquipped(equipTarget), c.isEquipped) << c.row;
        EXPECT_EQ(inventory.Equip(equipTarget), c.equip) << c.row;
        // A refused Equip leaves the flag as it was, so the row that is flagged but not owned
        // still reads true here.
        EXPECT_EQ(equipTarget->equipped(), c.equipped || c.equip) << c.row;

        // Unequip gets a second product with the same id and start values, since Equip may have
        // set the flag on the first. The expected results rely on the call acting on the given
        // pointer, not on the first product with that id.
        Product* const unequipTarget = AddProduct(c.row, c.stock, c.equipped);
        EXPECT_EQ(inventory.Unequip(unequipTarget), c.unequip) << c.row;
        EXPECT_FALSE(unequipTarget->equipped()) << c.row;
    }
}

TEST_F(InventoryTest, EquipLeavesOtherProductsAlone) {
    // Equipping has no single slot: both products end up equipped at the same time.
    Product* const first = AddProduct("first", 1.0F, true);
    Product* const second = AddProduct("second", 1.0F);
    EXPECT_TRUE(inventory.Equip(second));
    EXPECT_TRUE(first->equipped());
    EXPECT_TRUE(second->equipped());
}

// The id is looked up among the products first, and a match there settles the call. With x in both
// lists the product receives the 1 and the currency stays at 0. An id without a product, such as
// coins, goes on to the currencies.
TEST_F(InventoryTest, GiveByIdPrefersTheProduct) {
    Product* const product = AddProduct("x", 0.0F);
    Currency* const currency = AddCurrency("x", 0.0F);
    Currency* const coins = AddCurrency("coins", 0.0F);
    EXPECT_TRUE(inventory.Give("x", 1.0F));
    EXPECT_EQ(product->stock(), 1.0F);
    EXPECT_EQ(currency->stock(), 0.0F);
    EXPECT_TRUE(inventory.Give("coins", 0.0F)) << "a currency takes quantity 0";
    EXPECT_TRUE(inventory.Give("coins", 50.0F));
    EXPECT_EQ(coins->stock(), 50.0F);
    EXPECT_FALSE(inventory.Give("x", 0.0F)) << "the product refuses 0 and the currency is not tried";
    EXPECT_FALSE(inventory.Give("nothing", 1.0F));
}

// Duplicate ids are allowed, and a search returns the one added first. Ids match by exact case,
// and products and currencies are searched separately, so hat is not found as a currency.
TEST_F(InventoryTest, ListsKeepAddOrderAndSearchesReturnTheFirstMatch) {
    Product* const first = AddProduct("hat", 1.0F);
    Product* const second = AddProduct("hat", 2.0F);
    AddProduct("board", 1.0F);
    ASSERT_EQ(inventory.products().size(), 3U);
    EXPECT_EQ(inventory.products()[1].get(), second);
    EXPECT_EQ(inventory.FindProduct("hat"), first);
    EXPECT_EQ(inventory.FindProduct("Hat"), nullptr);
    Currency* const coins = AddCurrency("coins", 1.0F);
    AddCurrency("coins", 2.0F);
    EXPECT_EQ(inventory.FindCurrency("coins"), coins);
    EXPECT_EQ(inventory.FindCurrency("hat"), nullptr);
}

// The typed search gives null both for an unknown id and for a product of another class, so null
// alone does not tell a caller which of the two happened.
TEST_F(InventoryTest, TypedFindReturnsOnlyProductsOfThatClass) {
    AddProduct("plain", 1.0F);
    inventory.AddProduct(std::make_unique<KxLib::IAP::IAPProduct>("removeads", "", "", 1.0F,
                                                                  KxLib::IAP::IAPType::NonConsumable,
                                                                  KxLib::IAP::IAPIdProvider{}));
    EXPECT_NE(inventory.FindProduct<KxLib::IAP::IAPProduct>("removeads"), nullptr);
    EXPECT_EQ(inventory.FindProduct<KxLib::IAP::IAPProduct>("plain"), nullptr);
    EXPECT_EQ(inventory.FindProduct<KxLib::IAP::IAPProduct>("missing"), nullptr);
}

TEST_F(InventoryTest, RemoveTakesOutTheFirstProductWithTheSameId) {
    Product* const first = AddProduct("hat", 1.0F);
    Product* const second = AddProduct("hat", 2.0F);
    // The probe was never added to the inventory: removal matches by equal id, not by address.
    // Ownership of the removed product passes to the caller, which keeps the first pointer valid
    // for the comparison below.
    const Product probe("hat", "", "", 0.0F);
    const std::unique_ptr<Product> removed = inventory.RemoveProduct(&probe);
    EXPECT_EQ(removed.get(), first);
    ASSERT_EQ(inventory.products().size(), 1U);
    EXPECT_EQ(inventory.products()[0].get(), second);
    const Product stranger("cap", "", "", 0.0F);
    EXPECT_EQ(inventory.RemoveProduct(&stranger), nullptr);
}

// A null element does not fail the call or leave a gap: the result is still true, and b lands at
// index 1 although it stood at index 2.
TEST_F(InventoryTest, CollectionsAreAddedInOrderSkippingNullElements) {
    Inventory::Products products;
    products.push_back(std::make_unique<Product>("a", "", "", 0.0F));
    products.push_back(nullptr);
    products.push_back(std::make_unique<Product>("b", "", "", 0.0F));
    EXPECT_TRUE(inventory.AddProduct(std::move(products)));
    ASSERT_EQ(inventory.products().size(), 2U);
    EXPECT_EQ(inventory.products()[1]->id(), "b");

    Inventory::Currencies currencies;
    currencies.push_back(nullptr);
    currencies.push_back(std::make_unique<Currency>("coins", 0.0F, ""));
    EXPECT_TRUE(inventory.AddCurrency(std::move(currencies)));
    ASSERT_EQ(inventory.currencies().size(), 1U);
}

// Null is refused whatever the quantity. Taking 0 from an existing currency succeeds, yet the same
// call on null gives false.
TEST_F(InventoryTest, MissingArgumentsAreRefused) {
    EXPECT_FALSE(inventory.AddProduct(std::unique_ptr<Product>()));
    EXPECT_FALSE(inventory.AddCurrency(std::unique_ptr<Currency>()));
    EXPECT_EQ(inventory.RemoveProduct(nullptr), nullptr);
    // A bare nullptr would fit more than one overload, so the casts choose between the product and
    // the currency version.
    EXPECT_FALSE(inventory.Give(static_cast<Product*>(nullptr), 1.0F));
    EXPECT_FALSE(inventory.Give(static_cast<Currency*>(nullptr), 1.0F));
    EXPECT_FALSE(inventory.Take(static_cast<Product*>(nullptr), 1.0F));
    EXPECT_FALSE(inventory.Take(static_cast<Currency*>(nullptr), 0.0F));
    EXPECT_FALSE(inventory.Enough(nullptr, 0.0F));
    EXPECT_FALSE(inventory.IsEquipped(nullptr));
    EXPECT_FALSE(inventory.Equip(nullptr));
    EXPECT_FALSE(inventory.Unequip(nullptr));
}

}  // namespace
