#pragma once

#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "run/rules/tutorial_phase.h"

// A tutorial panel that freezes the game while it is enabled; disabling it brings back the time
// scale it found and reports its phase as completed.
class GUITutorialBalance : public UI::GUIBase {
    ENGINE_COMPONENT(GUITutorialBalance)
public:
    static void Describe(engine::TypeBuilder<GUITutorialBalance>& type);

    void OnEnable() override;
    void OnDisable() override;
    // The back key and the resume button leave the panel as it is.
    void OnCancel() override {}
    void Resume() {}

    TutorialPhase tutorialPhase() const { return m_tutorialPhase; }

private:
    TutorialPhase m_tutorialPhase = TutorialPhase::Crouch;
    float m_originalTimeScale = 1.0f;
};
