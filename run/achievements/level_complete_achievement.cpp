/*
 * Turns mission progress into either one full unlock or a single step towards it. Both the
 * progress and the completion event lead to OnMissionProgress, so flags keep one run from
 * reporting twice. The incremental path chains three service calls, each started only from the
 * answer to the one before.
 */
#include "run/achievements/level_complete_achievement.h"

#include "engine/core/object.h"
#include "run/achievements/achievement_log.h"
#include "run/achievements/achievement_texts.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"

namespace Tovo::Achievement {

void LevelCompleteAchievement::Describe(engine::TypeBuilder<LevelCompleteAchievement>& type) {
    type.Base<Achievement>().Field("m_level", &LevelCompleteAchievement::m_level);
}

void LevelCompleteAchievement::Listen(const bool add) {
    m_gameStart.Set(add);
    m_progressUpdated.Set(add);
    m_completed.Set(add);
}

void LevelCompleteAchievement::OnGameStart() {
    if (ZK::MissionGameRules::current()) m_isSendIncrement = false;
}

void LevelCompleteAchievement::OnMissionProgress(Level* const level) {
    AchievementLog(AchievementTexts::kMissionProgressUpdated);
    if (!level || !signedIn() || level->progress() < 1.0F) return;
    const int number = level->levelNumber();
    if (number > m_level) return;
    if (isIncremental()) {
        IncrementOnce(number);
        return;
    }
    if (number != m_level || reporting) return;
    reporting = true;
    ReportProgress(kFullProgress, [](bool) { AchievementLog(AchievementTexts::kUnlocked); });
    RemoveListeners();
    BroadcastUnlock();
}

void LevelCompleteAchievement::IncrementOnce(const int levelNumber) {
    if (m_isSendIncrement) return;
    // Set before the query, so a second event arriving while the answer is pending cannot add
    // another step.
    m_isSendIncrement = true;
    // Multiplied before the division, so a whole percentage (20 for level 3 of 10) is exact.
    const double expected = levelNumber == 1 ? 0.0 : (levelNumber - 1) * 100.0 / m_level;
    // The answers may come after this component is destroyed, so each lambda tests the reference
    // before using it.
    const engine::Ref<LevelCompleteAchievement> self(this);
    GetPercentCompleted([self, expected](const double percent) {
        // The match must be exact: level 4 with m_level 8 expects 3 * 100.0 / 8 = 37.5, so a
        // record at 25 or 50 adds no step.
        if (percent != expected || !self) return;
        self->IncrementAchievement(1, [self](const bool incremented) {
            if (!incremented || !self) return;
            self->GetCompleted([self](const bool completed) {
                if (!completed || !self) return;
                self->RemoveListeners();
                self->BroadcastUnlock();
            });
        });
    });
}

}  // namespace Tovo::Achievement
