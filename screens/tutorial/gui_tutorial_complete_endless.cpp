/*
 * Leaves the tutorial for the home scene.
 */
#include "screens/tutorial/gui_tutorial_complete_endless.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "screens/tutorial/tutorial_texts.h"

void GUITutorialCompleteEndless::Describe(engine::TypeBuilder<GUITutorialCompleteEndless>& type) {
    type.Base<UI::GUIBase>().Method("ButtonHomeOnClick", &GUITutorialCompleteEndless::ButtonHomeOnClick);
}

void GUITutorialCompleteEndless::ButtonHomeOnClick() {
    // The back key runs through here too, so this one test holds back both ways out while the
    // panel isn't taking input.
    if (!inputActive()) return;
    gameObject().world().LoadScene(TutorialTexts::kHomeScene, engine::LoadSceneMode::Single);
}
