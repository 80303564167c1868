/*
 * Registers the folder's four components one by one; RegisterMiniGameTypes calls this as one of
 * its steps, so a new item component needs its line here.
 */
#include "minigame/items/register_items_types.h"

#include "engine/core/type_registry.h"
#include "minigame/items/bomb_controller.h"
#include "minigame/items/collectable_random.h"
#include "minigame/items/move_and_give_cash.h"
#include "minigame/items/text_fade_effect.h"

void RegisterMinigameItemsTypes() {
    using namespace Zorvik::MiniGame;
    engine::RegisterComponent<BombController>();
    engine::RegisterComponent<CollectableRandom>();
    engine::RegisterComponent<MoveAndGiveCash>();
    engine::RegisterComponent<TextFadeEffect>();
}
