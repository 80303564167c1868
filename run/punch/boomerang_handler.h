#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "run/pickups/i_power_up.h"
#include "run/pickups/powerup_handler.h"
#include "run/punch/boomerang_action_lines.h"

namespace ZK::Store {
class TovoUpgradeProduct;
}
namespace engine {
class World;
}

// The power punch: each pickup throws spinning projectiles down lanes ahead of the runner. The
// upgrade level decides how many lanes get one and how many obstacles each may smash.
class BoomerangHandler : public PowerupHandler, public IPowerUp {
    ENGINE_COMPONENT(BoomerangHandler)
public:
    // Projectile lifetime and smash quota of the world's punches.
    static float projectileTime(engine::World& world);
    static int projectileObstacles(engine::World& world);

    void Initialize(ZK::Store::TovoUpgradeProduct* upgrade, float timeRemain);
    // Smashes per projectile and projectiles per punch from the upgrade level; a level outside
    // the table changes neither.
    void CheckUpgradeLevel();

    void Awake() override;
    void OnCollectableEvent(Collectable* collectable) override;
    // One projectile from the last pickup's template at each chosen lane point.
    void InstantiateProjectiles();

    // Nothing sets it: the punch never shows as a timed power-up.
    bool isActive() const override { return m_isActive; }
    float time() const override;
    CollectableType powerUpType() const override { return CollectableType::PowerPunch; }

    int lines() const { return m_lines; }
    const std::vector<engine::Vector3>& linesPos() const { return m_linesPos; }

private:
    int m_lines = 0;
    ZK::Store::TovoUpgradeProduct* m_Upgrade = nullptr;
    engine::Ref<engine::GameObject> m_projectilePrefab;
    std::vector<engine::Vector3> m_linesPos;
    bool m_isActive = false;
};
