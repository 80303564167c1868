/*
 * A component added beside these four needs its own call here, since each type is registered
 * through an explicit template argument and nothing in this function discovers types.
 */
#include "minigame/character/register_character_types.h"

#include "engine/core/type_registry.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/character_customization_lite.h"
#include "minigame/character/follower.h"
#include "minigame/character/prefab_list.h"

void RegisterMinigameCharacterTypes() {
    using namespace Zorvik::MiniGame;
    engine::RegisterComponent<CharacterController>();
    engine::RegisterComponent<Follower>();
    engine::RegisterComponent<CharacterCustomizationLite>();
    engine::RegisterComponent<PrefabList>();
}
