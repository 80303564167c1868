#pragma once

#include <memory>

#include "run/achievements/i_achievement_manager.h"

namespace Tovo::Achievement {

class AchievementManager;

// The manager's link to the games service. The base knows no service: it is never
// authenticated and its calls do nothing (their callbacks are never called).
class AchievementPlugin : public IAchievementManager {
public:
    void ReportProgress(std::string_view /*achievementId*/, float /*progress*/, BoolCallback /*callback*/) override {}
    void IncrementAchievement(std::string_view /*achievementId*/, int /*steps*/, BoolCallback /*callback*/) override {}
    void GetAchievement(std::string_view /*achievementId*/, RecordCallback /*callback*/) override {}
    virtual AchievementManager* achievementManager() const { return _achievementManager; }
    virtual void SetAchievementManager(AchievementManager* manager) { _achievementManager = manager; }
    virtual bool authenticated() const { return false; }

    // The plug-in of the device's service, linked to `manager`.
    static std::unique_ptr<AchievementPlugin> NativePluginInstance(AchievementManager* manager);

private:
    AchievementManager* _achievementManager = nullptr;
};

class EditorAchievementPlugin : public AchievementPlugin {};
class IOsAchievementPlugin : public AchievementPlugin {};

}  // namespace Tovo::Achievement
