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
#include "minigame/input/direction_button_event_manager.h"
#include "minigame/input/dpad_controller.h"
#include "minigame/input/ingame_touch_controller.h"
#include "minigame/input/swipe_touch_controller.h"
#include "minigame/input/swipe_v2_controller.h"
#include "minigame/input/tap_controller.h"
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
#include "minigame/ui/button_custom.h"
#include "minigame/ui/cancel_action.h"
#include "minigame/ui/char_counter.h"
#include "minigame/ui/coin_counter.h"
#include "minigame/ui/collectable_counter.h"
#include "minigame/ui/dpad_tutorial_animation_controller.h"
#include "minigame/ui/hud_controller.h"
#include "minigame/ui/tutorial_pause.h"
#include "minigame/ui/ui_ingame.h"
#include "minigame/ui/ui_message_window.h"
#include "minigame/ui/ui_pause.h"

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
    engine::RegisterComponent<DPADController>();
    engine::RegisterComponent<DirectionButtonEventManager>();
    engine::RegisterComponent<TapController>();
    engine::RegisterComponent<SwipeV2Controller>();
    engine::RegisterComponent<SwipeTouchController>();
    engine::RegisterComponent<IngameTouchController>();
    engine::RegisterComponent<HUDController>();
    engine::RegisterComponent<UIIngame>();
    engine::RegisterComponent<CharCounter>();
    engine::RegisterComponent<CoinCounter>();
    engine::RegisterComponent<CollectableCounter>();
    engine::RegisterComponent<UIPause>();
    engine::RegisterComponent<TutorialPause>();
    engine::RegisterComponent<::UIMessageWindow>();
    engine::RegisterComponent<DPADTutorialAnimationController>();
    engine::RegisterComponent<ButtonCustom>();
    engine::RegisterComponent<CancelAction>();
}
