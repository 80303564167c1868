#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/rules/tutorial_phase.h"

class ZorvikCharacter;

// Turns the runner's path distance into the score distance: after every frame it adds the
// distance covered since the last frame times the ratio (raised by the distance multiplier),
// except during the basic tutorial, and broadcasts the sum when the runner moved.
class DistanceCounter : public engine::Component {
    ENGINE_COMPONENT(DistanceCounter)
public:
    // Subscribes to the basic tutorial's phase events.
    void Awake() override;
    // Binds the runner and starts from 0; counting waits while the basic tutorial is pending.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Sum and last distance back to 0.
    void Initialize();

    float distanceSum() const { return m_distanceSum; }
    void SetDistanceSum(float value) { m_distanceSum = value; }
    float distanceRatio() const { return m_distanceRatio; }
    void SetDistanceRatio(float value) { m_distanceRatio = value; }
    bool isTutorial() const { return m_isTutorial; }

private:
    void OnBasicPhaseStarted(const TutorialPhase& phase);
    void OnBasicPhaseCompleted(const TutorialPhase& phase);

    float m_distanceSum = 0.0f;
    bool m_isTutorial = false;
    float m_distanceRatio = 1.0f;
    engine::Ref<ZorvikCharacter> m_character;
    float m_lastDistance = 0.0f;
};
