/*
 * Checks the answers InventoryLocalPlayerData gives about the local player, first with no
 * inventory, then with a started one, then from the saved preferences. The reader is a fixture
 * member built before the inventory starts, so the second test also shows that it looks the
 * inventory up when asked and keeps no earlier answer. The customization test starts no inventory.
 */
#include "race/session/inventory_local_player_data.h"

#include <gtest/gtest.h>

#include "../net/session/session_fixture.h"
#include "../support/game_inventory.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "screens/register_types.h"

namespace {

using ZK::Store::TovoInventory;

class InventoryLocalPlayerDataTest : public ::testing::Test {
protected:
    InventoryLocalPlayerDataTest() { RegisterGameTypes(); }

    test::SessionEnvironment environment;
    engine::World world;
    const InventoryLocalPlayerData local;
};

TEST_F(InventoryLocalPlayerDataTest, WithoutAnInventoryItAnswersRuvBoardZeroAndNoPickups) {
    EXPECT_EQ(local.selectedCharacter(), CharacterType::Ruv);
    EXPECT_EQ(local.selectedBoard(), BoardType{});
    EXPECT_EQ(local.equippedPickups(), NetworkPlayerInfo::Pickups{});
    EXPECT_EQ(local.country("US"), "US") << "without the ad layer the fallback";
}

TEST_F(InventoryLocalPlayerDataTest, SelectionAndRacePickupsComeFromTheInventory) {
    TovoInventory* const inventory = test::StartGameInventory(world);
    ASSERT_NE(inventory, nullptr);
    inventory->SetSelectedCharacter(CharacterType::Daruru);
    auto* const mines = inventory->GetMultiplayerConsumableProduct(MultiplayerConsumableType::Mine);
    ASSERT_NE(mines, nullptr);
    mines->Give(1);
    ASSERT_TRUE(inventory->EquipMultiplayerConsumable(1, MultiplayerConsumableType::Mine));
    EXPECT_EQ(local.selectedCharacter(), CharacterType::Daruru);
    EXPECT_EQ(local.selectedBoard(), inventory->selectedBoard());
    // The mine went into slot 1, the middle of three, so the empty slots before and after it must
    // stay as None in their places.
    const NetworkPlayerInfo::Pickups expected{MultiplayerConsumableType::None, MultiplayerConsumableType::Mine,
                                              MultiplayerConsumableType::None};
    EXPECT_EQ(local.equippedPickups(), expected);
}

TEST_F(InventoryLocalPlayerDataTest, CurrentCustomizationIsTheSavedOneElseTheDatabaseTemplate) {
    const std::string fromDatabase = local.customizationTemplate(CharacterType::Ruv);
    EXPECT_EQ(fromDatabase.size(), InventoryLocalPlayerData::kNeutralCustomization.size());
    EXPECT_EQ(local.currentCustomization(CharacterType::Ruv), fromDatabase);
    // The saved string is written after the template has already been returned once, so the second
    // read must go back to the preferences instead of reusing the first answer.
    FilePlayerPrefs::SetString("RuvCustomization", "H001C002L003B004");
    EXPECT_EQ(local.currentCustomization(CharacterType::Ruv), "H001C002L003B004");
}

}  // namespace
