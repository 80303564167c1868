/*
 * Runs buys, gifts and balance changes against the started game catalogue and checks the exact
 * order of what they report. An EventLog gathers the caller's callback and the Messenger events
 * into one list of lines, so a single comparison covers order, repetition and absence. Each test
 * sets its balances first and creates the log afterwards, which keeps the preparation out of the
 * list. Where saving matters, the text of the save file is compared before and after, or searched
 * for a product's key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "inventory_world.h"

namespace {

using Events = TovoEvent::InventoryEvents;
using KxLib::Store::Product;
using ZK::Store::TovoCurrency;

// Notes, in order, the caller's callback and the inventory events of the operations under test,
// and whether the save file already held the product's stock when ProductPurchased came.
class EventLog {
public:
    // Listening starts here and not earlier, so whatever a test changes before it builds the log
    // stays out of the lines. The callbacks registered are members with initializers, so they are
    // complete before this body runs.
    explicit EventLog(const test::PlayerPrefsFolder& prefs) : m_prefs(prefs) {
        Messenger::AddListener(Events::CurrencyStockChanged, m_currency);
        Messenger::AddListener(Events::ProductStockChanged, m_stock);
        Messenger::AddListener(Events::ProductPurchased, m_purchased);
        Messenger::AddListener(Events::ProductGifted, m_gifted);
        Messenger::AddListener(Events::CurrencyGifted, m_currencyGifted);
    }
    // Removes the same five callbacks that the constructor added. They capture this log, so one
    // left registered would write into a destroyed object at the next event. A listener added
    // above needs its counterpart here.
    ~EventLog() {
        Messenger::RemoveListener(Events::CurrencyStockChanged, m_currency);
        Messenger::RemoveListener(Events::ProductStockChanged, m_stock);
        Messenger::RemoveListener(Events::ProductPurchased, m_purchased);
        Messenger::RemoveListener(Events::ProductGifted, m_gifted);
        Messenger::RemoveListener(Events::CurrencyGifted, m_currencyGifted);
    }
    // The callbacks capture the address of the log they were built in, so a copy would hold
    // listeners that write into the original.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The answer goes into the same list as the events, which is how a test can tell whether the
    // callback came before or after them. The delegate captures this log and must not be called
    // once the log is gone.
    ZK::Store::TovoInventory::Delegate Callback() {
        return [this](const KxLib::Store::TransactionVirtual&, const bool success) {
            lines.push_back(std::string("callback ") + (success ? "true" : "false"));
        };
    }

    std::vector<std::string> lines;

private:
    // Drops the fraction, rounding toward zero, so expected lines can hold whole numbers: -30.0
    // becomes "-30". A wrong fraction would not show in the log; tests that care compare the float
    // stock directly.
    static std::string Amount(const float value) { return std::to_string(static_cast<int>(value)); }

    // Only a reference: the folder belongs to the fixture, which outlives a log created inside a
    // test body.
    const test::PlayerPrefsFolder& m_prefs;
    ::Callback<TovoCurrency*> m_currency = ::Callback<TovoCurrency*>::Bind(this, [this](TovoCurrency* const& c) {
        lines.push_back("CurrencyStockChanged " + c->id() + " " + Amount(c->stock()));
    });
    ::Callback<Product*> m_stock = ::Callback<Product*>::Bind(this, [this](Product* const& p) {
        lines.push_back("ProductStockChanged " + p->id() + " " + Amount(p->stock()));
    });
    ::Callback<Product*> m_purchased = ::Callback<Product*>::Bind(this, [this](Product* const& p) {
        // Reads the file while the event is being delivered, so "saved" means the write came
        // before the report. Only the key is looked for, such as "prdcsmStartBoostStock", not its
        // value; the answer is telling for a product that had not been saved before.
        const bool saved = m_prefs.SaveFileText().find("\"prd" + p->id() + "Stock\"") != std::string::npos;
        lines.push_back("ProductPurchased " + p->id() + (saved ? " saved" : " unsaved"));
    });
    ::Callback<Product*, float> m_gifted = ::Callback<Product*, float>::Bind(this, [this](Product* const& p, const float& q) {
        lines.push_back("ProductGifted " + p->id() + " " + Amount(q));
    });
    ::Callback<KxLib::Store::Currency*, float> m_currencyGifted = ::Callback<KxLib::Store::Currency*, float>::Bind(
        this, [this](KxLib::Store::Currency* const& c, const float& q) { lines.push_back("CurrencyGifted " + c->id() + " " + Amount(q)); });
};

class TovoInventoryBuyingTest : public test::InventoryWorld {
protected:
    // Initialized after the base fixture has built its world, which the catalogue needs. The
    // reference is tied to that world, so a test that calls Restart() must not go on using it.
    TovoInventory& inventory = StartCatalogue();
};

// The start boost costs 450, so 500 coins leave 50. The stock rises before the callback, and the
// balance is reported after it, so a caller's callback runs ahead of the balance event.
// ProductPurchased comes last, when the file already has the product's key.
TEST_F(TovoInventoryBuyingTest, ASuccessfulBuyCallsBackThenReportsTheBalanceThenSavesAndReportsThePurchase) {
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 500.0F);
    EventLog log(prefs);
    inventory.BuyConsumable(ConsumableType::StartBoost, CurrencyType::virtualCoin, log.Callback());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ProductStockChanged csmStartBoost 1", "callback true",
                                                   "CurrencyStockChanged virtualCoin 50",
                                                   "ProductPurchased csmStartBoost saved"}));
}

// 449 is one coin short of the price of 450. The balance event still comes, with the unchanged
// amount, so listeners hear about a refused buy too; ProductPurchased does not. Comparing the
// whole file text shows that the refusal wrote no change.
TEST_F(TovoInventoryBuyingTest, AFailedBuyCallsBackReportsTheBalanceAndChangesOrSavesNothing) {
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 449.0F);
    const std::string before = prefs.SaveFileText();
    EventLog log(prefs);
    inventory.BuyConsumable(ConsumableType::StartBoost, CurrencyType::virtualCoin, log.Callback());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"callback false", "CurrencyStockChanged virtualCoin 449"}));
    EXPECT_EQ(inventory.GetConsumableProduct(ConsumableType::StartBoost)->stock(), 0.0F);
    EXPECT_EQ(prefs.SaveFileText(), before);
}

// A price of -1 would pass a plain "balance is at least the price" check, and subtracting it would
// turn 10 premium coins into 11. The buy must therefore be refused before the payment, both for a
// consumable and for an outfit part bought by id.
TEST_F(TovoInventoryBuyingTest, ABuyInACurrencyWithoutAPriceIsRefusedInsteadOfPayingThePlayer) {
    inventory.SetCurrencyStock(CurrencyType::premiumCoin, 10.0F);
    const std::string before = prefs.SaveFileText();
    EventLog log(prefs);
    // The start boost is priced in coins only: its premium price reads -1.
    inventory.BuyConsumable(ConsumableType::StartBoost, CurrencyType::premiumCoin, log.Callback());
    // The same refusal through the buy by id, to cover a second way into the purchase.
    inventory.BuyProductNoIAP("H001", CurrencyType::premiumCoin, log.Callback());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"callback false", "CurrencyStockChanged premiumCoin 10",
                                                   "callback false", "CurrencyStockChanged premiumCoin 10"}));
    EXPECT_EQ(inventory.GetConsumableProduct(ConsumableType::StartBoost)->stock(), 0.0F);
    EXPECT_EQ(inventory.GetCharacterCustomizationPartById("H001")->stock(), 0.0F);
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::premiumCoin), 10.0F);
    EXPECT_EQ(prefs.SaveFileText(), before);
}

TEST_F(TovoInventoryBuyingTest, OutfitTokenCurrenciesBuyPartsAtTheDefinedPrice) {
    // Guards the table below: if the definition stopped pricing the hat at one token, the expected
    // payments would no longer mean anything, so the test ends here.
    const float definedHat = inventory.GetCharacterCustomizationPartById("H001")->GetPriceOrigi(CurrencyType::hatCoin);
    ASSERT_EQ(definedHat, 1.0F);
    const struct {
        const char* id;
        CurrencyType currency;
        float paid;
    } cases[] = {{"H001", CurrencyType::hatCoin, 1.0F},
                 {"C002", CurrencyType::shirtCoin, 1.0F},
                 {"L003", CurrencyType::pantCoin, 1.0F},
                 {"B004", CurrencyType::shoesCoin, 1.0F},
                 {"H005", CurrencyType::virtualCoin, 4500.0F}};  // coins carry the factor
    // Each case sets its own currency to 5000 and buys a different part, so no case depends on the
    // one before. One token leaves 4999, and the coin purchase leaves 500.
    for (const auto& c : cases) {
        inventory.SetCurrencyStock(c.currency, 5000.0F);
        bool bought = false;
        inventory.BuyProductNoIAP(c.id, c.currency, [&bought](const auto&, const bool success) { bought = success; });
        EXPECT_TRUE(bought) << c.id;
        EXPECT_EQ(inventory.GetCurrencyStock(c.currency), 5000.0F - c.paid) << c.id;
        EXPECT_EQ(inventory.GetCharacterCustomizationPartById(c.id)->stock(), 1.0F) << c.id;
    }
}

// The note overwrites one flag, so each check speaks of the latest buy alone. The flag starts as
// true, so the first expected false also proves that the callback was called.
TEST_F(TovoInventoryBuyingTest, PermanentProductsAreBoughtOnceAndConsumablesAgain) {
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 100000.0F);
    bool result = true;
    const auto note = [&result](const auto&, const bool success) { result = success; };
    inventory.BuyCharacter(CharacterType::Daruru, CurrencyType::virtualCoin, note);  // every character is owned
    EXPECT_FALSE(result);
    inventory.BuyBoard(BoardType::Tron, CurrencyType::virtualCoin, note);
    EXPECT_TRUE(result);
    inventory.BuyBoard(BoardType::Tron, CurrencyType::virtualCoin, note);
    EXPECT_FALSE(result);
    inventory.BuyConsumable(ConsumableType::StartBoost, CurrencyType::virtualCoin, note);
    // Only the second of these two answers is seen by the check that follows; the stock of 2 is
    // what proves that both buys went through.
    inventory.BuyConsumable(ConsumableType::StartBoost, CurrencyType::virtualCoin, note);
    EXPECT_TRUE(result);
    EXPECT_EQ(inventory.GetConsumableProduct(ConsumableType::StartBoost)->stock(), 2.0F);
    inventory.BuyConsumable(MultiplayerConsumableType::Bubble, CurrencyType::virtualCoin, note);
    EXPECT_TRUE(result);
    EXPECT_EQ(inventory.GetMultiplayerConsumableProduct(MultiplayerConsumableType::Bubble)->stock(), 1.0F);
    // Adds up the accepted buys only: 11250 for the board, 900 for two start boosts and 450 for
    // the bubble, 12600 together, which leaves 87400. A charge for either refused buy would break
    // the sum.
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::virtualCoin), 100000.0F - 11250.0F - 900.0F - 450.0F);
}

// The level is set to 5 directly, without paying for the earlier ones. The buy still raises it to
// 6, and the price afterwards still reads 12000, so the last price goes on applying. The balance
// equals the price exactly, which shows that having just enough is sufficient.
TEST_F(TovoInventoryBuyingTest, AnUpgradeAtItsLastLevelIsStillBoughtAtTheLastPrice) {
    auto* const upgrade = inventory.GetUpgradeProduct(PowerUpUpgradeType::MagnetTime);
    upgrade->SetStock(5.0F);
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 12000.0F);
    bool bought = false;
    inventory.BuyUpgrade(PowerUpUpgradeType::MagnetTime, CurrencyType::virtualCoin,
                         [&bought](const auto&, const bool success) { bought = success; });
    EXPECT_TRUE(bought);
    EXPECT_EQ(upgrade->stock(), 6.0F);
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::virtualCoin), 0.0F);
    EXPECT_EQ(upgrade->GetPrice(CurrencyType::virtualCoin), 12000.0F);
}

// The 15 premium coins are spent to zero before the 1500 coins arrive, and ProductPurchased waits
// until the contents have been given. The bundle itself also counts as a product: its own stock
// goes to 1 first.
TEST_F(TovoInventoryBuyingTest, APremiumBundleGivesItsScaledContentsAfterThePayment) {
    inventory.SetCurrencyStock(CurrencyType::premiumCoin, 15.0F);
    EventLog log(prefs);
    inventory.BuyPremiumProduct("coinsPack1Premium", CurrencyType::premiumCoin, 1.0F, log.Callback());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ProductStockChanged coinsPack1Premium 1", "callback true",
                                                   "CurrencyStockChanged premiumCoin 0",
                                                   "CurrencyStockChanged virtualCoin 1500",
                                                   "ProductPurchased coinsPack1Premium saved"}));
    inventory.GivePremiumProduct("csmStartBoost");  // not a bundle: nothing
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::virtualCoin), 1500.0F);
}

// An owned part cannot be given again, so the callback says false and no stock event comes.
// ProductGifted is raised and the save is written all the same, so a listener must not take that
// event as proof that the stock grew.
TEST_F(TovoInventoryBuyingTest, GivingSavesAndReportsEvenWhenRefused) {
    KxLib::Store::Product* const part = inventory.GetCharacterCustomizationPartById("B002");
    part->SetStock(1.0F);
    EventLog log(prefs);
    inventory.GiveProduct(part, 1.0F, true, log.Callback());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"callback false", "ProductGifted B002 1"}));
    EXPECT_NE(prefs.SaveFileText().find("\"prdB002Stock\""), std::string::npos);

    log.lines.clear();
    // An empty delegate is allowed: the gift goes through with no callback line, and the board's
    // stock rises from 0 to 3.
    inventory.GiveProduct(inventory.GetConsumableProduct(ConsumableType::Board), 3.0F, false, {});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ProductStockChanged csmBoard 3", "ProductGifted csmBoard 3"}));
}

// Setting the value already held returns false and raises nothing. Adding -50 to 20 gives -30, so
// balances are not held at zero. Adding 0, or adding to CurrencyType::max, is silent. A gift of 5
// takes premium coins from 10 to 15 with both events, while gifts of 0 and -3 change nothing. The
// file stays the same throughout, so saving is a separate step.
TEST_F(TovoInventoryBuyingTest, BalancesChangeWithoutSavingAndGiftsAreReportedOnlyWhenPositive) {
    inventory.SetCurrencyStock(CurrencyType::virtualCoin, 20.0F);
    inventory.SetCurrencyStock(CurrencyType::premiumCoin, 10.0F);
    const std::string before = prefs.SaveFileText();
    EventLog log(prefs);
    EXPECT_FALSE(inventory.SetCurrencyStock(CurrencyType::virtualCoin, 20.0F));
    inventory.AddCurrencyStock(CurrencyType::virtualCoin, -50.0F);
    inventory.AddCurrencyStock(CurrencyType::virtualCoin, 0.0F);
    inventory.AddCurrencyStock(CurrencyType::max, 5.0F);
    inventory.GiveCurrency(CurrencyType::premiumCoin, 5.0F);
    inventory.GiveCurrency(CurrencyType::premiumCoin, 0.0F);
    inventory.GiveCurrency(CurrencyType::premiumCoin, -3.0F);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"CurrencyStockChanged virtualCoin -30",
                                                   "CurrencyStockChanged premiumCoin 15", "CurrencyGifted premiumCoin 5"}));
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::max), 0.0F);
    EXPECT_EQ(prefs.SaveFileText(), before);
}

}  // namespace
