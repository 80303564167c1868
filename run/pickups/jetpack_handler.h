#pragma once

#include "character/attachment/character_attachment.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "run/pickups/i_power_up.h"
#include "run/pickups/powerup_handler.h"

// The jetpack power-up: lifts the runner to the flying height with solid collisions off,
// carries it for the flight time and lands it. Track generation reads the base time to
// predict where a flight ends.
class JetpackHandler : public PowerupHandler, public IPowerUp {
    ENGINE_COMPONENT(JetpackHandler)
public:
    static void Describe(engine::TypeBuilder<JetpackHandler>& type);

    void Initialize(float jetpackUpSpeed, float jetpackBaseTime, float jetpackVelocityMultiplier, float jetpackHeight);

    void Awake() override;
    // Starts a flight with the pickup's prop; a pickup during a flight is taken and changes
    // nothing, so the flight the spawners predicted stays as it is.
    void OnCollectableEvent(Collectable* collectable) override;

    bool isActive() const override { return m_isActive; }
    float time() const override { return m_remainingTime; }
    CollectableType powerUpType() const override { return CollectableType::Jetpack; }

    float jetpackUpSpeed() const { return m_jetpackUpSpeed; }
    void SetJetpackUpSpeed(float speed) { m_jetpackUpSpeed = speed; }
    // Flight time in seconds after reaching the height.
    float jetpackBaseTime() const { return m_jetpackBaseTime; }
    void SetJetpackBaseTime(float seconds) { m_jetpackBaseTime = seconds; }
    float jetpackVelocityMultiplier() const { return m_jetpackVelocityMultiplier; }
    void SetJetpackVelocityMultiplier(float multiplier) { m_jetpackVelocityMultiplier = multiplier; }
    float jetpackHeight() const { return m_jetpackHeight; }
    void SetJetpackHeight(float height) { m_jetpackHeight = height; }
    // The prop of the flight under way, none between flights.
    ZK::Attachment::CharacterAttachment* prop() const { return m_prop.Get(); }

    // The link of the motor's speed chain during a flight.
    void GetSpeedMultiplier(float& speed) const { speed *= m_jetpackVelocityMultiplier * m_speedMult; }

private:
    engine::Routine FlightRoutine(float upSpeed, float flightTime, float height, engine::Ref<ZK::Attachment::CharacterAttachment> prop);
    // Drives the vertical velocity so the runner reaches world height yPoint, the last physics
    // step landing on it exactly.
    engine::Routine MoveToPointY(float yPoint, float speed);
    void Land();

    float m_jetpackUpSpeed = 0.0f;
    float m_jetpackBaseTime = 0.0f;
    float m_speedMult = 1.0f;
    float m_jetpackVelocityMultiplier = 1.0f;
    float m_jetpackHeight = 0.0f;
    bool m_isActive = false;
    float m_remainingTime = 0.0f;
    engine::Ref<ZK::Attachment::CharacterAttachment> m_prop;
};
