/*
 * Chooses a power-up kind for a spot when it starts and places a copy of its prefab there. Under
 * offline rules the extra odds are merged into the spot's own weights first, since the draw that
 * follows reads those weights. The drawn kind is then resolved through the current rules' prefab
 * list.
 */
#include "track/chance/power_up_spawn_point.h"

#include "engine/core/world.h"
#include "run/pickups/power_up.h"
#include "run/rules/game_rules.h"
#include "run/rules/offline_game_rules.h"
#include "track/registry/prefab_manager.h"

void PowerUpSpawnPoint::Describe(engine::TypeBuilder<PowerUpSpawnPoint>& type) {
    type.Field("m_PowerUpProbability", &PowerUpSpawnPoint::m_PowerUpProbability);
}

// The single-player rules add their extra odds (a mission level's) to this spot's own.
void PowerUpSpawnPoint::Start() {
    if (const ZK::OfflineGameRules* const rules = ZK::OfflineGameRules::current()) {
        SetExtra(m_PowerUpProbability, rules->GetPowerUpChanceExtra());
    }
    InstancePowerUp(m_PowerUpProbability.GetPowerUpType());
}

void PowerUpSpawnPoint::SetExtra(PowerUpProbability& own, const PowerUpProbability& extra) {
    for (const PowerUpProbability::PowerUpSetting& added : extra.probabitySetting()) {
        PowerUpProbability::PowerUpSetting* const setting = own.Find(added.powerUpType);
        // Own weight 1 and extra weight 2 make 3. Extras raise odds but never bring in a kind the
        // spot lacks or has switched off.
        if (setting && setting->active && added.active) setting->probability += added.probability;
    }
}

void PowerUpSpawnPoint::InstancePowerUp(const PowerUpType type) {
    const GameRules* const rules = GameRules::current();
    const PrefabManager* const registry = rules ? rules->prefabList() : nullptr;
    const PowerUp* const powerUp = registry ? registry->GetPowerUp(type) : nullptr;
    // The draw's fallback kind passes through here too, so a spot without active settings can
    // still receive a power-up.
    if (!powerUp) return;
    gameObject().world().Instantiate(powerUp->gameObject(), transform().position(), transform().rotation(), &transform());
}
