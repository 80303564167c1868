#pragma once

#include "run/achievements/achievement_plugin.h"

namespace Tovo::Achievement {

// The plug-in over the platform's games service.
class AndroidAchievementPlugin : public AchievementPlugin {
public:
    bool authenticated() const override;
    void ReportProgress(std::string_view achievementId, float progress, BoolCallback callback) override;
    void IncrementAchievement(std::string_view achievementId, int steps, BoolCallback callback) override;
    // Loads every achievement of the player and answers with the first of that id, or none.
    void GetAchievement(std::string_view achievementId, RecordCallback callback) override;
};

}  // namespace Tovo::Achievement
