#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/rendering/particle_system.h"
#include "run/pickups/collectable_handler.h"

class CoinSpawnerManager;
class GameRules;

// Counts the coins the runner collects: an ordinary coin adds its value times the value
// multiplier to the run's coins, a premium coin one premium coin; each shows a grab effect on
// the runner's chest and goes back to its pool.
class CoinHandler : public CollectableHandler {
    ENGINE_COMPONENT(CoinHandler)
public:
    // Takes the current rules and spawner manager, serves the coin event and puts the three
    // grab effects on the runner's chest, stopped.
    void Initialize();
    void OnCollectableEvent(Collectable* collectable) override;

    float valueMultiplier() const { return m_valueMultiplier; }
    void SetValueMultiplier(float multiplier) { m_valueMultiplier = multiplier; }
    // The cached manager, else the scene's current one, cached.
    CoinSpawnerManager* spawnerManager();

    engine::ParticleSystem* coinGrabSparkles() const { return m_coinGrabSparkles.Get(); }
    engine::ParticleSystem* coinGrabGlow() const { return m_coinGrabGlow.Get(); }
    engine::ParticleSystem* premiumCoinGrabGlow() const { return m_premiumCoinGrabGlow.Get(); }

private:
    engine::ParticleSystem* LoadEffect(std::string_view path);

    float m_valueMultiplier = 1.0f;
    engine::Ref<engine::ParticleSystem> m_coinGrabSparkles;
    engine::Ref<engine::ParticleSystem> m_coinGrabGlow;
    engine::Ref<engine::ParticleSystem> m_premiumCoinGrabGlow;
    engine::Ref<GameRules> m_currentRules;
    engine::Ref<CoinSpawnerManager> m_spawnerManager;
};
