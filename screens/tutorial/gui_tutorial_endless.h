#pragma once

#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/subscription.h"
#include "run/rules/tutorial_phase.h"
#include "screens/tutorial/gui_tutorial_base.h"

// The basic tutorial's overlay inside the in-run screen: the panel of each started phase up to
// the board, then the closing panel once the board phase is completed.
class GUITutorialEndless : public GUITutorialOverlay {
    ENGINE_COMPONENT(GUITutorialEndless)
public:
    static void Describe(engine::TypeBuilder<GUITutorialEndless>& type);

    void Start() override;
    void OnDestroy() override;

private:
    void OnPhaseStarted(TutorialPhase phase);
    void OnPhaseCompleted(TutorialPhase phase);

    Subscription<TutorialPhase> m_started{TovoEvent::TutorialEvents::BasicPhaseStarted,
                                          Callback<TutorialPhase>::Bind<&GUITutorialEndless::OnPhaseStarted>(this)};
    Subscription<TutorialPhase> m_completed{TovoEvent::TutorialEvents::BasicPhaseCompleted,
                                            Callback<TutorialPhase>::Bind<&GUITutorialEndless::OnPhaseCompleted>(this)};
};
