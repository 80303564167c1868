/*
 * Stops and restarts game time through the global time scale, tied to the panel's enable and
 * disable callbacks.
 */
#include "screens/tutorial/gui_tutorial_balance.h"

#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

void GUITutorialBalance::Describe(engine::TypeBuilder<GUITutorialBalance>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_tutorialPhase", &GUITutorialBalance::m_tutorialPhase)
        .Method("Resume", &GUITutorialBalance::Resume);
}

void GUITutorialBalance::OnEnable() {
    // Read before the zero is written; the other order would save 0 and leave the game frozen
    // after the restore.
    m_originalTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void GUITutorialBalance::OnDisable() {
    engine::Time::SetTimeScale(m_originalTimeScale);
    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseCompleted, m_tutorialPhase);
}
