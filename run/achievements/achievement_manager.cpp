/*
 * Keeps one manager per scene and links its achievements to the games service. Awake claims the
 * scene's slot, Start hands the manager to each achievement, and their later calls come back here
 * to be forwarded unchanged to the plug-in. Start relies on Awake having settled which manager
 * holds the slot.
 */
#include "run/achievements/achievement_manager.h"

#include <utility>

#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "run/achievements/achievement.h"
#include "run/achievements/achievement_log.h"
#include "run/achievements/achievement_texts.h"

namespace Tovo::Achievement {

void AchievementManager::Describe(engine::TypeBuilder<AchievementManager>& type) {
    type.Field("m_achievements", &AchievementManager::m_achievements);
}

AchievementManager* AchievementManager::instance() { return engine::SceneService<AchievementManager>::Current(); }

void AchievementManager::Awake() {
    // A failed claim destroys the whole game object, with its other components, not just this one.
    if (!engine::SceneService<AchievementManager>::Claim(*this)) gameObject().world().Destroy(&gameObject());
}

void AchievementManager::Start() {
    // A second manager (a later scene's copy) goes at the end of its first frame and starts nothing.
    if (instance() != this) return;
    AchievementLog(AchievementTexts::kStart);
    for (auto achievement = m_achievements.rbegin(); achievement != m_achievements.rend(); ++achievement) {
        // References that no longer resolve are skipped, so an empty entry in the list does not
        // stop the rest.
        if (Achievement* const live = achievement->Get()) live->Init(this);
    }
}

void AchievementManager::OnDestroy() { engine::SceneService<AchievementManager>::Unregister(*this); }

AchievementPlugin& AchievementManager::achievementPlugin() {
    // Usually made during Start, when the first achievement asks whether the player is
    // authenticated. The manager owns the plug-in, which keeps only a plain pointer back.
    if (!m_achievementPlugin) m_achievementPlugin = AchievementPlugin::NativePluginInstance(this);
    return *m_achievementPlugin;
}

void AchievementManager::ReportProgress(const std::string_view achievementId, const float progress,
                                        BoolCallback callback) {
    achievementPlugin().ReportProgress(achievementId, progress, std::move(callback));
}

void AchievementManager::IncrementAchievement(const std::string_view achievementId, const int steps,
                                              BoolCallback callback) {
    achievementPlugin().IncrementAchievement(achievementId, steps, std::move(callback));
}

void AchievementManager::GetAchievement(const std::string_view achievementId, RecordCallback callback) {
    achievementPlugin().GetAchievement(achievementId, std::move(callback));
}

}  // namespace Tovo::Achievement
