#pragma once

#include "engine/core/type_registry.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/subscription.h"
#include "screens/tutorial/gui_tutorial_base.h"
#include "track/bonus/skate_park_tutorial_phase.h"

// The skate-park tutorial's overlay: the panel of each started step; the completed step's
// panel closes the overlay after its wait.
class GUITutorialSkatePark : public GUITutorialOverlay {
    ENGINE_COMPONENT(GUITutorialSkatePark)
public:
    static void Describe(engine::TypeBuilder<GUITutorialSkatePark>& type);

    void Start() override;
    void OnDestroy() override;

private:
    void OnPhaseStarted(SkateParkTutorialPhase phase);

    Subscription<SkateParkTutorialPhase> m_started{
        TovoEvent::TutorialEvents::SkateParkPhaseStarted,
        Callback<SkateParkTutorialPhase>::Bind<&GUITutorialSkatePark::OnPhaseStarted>(this)};
};
