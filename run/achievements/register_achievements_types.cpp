/*
 * Registers the achievement manager, the achievement base and the concrete kinds as engine
 * components. The base is registered ahead of kinds such as LevelCompleteAchievement, whose
 * Describe refers to it through Base. A new kind needs its own include and line here.
 */
#include "run/achievements/register_achievements_types.h"

#include "engine/core/type_registry.h"
#include "run/achievements/achievement.h"
#include "run/achievements/achievement_manager.h"
#include "run/achievements/buy_any_product_no_iap_achievement.h"
#include "run/achievements/level_complete_achievement.h"
#include "run/achievements/set_complete_achievement.h"
#include "run/achievements/sets_obtained_achievement.h"

void RegisterRunAchievementsTypes() {
    engine::RegisterComponent<Tovo::Achievement::AchievementManager>();
    engine::RegisterComponent<Tovo::Achievement::Achievement>();
    engine::RegisterComponent<Tovo::Achievement::LevelCompleteAchievement>();
    engine::RegisterComponent<Tovo::Achievement::SetCompleteAchievement>();
    engine::RegisterComponent<Tovo::Achievement::SetsObtainedAchievement>();
    engine::RegisterComponent<Tovo::Achievement::BuyAnyProductNoIAPAchievement>();
}
