/*
 * Makes the concrete tutorial components known to the engine; the shared bases GUITutorialBase and
 * GUITutorialOverlay get no call here, as the derived types name them through Base in their
 * Describe.
 */
#include "screens/tutorial/register_tutorial_types.h"

#include "engine/core/type_registry.h"
#include "screens/tutorial/gui_intro_ingame.h"
#include "screens/tutorial/gui_tutorial_balance.h"
#include "screens/tutorial/gui_tutorial_complete_endless.h"
#include "screens/tutorial/gui_tutorial_endless.h"
#include "screens/tutorial/gui_tutorial_skate_park.h"

void RegisterScreensTutorialTypes() {
    engine::RegisterComponent<GUITutorialEndless>();
    engine::RegisterComponent<GUITutorialSkatePark>();
    engine::RegisterComponent<GUITutorialBalance>();
    engine::RegisterComponent<GUITutorialCompleteEndless>();
    engine::RegisterComponent<GUIIntroIngame>();
}
