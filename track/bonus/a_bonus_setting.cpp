/*
 * Registers the setting's fields by name and starts its section by passing the setting itself to
 * the current single-player rules.
 */
#include "track/bonus/a_bonus_setting.h"

#include "engine/core/animation_curve_codec.h"
#include "engine/core/log.h"
#include "run/rules/offline_game_rules.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

void ABonusSetting::Describe(engine::TypeBuilder<ABonusSetting>& type) {
    // The names are separate strings, so renaming a member does not rename its field.
    type.Field("m_Spawner", &ABonusSetting::m_Spawner)
        .Field("m_BonusRules", &ABonusSetting::m_BonusRules)
        .Field("m_speedCurve", &ABonusSetting::m_speedCurve);
}

void ABonusSetting::SetSpawner(Spawner* spawner) { m_Spawner = spawner; }

void ABonusSetting::SetBonusRules(ABonusRules* rules) { m_BonusRules = rules; }

void ABonusSetting::Initialize() {
    // Looked up on each call, so no pointer to old rules is kept.
    ZK::OfflineGameRules* rules = ZK::OfflineGameRules::current();
    if (!rules) {
        engine::Log::Warning("ABonusSetting.Initialize without single-player rules");
        return;
    }
    rules->ActiveBonus(this);
}
