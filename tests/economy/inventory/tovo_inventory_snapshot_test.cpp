/*
 * Checks writing the inventory to a snapshot and applying one back, in the byte form and in the
 * text form. Snapshots come from the inventory itself or are put together item by item with
 * StoreInventorySerializer, and the tests then look at stocks, events and calls to the ads
 * service. Failure has two levels: a snapshot that does not read as a whole is refused and changes
 * nothing, while a single bad item is skipped and Deserialize still returns true. The event
 * recorders count from their construction, so they are created after the setup changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../store/stock_change_recorder.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/store/store_inventory_serializer.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "iap_world.h"

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::StoreInventorySerializer;
using ZK::Store::TovoCurrency;

// Counts CurrencyStockChanged per currency id.
class CurrencyEvents {
public:
    CurrencyEvents() { Messenger::AddListener(kEvent, m_handler); }
    ~CurrencyEvents() { Messenger::RemoveListener(kEvent, m_handler); }
    CurrencyEvents(const CurrencyEvents&) = delete;
    CurrencyEvents& operator=(const CurrencyEvents&) = delete;

    // A currency without an event has no key here, so comparing the whole map also shows that the
    // others stayed silent.
    std::map<std::string, int> counts;

private:
    static constexpr std::uint32_t kEvent = TovoEvent::InventoryEvents::CurrencyStockChanged;
    ::Callback<TovoCurrency*> m_handler =
        ::Callback<TovoCurrency*>::Bind(this, [this](TovoCurrency* const& c) { ++counts[c->id()]; });
};

class TovoInventorySnapshotTest : public test::IapWorld {
protected:
    TovoInventory& inventory = StartCatalogue();

    // The id must name an existing product, because the result of the lookup is dereferenced
    // unchecked.
    float Stock(const std::string_view id) const { return inventory.FindProduct(id)->stock(); }
    float Coins() const { return inventory.GetCurrencyStock(CurrencyType::virtualCoin); }

    static std::vector<std::uint8_t> Bytes(const StoreInventorySerializer& snapshot) {
        return snapshot.SerializeToByteArray();
    }
};

TEST_F(TovoInventorySnapshotTest, ARoundTripChangesNothingAndAnnouncesEveryItemOnce) {
    // Stock, balance and activation time are moved off their starting values so that the round
    // trip has something to lose.
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 1234.0F);
    inventory.FindProduct("csmBoard")->SetStock(4.0F);
    inventory.FindProductIAP("premiumCoinMultiplier")->SetActivationTime(kStart + kHour);
    const std::vector<std::uint8_t> bytes = inventory.Serialize();
    const std::string text = inventory.SerializeToString();
    for (const bool binary : {true, false}) {
        // Created inside the loop so that the byte form and the text form are each counted from
        // zero.
        test::StockChangeRecorder stocks;
        CurrencyEvents currencies;
        // The argument type picks the form: a byte vector reads the binary snapshot, a string_view
        // the text.
        EXPECT_TRUE(binary ? inventory.Deserialize(bytes) : inventory.Deserialize(std::string_view(text)));
        EXPECT_EQ(inventory.Serialize(), bytes) << binary;
        // A stock event is expected for each product even though no value differs from before.
        EXPECT_EQ(stocks.changes().size(), inventory.products().size()) << binary;
        std::map<const KxLib::Store::Product*, int> perProduct;
        for (const auto& change : stocks.changes()) ++perProduct[change.product];
        // As many distinct products as events means exactly one event per product.
        EXPECT_EQ(perProduct.size(), inventory.products().size()) << binary;
        EXPECT_EQ(currencies.counts.size(), inventory.currencies().size()) << binary;
        for (const auto& [id, count] : currencies.counts) EXPECT_EQ(count, 1) << id;
    }
}

TEST_F(TovoInventorySnapshotTest, TheSnapshotListsProductsThenCurrenciesInListOrder) {
    StoreInventorySerializer read;
    ASSERT_TRUE(read.DeserializeFromByteArray(inventory.Serialize()).value());
    // Equal sizes are asserted because the loops below advance the inventory's iterators without
    // checking for their end.
    ASSERT_EQ(read.products().size(), inventory.products().size());
    ASSERT_EQ(read.currencies().size(), inventory.currencies().size());
    auto product = inventory.products().begin();
    for (const auto& [id, map] : read.products()) {
        EXPECT_EQ(id, (*product)->id());
        // The iterator moves on in its last use of the round; EXPECT_EQ evaluates each argument
        // once.
        EXPECT_EQ(map, (*product++)->Serialize());
    }
    auto currency = inventory.currencies().begin();
    for (const auto& [id, map] : read.currencies()) EXPECT_EQ(id, (*currency++)->id());
    const std::string text = inventory.SerializeToString();
    // rfind from position 0 can match only at the very start, which makes this a prefix check:
    // products come first, led by boardDefault.
    EXPECT_EQ(text.rfind("{\"productsDataStore\":{\"boardDefault\":{\"Stock\":", 0), 0u) << text.substr(0, 80);
    // The currencies follow directly after the closing products object, led by virtualCoin, and
    // the stock is written as text.
    EXPECT_NE(text.find("},\"currencyDataStore\":{\"virtualCoin\":{\"Stock\":\"0\""), std::string::npos);
}

// Older builds lack products, newer ones know more: the common items apply, the rest stay.
TEST_F(TovoInventorySnapshotTest, MissingAndUnknownItemsAreLeftAlone) {
    // These two are absent from the snapshot. Their nonzero stocks would reveal a reset to zero.
    inventory.FindProduct("csmStartBoost")->SetStock(6.0F);
    inventory.SetCurrencyStock(CurrencyType::premiumCoin, 9.0F);
    StoreInventorySerializer snapshot;
    snapshot.SetProduct("futureBoard", {{"Stock", "1"}});
    snapshot.SetProduct("csmBoard", {{"Stock", "7"}});
    snapshot.SetCurrency("futureCoin", {{"Stock", "5"}});
    snapshot.SetCurrency("virtualCoin", {{"Stock", "123"}});
    CurrencyEvents currencies;
    EXPECT_TRUE(inventory.Deserialize(Bytes(snapshot)));
    EXPECT_EQ(Stock("csmBoard"), 7.0F);
    EXPECT_EQ(Stock("csmStartBoost"), 6.0F);
    EXPECT_EQ(Coins(), 123.0F);
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::premiumCoin), 9.0F);
    // premiumCoin was not in the snapshot, so it raises no event, and the unknown futureCoin
    // raises none either.
    EXPECT_EQ(currencies.counts, (std::map<std::string, int>{{"virtualCoin", 1}}));
    EXPECT_EQ(inventory.FindProduct("futureBoard"), nullptr);
}

TEST_F(TovoInventorySnapshotTest, OwnedRemoveAdsSwitchesAdsOffAndNothingSwitchesThemOn) {
    // Any of the owned stocks, 1 or 3, gives a single call with false. Stock 0 gives no call at
    // all, even right after the case that owned the product.
    const struct {
        const char* stock;
        std::vector<bool> calls;
    } cases[] = {{"1", {false}}, {"0", {}}, {"3", {false}}};
    for (const auto& c : cases) {
        // The inventory and its ads service are shared by the cases, so calls of the previous one
        // are removed first.
        ads.calls.clear();
        StoreInventorySerializer snapshot;
        snapshot.SetProduct("removeads", {{"Stock", c.stock}});
        EXPECT_TRUE(inventory.Deserialize(Bytes(snapshot)));
        EXPECT_EQ(ads.calls, c.calls) << c.stock;
    }
}

// A snapshot cut short anywhere is refused whole: no item changes, no event is raised.
TEST_F(TovoInventorySnapshotTest, ASnapshotThatDoesNotReadAppliesNothing) {
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 50.0F);
    const std::vector<std::uint8_t> before = inventory.Serialize();
    // The second state differs in a currency, in removeads and in a board, so that a partly
    // applied snapshot would show up in stocks, events or ads calls.
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 999.0F);
    inventory.FindProduct("removeads")->SetStock(1.0F);
    inventory.FindProduct("csmBoard")->SetStock(8.0F);
    const std::vector<std::uint8_t> changed = inventory.Serialize();
    // The cuts leave two bytes, a third, a half, and everything but the last byte; a snapshot of
    // 90 bytes would be cut at 2, 30, 45 and 89.
    for (const std::size_t cut : {std::size_t{2}, changed.size() / 3, changed.size() / 2, changed.size() - 1}) {
        // Going back to the first state raises events itself, so the ads calls are cleared and the
        // recorders created only after it.
        ASSERT_TRUE(inventory.Deserialize(before));
        ads.calls.clear();
        test::StockChangeRecorder stocks;
        CurrencyEvents currencies;
        const std::vector<std::uint8_t> partial(changed.begin(), changed.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(inventory.Deserialize(partial)) << cut;
        EXPECT_EQ(inventory.Serialize(), before) << cut;
        EXPECT_TRUE(stocks.changes().empty()) << cut;
        EXPECT_TRUE(currencies.counts.empty()) << cut;
        EXPECT_TRUE(ads.calls.empty()) << cut;
    }
}

// An item whose value does not parse is skipped whole, also the entries read before the bad one.
TEST_F(TovoInventorySnapshotTest, AnItemWithAnUnreadableValueIsSkippedAndTheRestApplies) {
    inventory.FindProduct("csmBoard")->SetStock(2.0F);
    inventory.FindProductIAP("coinsMultiplier")->SetActivationTime(kStart);
    const EntryMap boardBefore = inventory.FindProduct("csmBoard")->Serialize();
    StoreInventorySerializer snapshot;
    // Stock 5 is readable but Equipped is not, so the board must keep its stock of 2 and its flag.
    snapshot.SetProduct("csmBoard", {{"Stock", "5"}, {"Equipped", "maybe"}});
    // Here the activation time is the bad entry, and the good stock of 1 must not be applied
    // either.
    snapshot.SetProduct("coinsMultiplier", {{"activationtime", "soon"}, {"Stock", "1"}});
    snapshot.SetProduct("csmStartBoost", {{"Stock", "4"}});
    snapshot.SetCurrency("virtualCoin", {{"Stock", "lots"}});
    snapshot.SetCurrency("premiumCoin", {{"Stock", "12"}});
    CurrencyEvents currencies;
    EXPECT_TRUE(inventory.Deserialize(Bytes(snapshot)));
    EXPECT_EQ(inventory.FindProduct("csmBoard")->Serialize(), boardBefore);
    EXPECT_EQ(Stock("coinsMultiplier"), 0.0F);
    EXPECT_EQ(inventory.FindProductIAP("coinsMultiplier")->activationTime(), kStart);
    EXPECT_EQ(Stock("csmStartBoost"), 4.0F);
    EXPECT_EQ(Coins(), 0.0F);
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::premiumCoin), 12.0F);
    // The skipped virtualCoin raises no event; only the currency that was applied does.
    EXPECT_EQ(currencies.counts, (std::map<std::string, int>{{"premiumCoin", 1}}));
}

TEST_F(TovoInventorySnapshotTest, TheTextFormRefusesOtherShapesAndSkipsBadItems) {
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 10.0F);
    // The rows run on one inventory, so each expects what earlier rows left. A missing product
    // store is accepted. A numeric stock or an item that is not an object skips the board, which
    // stays at 3, while the coins apply. An array as product store, a missing closing brace, an
    // array at the root and empty text refuse everything, so the coins stay at 43 although one row
    // carries 44.
    const struct {
        const char* text;
        bool applied;
        float coins;
        float boards;
    } cases[] = {
        {R"({"productsDataStore":{"csmBoard":{"Stock":"3"}},"currencyDataStore":{"virtualCoin":{"Stock":"40"}}})", true, 40.0F, 3.0F},
        {R"({"currencyDataStore":{"virtualCoin":{"Stock":"41"}}})", true, 41.0F, 3.0F},
        {R"({"productsDataStore":{"csmBoard":{"Stock":4}},"currencyDataStore":{"virtualCoin":{"Stock":"42"}}})", true, 42.0F, 3.0F},
        {R"({"productsDataStore":{"csmBoard":"4"},"currencyDataStore":{"virtualCoin":{"Stock":"43"}}})", true, 43.0F, 3.0F},
        {R"({"productsDataStore":[],"currencyDataStore":{"virtualCoin":{"Stock":"44"}}})", false, 43.0F, 3.0F},
        {R"({"productsDataStore":{"csmBoard":{"Stock":"9"}})", false, 43.0F, 3.0F},
        {R"(["productsDataStore"])", false, 43.0F, 3.0F},
        {"", false, 43.0F, 3.0F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inventory.Deserialize(std::string_view(c.text)), c.applied) << c.text;
        EXPECT_EQ(Coins(), c.coins) << c.text;
        EXPECT_EQ(Stock("csmBoard"), c.boards) << c.text;
    }
}

}  // namespace
