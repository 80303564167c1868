/*
 * Unlocks an achievement once all its listed outfit sets are complete. A stock change of a part
 * from one of those sets triggers a recheck of the whole list through the set manager; full
 * progress, removal of the listeners and the unlock broadcast then follow in that order.
 */
#include "run/achievements/sets_obtained_achievement.h"

#include <algorithm>

#include "character/sets/set_manager.h"
#include "run/achievements/set_part_of.h"

namespace Tovo::Achievement {

void SetsObtainedAchievement::Describe(engine::TypeBuilder<SetsObtainedAchievement>& type) {
    type.Base<Achievement>().Field("m_sets", &SetsObtainedAchievement::m_sets);
}

void SetsObtainedAchievement::OnProductStockChanged(KxLib::Store::Product* const product) {
    if (!signedIn()) return;
    const CharacterCustomizationSet set = SetPartOf(product);
    // An empty m_sets finds nothing here and so never reaches all_of, which is true for an empty
    // range.
    if (set == CharacterCustomizationSet::None || std::ranges::find(m_sets, set) == m_sets.end()) return;
    const ZK::SetManager* const sets = ZK::SetManager::Instance();
    // From the last set to the first, stopping at the first incomplete one.
    if (!sets || !std::all_of(m_sets.rbegin(), m_sets.rend(),
                              [sets](const CharacterCustomizationSet each) { return sets->IsSetComplete(each); })) {
        return;
    }
    ReportProgress(kFullProgress, {});
    RemoveListeners();
    BroadcastUnlock();
}

}  // namespace Tovo::Achievement
