/*
 * Checks the watched outfit set whenever a product's stock changes, and reports once every part is
 * there.
 */
#include "run/achievements/set_complete_achievement.h"

#include "character/sets/set_manager.h"
#include "run/achievements/set_part_of.h"

namespace Tovo::Achievement {

void SetCompleteAchievement::Describe(engine::TypeBuilder<SetCompleteAchievement>& type) {
    type.Base<Achievement>().Field("m_setChecked", &SetCompleteAchievement::m_setChecked);
}

void SetCompleteAchievement::OnProductStockChanged(KxLib::Store::Product* const product) {
    if (!signedIn()) return;
    const CharacterCustomizationSet set = SetPartOf(product);
    // None is ruled out first: m_setChecked also defaults to None, so the comparison alone would
    // let unrelated products through.
    if (set == CharacterCustomizationSet::None || set != m_setChecked) return;
    const ZK::SetManager* const sets = ZK::SetManager::Instance();
    if (!sets || !sets->IsSetComplete(set)) return;
    ReportProgress(kFullProgress, {});
    BroadcastUnlock();
}

}  // namespace Tovo::Achievement
