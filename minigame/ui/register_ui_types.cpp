/*
 * Registers the eleven UI component types with the engine in a single call, so that their setup is
 * kept in one place.
 */
#include "minigame/ui/register_ui_types.h"

#include "engine/core/type_registry.h"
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

// Lives in the global namespace; the using directive is kept inside the body so that the shorter
// names do not spread to the rest of the file.
void RegisterMinigameUiTypes() {
    using namespace Zorvik::MiniGame;
    engine::RegisterComponent<HUDController>();
    engine::RegisterComponent<UIIngame>();
    engine::RegisterComponent<CharCounter>();
    engine::RegisterComponent<CoinCounter>();
    engine::RegisterComponent<CollectableCounter>();
    engine::RegisterComponent<UIPause>();
    engine::RegisterComponent<TutorialPause>();
    // The leading :: is needed because this type is looked up in the global namespace, not in
    // Zorvik::MiniGame like its neighbours.
    engine::RegisterComponent<::UIMessageWindow>();
    engine::RegisterComponent<DPADTutorialAnimationController>();
    engine::RegisterComponent<ButtonCustom>();
    engine::RegisterComponent<CancelAction>();
}
