/*
 * Uses each started phase's number as its panel index, listening from Start until OnDestroy, and
 * begins the overlay's removal countdown at Completed.
 */
#include "screens/tutorial/gui_tutorial_skate_park.h"

void GUITutorialSkatePark::Describe(engine::TypeBuilder<GUITutorialSkatePark>& type) {
    type.Base<GUITutorialOverlay>();
}

void GUITutorialSkatePark::Start() {
    GUITutorialOverlay::Start();
    m_started.Add();
}

void GUITutorialSkatePark::OnDestroy() { m_started.Remove(); }

void GUITutorialSkatePark::OnPhaseStarted(const SkateParkTutorialPhase phase) {
    ShowTutorialPhase(static_cast<int>(phase));
    if (phase == SkateParkTutorialPhase::Completed) FinishTutorial();
}
