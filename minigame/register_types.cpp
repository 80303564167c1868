#include "minigame/register_types.h"

#include "engine/core/type_registry.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/camera/camera_shaker.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/character_customization_lite.h"
#include "minigame/character/follower.h"
#include "minigame/character/prefab_list.h"
#include "minigame/effects/blob_shadow_controller.h"
#include "minigame/effects/fade_and_destroy_self.h"
#include "minigame/effects/fall_to_ground_level.h"
#include "minigame/effects/get_on_floor_level.h"
#include "minigame/effects/lightning_fade_out.h"
#include "minigame/effects/set_render_queue.h"
#include "minigame/effects/unscaled_particle_system.h"
#include "minigame/items/bomb_controller.h"
#include "minigame/items/collectable_random.h"
#include "minigame/items/move_and_give_cash.h"
#include "minigame/items/text_fade_effect.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/loader_manager.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/sound/sound_list.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"

void RegisterMiniGameTypes() {
    using namespace Zorvik::MiniGame;
    engine::RegisterComponent<GameStateManager>();
    engine::RegisterComponent<GameManager>();
    engine::RegisterComponent<Game>();
    engine::RegisterComponent<PrefsManager>();
    engine::RegisterComponent<LoaderManager>();
    engine::RegisterComponent<SoundManager>();
    engine::RegisterComponent<SoundList>();
    engine::RegisterComponent<CameraAnimator>();
    engine::RegisterComponent<CameraShaker>();
    engine::RegisterComponent<CharacterController>();
    engine::RegisterComponent<Follower>();
    engine::RegisterComponent<CharacterCustomizationLite>();
    engine::RegisterComponent<PrefabList>();
    engine::RegisterComponent<BombController>();
    engine::RegisterComponent<CollectableRandom>();
    engine::RegisterComponent<MoveAndGiveCash>();
    engine::RegisterComponent<TextFadeEffect>();
    engine::RegisterComponent<SetRenderQueue>();
    engine::RegisterComponent<UnscaledParticleSystem>();
    engine::RegisterComponent<FadeAndDestroySelf>();
    engine::RegisterComponent<LightningFadeOut>();
    engine::RegisterComponent<GetOnFloorLevel>();
    engine::RegisterComponent<FallToGroundLevel>();
    engine::RegisterComponent<BlobShadowController>();
}
