/*
 * Connects the achievement calls to the platform's games service, fetching the current service
 * anew on each call instead of storing it. Reports and increments are passed straight on, while a
 * single record is found by loading the whole list and searching it.
 */
#include "run/achievements/android_achievement_plugin.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/games/games_service.h"

namespace Tovo::Achievement {

std::unique_ptr<AchievementPlugin> AchievementPlugin::NativePluginInstance(AchievementManager* const manager) {
    auto plugin = std::make_unique<AndroidAchievementPlugin>();
    // The base starts with a null manager, so the link is set before the plug-in is handed out.
    plugin->SetAchievementManager(manager);
    return plugin;
}

bool AndroidAchievementPlugin::authenticated() const { return platform::GamesService::Current().signedIn(); }

void AndroidAchievementPlugin::ReportProgress(const std::string_view achievementId, const float progress,
                                              BoolCallback callback) {
    platform::GamesService::Current().ReportProgress(achievementId, static_cast<double>(progress), std::move(callback));
}

void AndroidAchievementPlugin::IncrementAchievement(const std::string_view achievementId, const int steps,
                                                    BoolCallback callback) {
    platform::GamesService::Current().IncrementAchievement(achievementId, steps, std::move(callback));
}

void AndroidAchievementPlugin::GetAchievement(const std::string_view achievementId, RecordCallback callback) {
    platform::GamesService::Current().LoadAchievements(
        [id = std::string(achievementId), callback = std::move(callback)](
            const std::vector<platform::AchievementRecord>& records) {
            if (!callback) return;
            for (const platform::AchievementRecord& record : records) {
                // Returning here keeps the callback to one call per loaded list; the empty answer
                // below is reached only when no id matches.
                if (record.id == id) return callback(record);
            }
            callback(std::nullopt);
        });
}

}  // namespace Tovo::Achievement
