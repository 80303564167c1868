#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "run/rules/subscription.h"
#include "run/rules/tutorial_phase.h"

// Stands in for the player of the basic tutorial where nobody holds the controls (the headless
// game): when a phase starts it remembers the move the phase teaches, and makes it through the
// runner's input when the runner runs into the phase's obstacle; the board, which must be on
// before the wall, is used in the frame after its phase starts (once the rules have handed it). It removes itself once the movement
// tutorial is complete, and does nothing while no tutorial phase is under way.
namespace demo {

class TutorialPlayer : public engine::Component {
    ENGINE_COMPONENT(TutorialPlayer)
public:
    TutorialPlayer();
    static void Describe(engine::TypeBuilder<TutorialPlayer>&) {}

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPhaseStarted(TutorialPhase phase);
    void OnPhaseCompleted(TutorialPhase phase);
    void OnFrontCollision(const engine::Collision& collision);
    // Makes the move of the current phase through the runner's input.
    void MakeMove() const;

    bool m_playing = false;
    bool m_boardDue = false;
    TutorialPhase m_phase = TutorialPhase::Crouch;
    Subscription<TutorialPhase> m_started;
    Subscription<TutorialPhase> m_completed;
    Subscription<engine::Collision> m_front;
};

}  // namespace demo
