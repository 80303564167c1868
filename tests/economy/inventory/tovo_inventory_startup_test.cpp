/*
 * Checks the inventory's life cycle: what it owns and selects after a start, what it reads back
 * from FilePlayerPrefs, and when it writes there. Product entries use the key prefix prd and
 * currency entries crry, each followed by the id and the field name, with values stored as text;
 * the three pickup slots are integers under EquippedConsumable0 to 2. Tests put entries into the
 * preferences before the inventory starts, since that is when they are read. Explicit saves, an
 * app pause and destruction write the state out, while the selection setters only change it in
 * memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "inventory_world.h"
#include "support/file_write_counter.h"

namespace {

using Slots = ZK::Store::TovoInventory::Slots;
using MCT = MultiplayerConsumableType;

class TovoInventoryStartupTest : public test::InventoryWorld {
protected:
    // The save file's "data" member.
    nlohmann::json SavedData() const {
        // The false turns exceptions off, so empty or broken text gives a discarded value. That is
        // not an object, and the caller receives an empty one instead.
        const nlohmann::json file = nlohmann::json::parse(prefs.SaveFileText(), nullptr, false);
        return file.is_object() && file.contains("data") ? file["data"] : nlohmann::json::object();
    }

    // A small inventory with race pickups of the given stocks (Mine, Bubble), a coin currency
    // and a character currency.
    TovoInventory& CreatePickupInventory(const float mines, const float bubbles) {
        TovoInventory& inventory = CreateInventory();
        SetField(inventory, "m_multiplayerConsumables",
                 Definitions{Product("mpcsmMine", static_cast<int>(MCT::Mine), mines),
                             Product("mpcsmBubble", static_cast<int>(MCT::Bubble), bubbles)});
        SetField(inventory, "m_currency",
                 std::vector<ZK::Store::CurrencyDefinition>{{CurrencyType::virtualCoin, "virtualCoin", 0.0F, ""},
                                                            {CurrencyType::characterCoin, "characterCoin", 0.0F, ""}});
        // No Step has run yet; the caller has to run one before it uses the products or the slots.
        return inventory;
    }
};

TEST_F(TovoInventoryStartupTest, AFreshInstallOwnsEveryCharacterWithRuvTheDefaultBoardAndEmptySlots) {
    TovoInventory& inventory = StartCatalogue();
    EXPECT_EQ(TovoInventory::Instance(), &inventory);
    ASSERT_EQ(inventory.GetCharacters().size(), 5U);
    for (const auto* const character : inventory.GetCharacters()) EXPECT_EQ(character->stock(), 1.0F) << character->id();
    // The fresh preferences hold no equipped flag, so these are the fallback selections.
    EXPECT_EQ(inventory.selectedCharacter(), CharacterType::Ruv);
    EXPECT_EQ(inventory.selectedBoard(), BoardType::DefaultBoard);
    EXPECT_EQ(inventory.equippedMultiplayerConsumables(), (Slots{MCT::None, MCT::None, MCT::None}));
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::virtualCoin), 0.0F);
    EXPECT_EQ(inventory.GetBoardProduct(BoardType::DefaultBoard)->stock(), 1.0F);
}

TEST_F(TovoInventoryStartupTest, TheProductListFollowsTheFamilyOrderWithTheRealMoneyProductsLast) {
    const TovoInventory& inventory = StartCatalogue();
    // One id from each product family in the expected order. Picking only these out of the product
    // list keeps their relative order, so a family that moves changes seen.
    const std::vector<std::string> firsts = {"boardDefault", "charRuv", "H001", "C001", "L001", "B001",
                                             "upgrJetpackTime", "csmStartBoost", "mpcsmMine", "coinsPack1Premium",
                                             "coinspack1", "starterpack1", "premiumCoins1", "removeads", "subscrip1"};
    std::vector<std::string> seen;
    for (const auto& product : inventory.products()) {
        if (std::find(firsts.begin(), firsts.end(), product->id()) != firsts.end()) seen.push_back(product->id());
    }
    EXPECT_EQ(seen, firsts);
    EXPECT_EQ(inventory.products().back()->id(), "subscrip3");
    EXPECT_NE(inventory.FindProductIAP<ZK::Store::TovoSubscriptionProduct>("subscrip2"), nullptr);
    // csmStartBoost exists but is not sold for real money, and removeads is but has another type
    // than the one asked for; both lookups give null.
    EXPECT_EQ(inventory.FindProductIAP("csmStartBoost"), nullptr);
    EXPECT_EQ(inventory.FindProductIAP<ZK::Store::TovoPackCoinsProduct>("removeads"), nullptr);
}

// The "process" starts, buys a start boost (300 x 1.5 coins) and ends; the next start reads it back.
TEST_F(TovoInventoryStartupTest, ABoughtStartBoostAndTheBalanceSurviveARestartInTheSaveFile) {
    {
        TovoInventory& inventory = StartCatalogue();
        // Exactly the price, 300 x 1.5 = 450, so the purchase leaves a balance of 0 and a stock of
        // 1.
        inventory.SetCurrencyStock(CurrencyType::virtualCoin, 450.0F);
        bool bought = false;
        // The callback writes to a local of this block and is expected to have run by the time
        // BuyConsumable returns.
        inventory.BuyConsumable(ConsumableType::StartBoost, CurrencyType::virtualCoin,
                                [&bought](const auto&, const bool success) { bought = success; });
        ASSERT_TRUE(bought);
    }
    Restart();
    // The file is read before the next inventory starts, so these values come from the first run.
    const nlohmann::json data = SavedData();
    // A missing key falls back to empty text, which fails the comparison and does not throw.
    EXPECT_EQ(data.value("prdcsmStartBoostStock", ""), "1");
    EXPECT_EQ(data.value("crryvirtualCoinStock", ""), "0");

    TovoInventory& restarted = StartCatalogue();
    EXPECT_EQ(restarted.GetConsumableProduct(ConsumableType::StartBoost)->stock(), 1.0F);
    EXPECT_EQ(restarted.GetCurrencyStock(CurrencyType::virtualCoin), 0.0F);
}

TEST_F(TovoInventoryStartupTest, SaveWritesProductsAndSlotsToTheFileNotOnlyTheCurrencies) {
    TovoInventory& inventory = CreatePickupInventory(2.0F, 1.0F);
    world->Step();
    ASSERT_TRUE(inventory.EquipMultiplayerConsumable(1, MCT::Mine));
    inventory.Save();
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
    const nlohmann::json data = SavedData();
    EXPECT_EQ(data.value("prdmpcsmMineStock", ""), "2");
    // The mine sits in slot 1, yet its own Equipped flag stays False: slots are stored apart from
    // the product flags.
    EXPECT_EQ(data.value("prdmpcsmMineEquipped", ""), "False");
    // The fallback of -1 tells a missing entry from a stored 0, which stands for None.
    EXPECT_EQ(data.value("EquippedConsumable0", -1), 0);
    EXPECT_EQ(data.value("EquippedConsumable1", -1), 1);
    EXPECT_EQ(data.value("EquippedConsumable2", -1), 0);
}

TEST_F(TovoInventoryStartupTest, OneSaveWritesTheSaveFileOnce) {
    TovoInventory& inventory = StartCatalogue();
    // With a single currency, one write per currency would look the same as one write per save.
    ASSERT_GT(inventory.currencies().size(), 1U);
    // Created after the start so that writes made while starting are not counted.
    test::FileWriteCounter writes(prefs.folder(), "data.dat");
    ASSERT_TRUE(writes.watching());
    inventory.Save();
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges());
}

TEST_F(TovoInventoryStartupTest, StoredSlotsAreCheckedAgainstTheStockInSlotOrder) {
    // Slots claim stock from left to right. With one mine, 1, 1, 2 gives slot 0 the mine, empties
    // slot 1 and still lets slot 2 have its bubble. 257 is 256 + 1, so its low byte is 1, Mine.
    const struct {
        int stored[3];
        float mines;
        float bubbles;
        Slots expected;
    } cases[] = {
        {{1, 1, 2}, 1.0F, 1.0F, {MCT::Mine, MCT::None, MCT::Bubble}},
        {{1, 1, 1}, 2.0F, 0.0F, {MCT::Mine, MCT::Mine, MCT::None}},
        {{2, 0, 1}, 0.0F, 1.0F, {MCT::Bubble, MCT::None, MCT::None}},
        {{3, 6, 9}, 5.0F, 5.0F, {MCT::None, MCT::None, MCT::None}},  // no product, Max, beyond
        {{257, 0, 0}, 1.0F, 0.0F, {MCT::Mine, MCT::None, MCT::None}},  // read as one byte
    };
    for (const auto& c : cases) {
        // The entries must be there before the inventory starts, because the start reads and
        // checks them.
        for (int slot = 0; slot < 3; ++slot) FilePlayerPrefs::SetInt("EquippedConsumable" + std::to_string(slot), c.stored[slot]);
        TovoInventory& inventory = CreatePickupInventory(c.mines, c.bubbles);
        world->Step();
        EXPECT_EQ(inventory.equippedMultiplayerConsumables(), c.expected) << c.stored[0] << c.stored[1] << c.stored[2];
        world->DestroyImmediate(&inventory.gameObject());  // saves: the next case starts from nothing
        // This has to follow the destruction, whose save would otherwise leave slots and stocks
        // behind for the next case.
        FilePlayerPrefs::DeleteAll();
    }
}

TEST_F(TovoInventoryStartupTest, EquippingASlotNeedsStockForEverySlotHoldingTheType) {
    TovoInventory& inventory = CreatePickupInventory(2.0F, 0.0F);
    world->Step();
    EXPECT_TRUE(inventory.EquipMultiplayerConsumable(0, MCT::Mine));
    EXPECT_TRUE(inventory.EquipMultiplayerConsumable(1, MCT::Mine));
    // Both mines are taken by slots 0 and 1. The other refusals have different causes: no bubble
    // in stock, no Bazooka product in this inventory, and slot 3 beyond the last index, 2.
    EXPECT_FALSE(inventory.EquipMultiplayerConsumable(2, MCT::Mine));
    EXPECT_FALSE(inventory.EquipMultiplayerConsumable(2, MCT::Bubble));
    EXPECT_FALSE(inventory.EquipMultiplayerConsumable(2, MCT::Bazooka));
    EXPECT_FALSE(inventory.EquipMultiplayerConsumable(3, MCT::None));
    // A slot's own content does not count against it; otherwise this would need a third mine.
    EXPECT_TRUE(inventory.EquipMultiplayerConsumable(0, MCT::Mine));  // re-equipping its own slot
    // Emptying a slot needs no stock.
    EXPECT_TRUE(inventory.EquipMultiplayerConsumable(2, MCT::None));

    // One mine used up: slot 0 is checked first, while slot 1 still holds a mine, and is cleared.
    inventory.GetMultiplayerConsumableProduct(MCT::Mine)->Consume(1);
    EXPECT_EQ(inventory.equippedMultiplayerConsumables(), (Slots{MCT::None, MCT::Mine, MCT::None}));
}

TEST_F(TovoInventoryStartupTest, EveryStartOwnsAllCharactersAndEmptiesTheCharacterCoins) {
    // Stored as not owned, which the start must overrule.
    FilePlayerPrefs::SetString("prdcharDaruruStock", "0");
    FilePlayerPrefs::SetString("crrycharacterCoinStock", "40");
    std::vector<std::string> changes;
    const auto recorder = Callback<ZK::Store::TovoCurrency*>::Bind(
        &changes, [&changes](ZK::Store::TovoCurrency* const& c) { changes.push_back(c->id() + "=" + std::to_string(int(c->stock()))); });
    // Added before the start because the event under test is raised during it, and removed before
    // the local list it writes to goes away.
    Messenger::AddListener(TovoEvent::InventoryEvents::CurrencyStockChanged, recorder);
    const TovoInventory& inventory = StartCatalogue();
    Messenger::RemoveListener(TovoEvent::InventoryEvents::CurrencyStockChanged, recorder);

    EXPECT_EQ(inventory.GetCharacterProduct(CharacterType::Daruru)->stock(), 1.0F);
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::characterCoin), 0.0F);
    // Only the currency that was emptied is announced; loading the others raises nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"characterCoin=0"}));
}

TEST_F(TovoInventoryStartupTest, MissingOrUnreadableEntriesKeepTheDefinedValues) {
    // Empty text, text that is no number and an integer where text is expected are all ignored.
    // The default board shows it best: its defined stock is 1, so reading the empty entry as 0
    // would be noticed.
    FilePlayerPrefs::SetString("prdboardDefaultStock", "");
    FilePlayerPrefs::SetString("prdboardTronStock", "lots");
    FilePlayerPrefs::SetInt("crryvirtualCoinStock", 5);  // not text
    const TovoInventory& inventory = StartCatalogue();
    EXPECT_EQ(inventory.GetBoardProduct(BoardType::DefaultBoard)->stock(), 1.0F);
    EXPECT_EQ(inventory.GetBoardProduct(BoardType::Tron)->stock(), 0.0F);
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::virtualCoin), 0.0F);
}

TEST_F(TovoInventoryStartupTest, TheSelectionComesFromTheEquippedFlagsAndItsSettersMoveThemWithoutSaving) {
    FilePlayerPrefs::SetString("prdcharVerirEquipped", "True");
    FilePlayerPrefs::SetString("prdboardTikiEquipped", "True");
    FilePlayerPrefs::SetString("prdboardTikiStock", "1");
    TovoInventory& inventory = StartCatalogue();
    EXPECT_EQ(inventory.selectedCharacter(), CharacterType::Verir);
    EXPECT_EQ(inventory.selectedBoard(), BoardType::Tiki);

    std::vector<std::string> events;
    const auto characters = Callback<CharacterType>::Bind(
        &events, [&events](const CharacterType& c) { events.push_back("character " + std::to_string(int(c))); });
    const auto boards = Callback<BoardType>::Bind(
        &events, [&events](const BoardType& b) { events.push_back("board " + std::to_string(int(b))); });
    Messenger::AddListener(TovoEvent::InventoryEvents::SelectedCharacterChanged, characters);
    Messenger::AddListener(TovoEvent::InventoryEvents::SelectedBoardChanged, boards);
    // Taken after the start, so any difference at the end would come from the setters.
    const std::string before = prefs.SaveFileText();
    // Verir is already selected, so this call raises no event; the list below begins with Dori,
    // whose value is 8.
    inventory.SetSelectedCharacter(CharacterType::Verir);
    inventory.SetSelectedCharacter(CharacterType::Dori);
    inventory.SetSelectedBoard(BoardType::Tron);  // not owned: the flag is written all the same
    Messenger::RemoveListener(TovoEvent::InventoryEvents::SelectedCharacterChanged, characters);
    Messenger::RemoveListener(TovoEvent::InventoryEvents::SelectedBoardChanged, boards);

    EXPECT_EQ(events, (std::vector<std::string>{"character 8", "board 0"}));
    // Selecting moves the flag: the previous character and board lose it as the new ones gain it.
    EXPECT_FALSE(inventory.GetCharacterProduct(CharacterType::Verir)->equipped());
    EXPECT_TRUE(inventory.GetCharacterProduct(CharacterType::Dori)->equipped());
    EXPECT_FALSE(inventory.GetBoardProduct(BoardType::Tiki)->equipped());
    EXPECT_TRUE(inventory.GetBoardProduct(BoardType::Tron)->equipped());
    EXPECT_EQ(prefs.SaveFileText(), before);
}

TEST_F(TovoInventoryStartupTest, ALaterInventoryDestroysItselfAndLeavesTheFirstAlone) {
    TovoInventory& first = StartCatalogue();
    first.SetCurrencyStock(CurrencyType::virtualCoin, 77.0F);
    engine::GameObject* const second = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
    // The raw pointer would dangle once the copy is gone; the Ref then tests false and can still
    // be asked.
    const engine::Ref<engine::GameObject> secondRef(second);
    world->Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(TovoInventory::Instance(), &first);
    EXPECT_EQ(first.GetCurrencyStock(CurrencyType::virtualCoin), 77.0F);
    // The first inventory has not saved its 77 either, so the key would exist only if the copy had
    // written on its way out.
    EXPECT_FALSE(FilePlayerPrefs::HasKey("crryvirtualCoinStock"));  // the copy saved nothing
}

TEST_F(TovoInventoryStartupTest, TheSingletonSavesWhenTheAppPausesAndSurvivesSceneLoads) {
    TovoInventory& inventory = StartCatalogue();
    inventory.SetCurrencyStock(CurrencyType::premiumCoin, 12.0F);
    // Resuming, a pause value of false, must not save; the changed balance stays in memory.
    world->SendApplicationPause(false);
    EXPECT_FALSE(SavedData().contains("crrypremiumCoinStock"));
    world->SendApplicationPause(true);
    EXPECT_EQ(SavedData().value("crrypremiumCoinStock", ""), "12");
    // The pause writes products as well as currencies.
    EXPECT_EQ(SavedData().value("prdcharRuvStock", ""), "1");

    // Asserted because the scene is dereferenced in the check that follows.
    ASSERT_NE(inventory.gameObject().scene(), nullptr);
    EXPECT_EQ(inventory.gameObject().scene()->name(), "DontDestroyOnLoad");
}

}  // namespace
