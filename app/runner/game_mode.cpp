/*
 * Maps a mode's name to its game scene and writes the saved state that scene relies on. Preparing
 * a mode edits the configuration and, for the race, the first level's data, then saves the
 * configuration at the end. Filling the race pickups is a separate call because it works on the
 * live inventory, and it does nothing while there is none.
 */
#include "game_mode.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "foundation/config/configuration.h"
#include "run/rules/levels/level.h"
#include "run/rules/levels/level_data.h"
#include "run/rules/tutorial_phase.h"

namespace {

constexpr std::string_view kFirstMissionLevel = "City1/Level1";
// Set as the stock, not added to it, so a second call still leaves 2 of each.
constexpr float kRacePickupStock = 2.0f;
constexpr MultiplayerConsumableType kRaceSlots[] = {MultiplayerConsumableType::Mine, MultiplayerConsumableType::Bubble,
                                                    MultiplayerConsumableType::SpeedBoost};

// A player who may race: the basic tutorial done and the first level starred (the race button's
// lock).
void PrepareRace() {
    // PrepareMode saves this value afterwards; the level's progress below has its own save call.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
    if (Level* const first = Level::Load(std::string(kFirstMissionLevel))) {
        first->levelData().SetProgress(1.0f);
        first->levelData().SaveLevelData();
    }
}

}  // namespace

std::optional<std::string> GameSceneOf(const std::string_view mode) {
    if (mode == "endless") return "Endless";
    if (mode == "mission") return "Mission";
    if (mode == "minigame") return "MiniGame";
    if (mode == "multiplayer") return "Multiplayer Server Offline";
    return std::nullopt;
}

void PrepareMode(const std::string_view mode) {
    // A level chosen earlier is kept.
    if (mode == "mission" && !Configuration::lastSelectedMissionLevelId()) {
        Configuration::SetLastSelectedMissionLevelId(std::string(kFirstMissionLevel));
    }
    if (mode == "multiplayer") PrepareRace();
    Configuration::SaveValues();
}

void GiveRacePickups() {
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return;
    for (ZK::Store::TovoMultiplayerConsumableProduct* const product : inventory->GetMultiplayerConsumableProducts()) {
        product->SetStock(kRacePickupStock);
    }
    for (int slot = 0; slot < static_cast<int>(std::size(kRaceSlots)); ++slot) {
        // The array's order is the slot order: Mine in slot 0, Bubble in 1, SpeedBoost in 2.
        inventory->EquipMultiplayerConsumable(slot, kRaceSlots[slot]);
    }
    inventory->Save();
}
