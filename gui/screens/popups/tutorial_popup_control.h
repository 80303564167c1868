#pragma once

#include "gui/screens/gui_base.h"

// The one-button tutorial popup of the missions mode (screen 42) and of the race mode (43): its
// button goes through the loading overlay to the missions map or to the multiplayer home.
class TutorialPopupControl : public UI::GUIBase {
    ENGINE_COMPONENT(TutorialPopupControl)
public:
    static void Describe(engine::TypeBuilder<TutorialPopupControl>& type);

    // The back key acts as the button.
    void OnCancel() override;
    // The button sound, then the loading overlay opened outside the stack with the screen to
    // open and the scene "Home"; once shown it destroys this popup.
    void AcceptButtonOnClick();

private:
    bool m_loadLevels = false;
};
