/*
 * Turns the basic tutorial's phase events into panel changes and analytics events, listening from
 * Start until OnDestroy.
 */
#include "screens/tutorial/gui_tutorial_endless.h"

#include "platform/analytics/recording_analytics_service.h"
#include "screens/common/screen_calls.h"

namespace {
using Names = platform::RecordingAnalyticsService;
}

void GUITutorialEndless::Describe(engine::TypeBuilder<GUITutorialEndless>& type) { type.Base<GUITutorialOverlay>(); }

void GUITutorialEndless::Start() {
    GUITutorialOverlay::Start();
    m_started.Add();
    m_completed.Add();
    ScreenCalls::LogAnalytics(Names::kEventTutorialBegin);
}

void GUITutorialEndless::OnDestroy() {
    // The callbacks are bound to this object, so they must be gone before it is.
    m_started.Remove();
    m_completed.Remove();
}

void GUITutorialEndless::OnPhaseStarted(const TutorialPhase phase) {
    if (phase <= TutorialPhase::Board) ShowTutorialPhase(static_cast<int>(phase));
}

void GUITutorialEndless::OnPhaseCompleted(const TutorialPhase phase) {
    if (phase != TutorialPhase::Board) return;
    FinishTutorial();
    // The panel at MovementTutorial's index serves as the closing one; it stays up while the
    // countdown started above runs.
    ShowTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
    ScreenCalls::LogAnalytics(Names::kEventTutorialComplete);
}
