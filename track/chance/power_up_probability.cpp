/*
 * Keeps a list of power-up kinds with weights and draws one of the active ones. Both ways of
 * adding a setting check Find first, so they never give a type a second entry. The draw sums the
 * active weights, then walks the list in the same order until a running sum reaches a random
 * target.
 */
#include "track/chance/power_up_probability.h"

#include <algorithm>

#include "engine/core/random.h"

void PowerUpProbability::Add(const PowerUpType type, const float probability) {
    SetActiveSpawnPowerUp(type, false, probability);
}

void PowerUpProbability::SetActiveSpawnPowerUp(const PowerUpType type, const bool isActive, const float chance) {
    if (Find(type)) return;
    m_ProbabitySetting.push_back({type, chance, isActive});
}

PowerUpProbability::PowerUpSetting* PowerUpProbability::Find(const PowerUpType type) {
    const auto found = std::find_if(m_ProbabitySetting.begin(), m_ProbabitySetting.end(),
                                    [type](const PowerUpSetting& setting) { return setting.powerUpType == type; });
    // This points into the vector, so a later append can leave it dangling; use it before adding
    // settings.
    return found != m_ProbabitySetting.end() ? &*found : nullptr;
}

PowerUpType PowerUpProbability::GetPowerUpType() const {
    float total = 0.0f;
    for (const PowerUpSetting& setting : m_ProbabitySetting) total += setting.active ? setting.probability : 0.0f;
    // Active weights 1 and 3 total 4; a value of 0.5 gives target 2, which the running sum (1,
    // then 4) reaches at the second.
    const float target = engine::Random::value() * total;
    float running = 0.0f;
    for (const PowerUpSetting& setting : m_ProbabitySetting) {
        if (!setting.active) continue;
        running += setting.probability;
        if (running >= target) return setting.powerUpType;
    }
    return PowerUpType::DistanceMultiplier;
}
