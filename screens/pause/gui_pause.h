#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace engine::ui {
class Toggle;
}

// What a pause screen leaves to: the screen ids of its mode.
struct PauseExits {
    int pause = 0;
    int inRun = 0;
    int home = 0;
};

// The common part of the pause screens: the music and sound switches, resume through the
// countdown, restart and home through the loading screen after the end-of-run ad hook.
class GUIPause : public UI::GUIBase {
    ENGINE_COMPONENT(GUIPause)
public:
    static void Describe(engine::TypeBuilder<GUIPause>& type);

    void Start() override;
    void OpenGUI() override;
    void OnCancel() override { Resume(); }

    void Resume();
    void Restart();
    void Home();
    void OnToggleMusic(bool value);
    void OnToggleSFX(bool value);

protected:
    explicit GUIPause(PauseExits exits) : m_exits(exits) {}
    // Restart and home run this first: the analytics or the saving of a screen.
    virtual void BeforeLeaving(bool restart) = 0;

private:
    void Leave(bool restart);

    PauseExits m_exits;
    engine::Ref<engine::ui::Toggle> m_sfx;
    engine::Ref<engine::ui::Toggle> m_music;
};
