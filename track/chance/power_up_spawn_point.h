#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/power_up_type.h"
#include "track/chance/power_up_probability.h"

// A spot in a template where one power-up stands, its kind drawn by weight when it starts.
class PowerUpSpawnPoint : public engine::Component {
    ENGINE_COMPONENT(PowerUpSpawnPoint)
public:
    static void Describe(engine::TypeBuilder<PowerUpSpawnPoint>& type);

    // Draws a kind and places its power-up.
    void Start() override;

    // For each extra setting, in order, whose type the spot also lists and both are active, the
    // spot's weight grows by the extra weight.
    static void SetExtra(PowerUpProbability& own, const PowerUpProbability& extra);
    // A copy of the track registry's power-up of that kind on the spot, as its child keeping
    // the spot's world placement; nothing when the current rules' registry has none.
    void InstancePowerUp(PowerUpType type);
    void SetActiveSpawnPowerUp(PowerUpType type, bool isActive) {
        m_PowerUpProbability.SetActiveSpawnPowerUp(type, isActive, 1.0f);
    }

    PowerUpProbability& powerUpProbability() { return m_PowerUpProbability; }

private:
    PowerUpProbability m_PowerUpProbability;
};
