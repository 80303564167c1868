/*
 * Gives the registry the minigame's components in one call: those of the camera, sound and state
 * folders directly, the others through one function per folder.
 */
#include "minigame/register_types.h"

#include "engine/core/type_registry.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/camera/camera_shaker.h"
#include "minigame/character/register_character_types.h"
#include "minigame/effects/register_effects_types.h"
#include "minigame/input/register_input_types.h"
#include "minigame/items/register_items_types.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/register_scene_types.h"
#include "minigame/sound/sound_list.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"
#include "minigame/ui/register_ui_types.h"

// A new component in a folder with its own function belongs in that function; one in camera, sound
// or state needs a line here. SoundManager is the minigame's own, found through the using
// directive, and not ZK::SoundManager.
void RegisterMiniGameTypes() {
    using namespace Zorvik::MiniGame;
    engine::RegisterComponent<GameStateManager>();
    RegisterMinigameSceneTypes();
    engine::RegisterComponent<Game>();
    engine::RegisterComponent<SoundManager>();
    engine::RegisterComponent<SoundList>();
    engine::RegisterComponent<CameraAnimator>();
    engine::RegisterComponent<CameraShaker>();
    RegisterMinigameCharacterTypes();
    RegisterMinigameItemsTypes();
    RegisterMinigameEffectsTypes();
    RegisterMinigameInputTypes();
    RegisterMinigameUiTypes();
}
