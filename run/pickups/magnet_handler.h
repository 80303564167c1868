#pragma once

#include "character/attachment/character_attachment.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "run/pickups/i_power_up.h"
#include "run/pickups/powerup_handler.h"

class CoinMagnet;

// The coin-magnet power-up: a period puts the magnet prop on the runner and pulls the coins
// around it; a pickup while a period runs refills its time. A period that ends finishes its
// pulls before its prop goes.
class MagnetHandler : public PowerupHandler, public IPowerUp {
    ENGINE_COMPONENT(MagnetHandler)
public:
    static constexpr float kCoinGrabTime = 0.25f;

    void Initialize(float magnetDuration, float magnetRadius);

    void Awake() override;
    void OnDestroy() override;
    void OnCollectableEvent(Collectable* collectable) override;

    bool isActive() const override { return m_isActive; }
    float time() const override { return m_remainingMagnetTime; }
    CollectableType powerUpType() const override { return CollectableType::Magnet; }

    // Ends the running period at its next frame.
    void StopMagnet() { m_remainingMagnetTime = 0.0f; }

private:
    void OnLose() override { StopMagnet(); }
    engine::Routine MagnetRoutine(float duration, float radius,
                                  engine::Ref<ZK::Attachment::CharacterAttachment> magnetAttachment);

    bool m_isActive = false;
    float m_magnetDuration = 0.0f;
    float m_magnetRadius = 0.0f;
    float m_remainingMagnetTime = 0.0f;
    // Numbers the periods: only the latest one may end the power-up.
    int m_period = 0;
};
