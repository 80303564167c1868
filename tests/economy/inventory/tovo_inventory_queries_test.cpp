/*
 * Checks the inventory's lookup and list methods against a small hand-made set of products instead
 * of the full catalogue. The fixture writes definition lists into the inventory's fields and then
 * runs one Step, after which the tests query products and compare their ids in order. The stocks,
 * masks, sets and gift flags are chosen so that each filter has something to keep and something to
 * drop. Part lists hide gift parts while no login is active, whereas set queries and the gift list
 * still return them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/inventory/social_login.h"
#include "economy/inventory/tovo_inventory.h"
#include "inventory_world.h"

namespace {

using Set = CharacterCustomizationSet;
// Bits of the character mask, so kRuv | kVerir is 5. The mask 63 used below has the six lowest
// bits set and therefore holds all three.
constexpr int kRuv = 1, kDaruru = 2, kVerir = 4;

// Parts with chosen masks, sets and gift flags in each slot, and premium-coin packs.
class TovoInventoryQueriesTest : public test::InventoryWorld {
protected:
    // The inventory member is initialized before this body runs, which is why its fields can be
    // filled here.
    TovoInventoryQueriesTest() {
        SetField(inventory, "m_charactersCustomizationHead",
                 Definitions{Part("H001", kRuv | kVerir), Part("H002", 63, Set::None, true), Part("H017", kRuv, Set::Tusko),
                             Part("H020", kRuv | kDaruru, Set::Pelmin)});
        SetField(inventory, "m_charactersCustomizationChest",
                 Definitions{Part("C001", kVerir), Part("C017", kRuv, Set::Tusko, false, 1.0F)});
        SetField(inventory, "m_charactersCustomizationLegs", Definitions{Part("L020", kRuv | kDaruru, Set::Pelmin, true)});
        SetField(inventory, "m_charactersCustomizationBoots",
                 Definitions{Part("B002", 63, Set::None, true), Part("B017", kRuv, Set::Tusko, false, 1.0F)});
        // The packs are out of quantity order on purpose of the sorting test, with two at 50 to
        // show how a tie is kept.
        SetField(inventory, "m_premiumCoinsIAP",
                 Definitions{Pack("premiumCoins3", 400), Pack("premiumCoins1offer", 10), Pack("premiumCoins1", 50),
                             Pack("premiumCoins2", 150), Pack("premiumCoinsB", 50)});
        ZK::Store::ProductDefinition unlocked = Product("csmBoard", 1);
        unlocked.unlockOnPurchase = true;
        SetField(inventory, "m_consumables", Definitions{Product("csmStartBoost", 0), unlocked});
        // The definition lists must be in place before this Step, since the tests use the products
        // right after it.
        world->Step();
    }

    static ZK::Store::ProductDefinition Part(std::string id, const int mask, const Set set = Set::None,
                                             const bool gift = false, const float stock = 0.0F) {
        // The id is moved away here, so the slot letter below is read from definition.id.
        ZK::Store::ProductDefinition definition = Product(std::move(id), 0, stock);
        definition.characterType = mask;
        definition.set = static_cast<int>(set);
        definition.facebookGift = gift;
        // The part number is the position of the id's first letter in HCLB: H gives 0, C 1, L 2
        // and B 3. The id must not be empty and must start with one of these letters.
        definition.customizationPart = static_cast<int>(std::string("HCLB").find(definition.id[0]));
        return definition;
    }
    static ZK::Store::ProductDefinition Pack(std::string id, const int quantity) {
        ZK::Store::ProductDefinition definition;
        definition.id = std::move(id);
        definition.m_quantityCoins = quantity;
        return definition;
    }
    template <class List>
    static std::vector<std::string> Ids(const List& products) {
        std::vector<std::string> ids;
        for (const auto* const product : products) ids.push_back(product->id());
        return ids;
    }

    TovoInventory& inventory = CreateInventory();
};

TEST_F(TovoInventoryQueriesTest, PartListsKeepThePartsWhoseMaskHoldsEveryBitAndHideGiftsWhileTheLoginIsOff) {
    // A mask of 0 asks for no bit, so each head that is not a gift matches. kRuv | kDaruru is 3:
    // H020 has both bits, while H001 with 5 and H017 with 1 lack the second. Only H002 has bit 32,
    // and it is hidden as a gift.
    const struct {
        int characters;
        std::vector<std::string> heads;
    } cases[] = {{0, {"H001", "H017", "H020"}},
                 {kRuv, {"H001", "H017", "H020"}},
                 {kVerir, {"H001"}},
                 {kRuv | kVerir, {"H001"}},
                 {kRuv | kDaruru, {"H020"}},
                 {32, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Ids(inventory.GetCharacterCustomizationHeadProduct(static_cast<CharacterType>(c.characters))), c.heads)
            << c.characters;
    }
    // B002 and L020 also match Ruv but are gifts, which leaves one boot and no legs.
    EXPECT_EQ(Ids(inventory.GetCharacterCustomizationBootsProduct(CharacterType::Ruv)), (std::vector<std::string>{"B017"}));
    EXPECT_EQ(Ids(inventory.GetCharacterCustomizationLegsProduct(CharacterType::Ruv)), (std::vector<std::string>{}));

    struct LoggedIn final : ZK::Store::ISocialLogin {
        bool IsActive() const override { return true; }
    } login;
    // With an active login the gift H002 shows up at its place in the definitions, not at the end.
    const auto installed = world->services().Install<ZK::Store::ISocialLogin>(login);
    EXPECT_EQ(Ids(inventory.GetCharacterCustomizationHeadProduct(CharacterType::Ruv)),
              (std::vector<std::string>{"H001", "H002", "H017", "H020"}));
}

TEST_F(TovoInventoryQueriesTest, PartsAreFoundByTheSlotLetterOfTheirId) {
    // C017x has a valid slot letter but no such part exists; X and the lower-case h name no slot.
    // An empty id must give null too, without reading a first letter.
    const struct {
        const char* id;
        bool found;
    } cases[] = {{"H017", true}, {"C001", true}, {"L020", true}, {"B002", true}, {"C017x", false},
                 {"X001", false}, {"h017", false}, {"", false},     {"H999", false}};
    for (const auto& c : cases) {
        const auto* const part = inventory.GetCharacterCustomizationPartById(c.id);
        EXPECT_EQ(part != nullptr, c.found) << c.id;
        if (part) {
            EXPECT_EQ(part->id(), c.id);
        }
    }
    // C001 exists, but the head lookup does not reach into the chest slot.
    EXPECT_EQ(inventory.GetCharacterCustomizationHeadProductById("C001"), nullptr);
}

TEST_F(TovoInventoryQueriesTest, SetQueriesGroupThePartsInProductOrderWithoutTheGiftFilter) {
    const TovoInventory::SetParts sets = inventory.GetCharacterCustomizationSetProduct(CharacterType::Ruv);
    // The size is asserted first because both elements are indexed below. Tusko leads because its
    // first part, H017, comes before H020.
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_EQ(sets[0].first, Set::Tusko);
    EXPECT_EQ(Ids(sets[0].second), (std::vector<std::string>{"H017", "C017", "B017"}));
    EXPECT_EQ(sets[1].first, Set::Pelmin);
    EXPECT_EQ(Ids(sets[1].second), (std::vector<std::string>{"H020", "L020"}));  // L020 is a gift part
    // The parts that fit Verir are H001, H002, C001 and B002, and none of them belongs to a set.
    EXPECT_TRUE(inventory.GetCharacterCustomizationSetProduct(CharacterType::Verir).empty());

    EXPECT_EQ(Ids(inventory.GetSetParts(Set::Tusko)), (std::vector<std::string>{"H017", "C017", "B017"}));
    // H017 has stock 0, while C017 and B017 were defined with 1.
    EXPECT_EQ(Ids(inventory.GetSetPartsBought(Set::Tusko)), (std::vector<std::string>{"C017", "B017"}));
    // The text is matched inside the id. H017, C017 and B017 all contain 017 and the first in
    // product order wins; B0 singles out the boots.
    EXPECT_EQ(inventory.GetCharacterCustomizationSetProduct(Set::Tusko, "017")->id(), "H017");
    EXPECT_EQ(inventory.GetCharacterCustomizationSetProduct(Set::Tusko, "B0")->id(), "B017");
    EXPECT_EQ(inventory.GetCharacterCustomizationSetProduct(Set::Pelmin, "017"), nullptr);
    EXPECT_EQ(inventory.GetCharacterTypeOfSet(Set::Pelmin), static_cast<CharacterType>(kRuv | kDaruru));
    // No part belongs to Ninja, so the result is the zero value and not an error.
    EXPECT_EQ(inventory.GetCharacterTypeOfSet(Set::Ninja), CharacterType{});
    // Gifts come out boots first, then legs, then head, the reverse of the set queries, and are
    // listed although no login is active.
    EXPECT_EQ(Ids(inventory.GetFacebookGifts()), (std::vector<std::string>{"B002", "L020", "H002"}));
}

TEST_F(TovoInventoryQueriesTest, NotPurchasedSetsFollowTheirFirstMissingPartAndLeaveWhenComplete) {
    // Tusko lacks only H017 and Pelmin lacks both parts; H017 precedes H020, which sets the order.
    EXPECT_EQ(inventory.GetNotPurchasedSets(), (std::vector<Set>{Set::Tusko, Set::Pelmin}));
    inventory.GetCharacterCustomizationPartById("H017")->SetStock(1.0F);
    EXPECT_EQ(inventory.GetNotPurchasedSets(), (std::vector<Set>{Set::Pelmin}));
}

TEST_F(TovoInventoryQueriesTest, ThePackStoreListsPremiumPacksWithoutOffersByQuantityKeepingTies) {
    // The offer pack has the lowest quantity, 10, and would lead the list if it were not left out.
    // The two packs of 50 stay in definition order.
    EXPECT_EQ(Ids(inventory.GetAllPremiumProducts()),
              (std::vector<std::string>{"premiumCoins1", "premiumCoinsB", "premiumCoins2", "premiumCoins3"}));
}

TEST_F(TovoInventoryQueriesTest, KeyLookupsAndCurrenciesAnswerNullOrZeroWhenMissing) {
    EXPECT_EQ(inventory.GetConsumableProduct(ConsumableType::Board)->id(), "csmBoard");
    EXPECT_EQ(inventory.GetConsumableProduct(ConsumableType::PickupBox), nullptr);
    EXPECT_EQ(inventory.GetBoardProduct(BoardType::Tron), nullptr);
    // The fixture defines no currencies, so the pointer is null while the stock query answers 0.
    EXPECT_EQ(inventory.GetCurrency(CurrencyType::virtualCoin), nullptr);
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::virtualCoin), 0.0F);
    // csmBoard exists, but it is not a premium product.
    EXPECT_EQ(inventory.GetPremiumProduct("csmBoard"), nullptr);
    EXPECT_EQ(Ids(inventory.GetUnlockOnPurchaseProducts()), (std::vector<std::string>{"csmBoard"}));
}

}  // namespace
