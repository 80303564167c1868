#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "track/bonus/skate_park_tutorial_phase.h"

class SkateParkBonusRules;
class ZorvikCharacter;

// An invisible marker on a street of the tutorial park: once the runner passes it while the
// step before its own is running, it starts its step (SkateParkPhaseStarted), at most once.
class SkateParkTutorialPoint : public engine::Component {
    ENGINE_COMPONENT(SkateParkTutorialPoint)
public:
    static void Describe(engine::TypeBuilder<SkateParkTutorialPoint>& type);

    // Takes its own distance along the path and the runner and park rules of the current
    // single-player rules.
    void Start() override;
    void Update() override;

    SkateParkTutorialPhase tutorialPhase() const { return m_TutorialPhase; }
    void SetTutorialPhase(SkateParkTutorialPhase phase) { m_TutorialPhase = phase; }
    float pointDistance() const { return m_PointDistance; }
    bool broadcastSended() const { return m_BroadcastSended; }

private:
    SkateParkTutorialPhase m_TutorialPhase = SkateParkTutorialPhase::Step0;
    float m_PointDistance = 0.0f;
    engine::Ref<ZorvikCharacter> m_ZorvikCharacter;
    engine::Ref<SkateParkBonusRules> m_SkateParkBonusRules;
    bool m_BroadcastSended = false;
};
