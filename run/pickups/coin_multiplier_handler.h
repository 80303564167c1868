#pragma once

#include "engine/core/routine.h"
#include "run/pickups/i_power_up.h"
#include "run/pickups/powerup_handler.h"

// The coin-multiplier power-up: the runner's coin handler counts coins times the latest
// pickup's value until the time runs out; every pickup adds one period, up to the maximum.
class CoinMultiplierHandler : public PowerupHandler, public IPowerUp {
    ENGINE_COMPONENT(CoinMultiplierHandler)
public:
    static void Describe(engine::TypeBuilder<CoinMultiplierHandler>& type);

    void Initialize(float duration) { m_coinMultiplierTime = duration; }

    void Awake() override;
    void OnDestroy() override;
    void OnCollectableEvent(Collectable* collectable) override;

    bool isActive() const override { return m_isActive; }
    float time() const override { return m_remainingTime; }
    CollectableType powerUpType() const override { return CollectableType::CoinMultiplier; }

    // Back to a multiplier of 1 at once.
    void StopMultiplier() { SetDefaultValue(); }

private:
    void OnLose() override { SetDefaultValue(); }
    void SetDefaultValue();
    engine::Routine ResetRoutine();

    float m_coinMultiplierTime = 10.0f;
    float m_coinMultiplierMaxTime = 30.0f;
    engine::Coroutine m_resetRoutine;
    bool m_isActive = false;
    float m_remainingTime = 0.0f;
};
