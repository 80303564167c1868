#pragma once

#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

// The panel that closes the basic tutorial: its button (and the back key) goes back to scene
// "Home" as the only scene.
class GUITutorialCompleteEndless : public UI::GUIBase {
    ENGINE_COMPONENT(GUITutorialCompleteEndless)
public:
    static void Describe(engine::TypeBuilder<GUITutorialCompleteEndless>& type);

    void OnCancel() override { ButtonHomeOnClick(); }
    void ButtonHomeOnClick();
};
