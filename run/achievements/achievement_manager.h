#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/achievements/achievement_plugin.h"

namespace Tovo::Achievement {

class Achievement;

// The scene's one achievement manager (the first created wins; later ones destroy their own
// object): when it starts it initialises its achievements, from the last to the first, and it
// answers their service calls through the platform plug-in, made on first use.
class AchievementManager : public engine::Component, public IAchievementManager {
    ENGINE_COMPONENT_NAMED(AchievementManager, "Tovo.Achievement.AchievementManager")
public:
    static void Describe(engine::TypeBuilder<AchievementManager>& type);

    // The manager of the current world; null when there is none.
    static AchievementManager* instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<Achievement>>& achievements() const { return m_achievements; }
    AchievementPlugin& achievementPlugin();
    bool authenticated() { return achievementPlugin().authenticated(); }

    void ReportProgress(std::string_view achievementId, float progress, BoolCallback callback) override;
    void IncrementAchievement(std::string_view achievementId, int steps, BoolCallback callback) override;
    void GetAchievement(std::string_view achievementId, RecordCallback callback) override;

private:
    std::vector<engine::Ref<Achievement>> m_achievements;
    std::unique_ptr<AchievementPlugin> m_achievementPlugin;
};

}  // namespace Tovo::Achievement
