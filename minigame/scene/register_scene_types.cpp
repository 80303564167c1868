/*
 * Hands the scene manager components to the type registry one by one; another component type to
 * register gets its own line here.
 */
#include "minigame/scene/register_scene_types.h"

#include "engine/core/type_registry.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/loader_manager.h"
#include "minigame/scene/prefs_manager.h"

void RegisterMinigameSceneTypes() {
    using namespace Zorvik::MiniGame;
    engine::RegisterComponent<GameManager>();
    engine::RegisterComponent<PrefsManager>();
    engine::RegisterComponent<LoaderManager>();
}
