#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "run/rules/tutorial_phase.h"

// On a tutorial street: the runner's first entry broadcasts the event (one whose payload is a
// TutorialPhase) with the phase, and the trigger removes itself, so it speaks once.
class TutorialMessageOnTrigger : public engine::Component {
    ENGINE_COMPONENT(TutorialMessageOnTrigger)
public:
    std::uint32_t eventId() const { return m_eventId; }
    void SetEventId(std::uint32_t id) { m_eventId = id; }
    TutorialPhase tutorialPhase() const { return m_tutorialPhase; }
    void SetTutorialPhase(TutorialPhase phase) { m_tutorialPhase = phase; }

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<TutorialMessageOnTrigger>& type);

private:
    std::uint32_t m_eventId = 0;
    TutorialPhase m_tutorialPhase = TutorialPhase::Crouch;
    // Set at the first entry: a second one in the same frame, before the removal, says nothing.
    bool m_spoken = false;
};
