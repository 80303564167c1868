#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/games/saved_game.h"

namespace Tovo::Achievement {

// The achievement calls of the games service as the achievements use them. A callback may be
// empty.
class IAchievementManager {
public:
    using BoolCallback = std::function<void(bool)>;
    using RecordCallback = std::function<void(const std::optional<platform::AchievementRecord>&)>;

    virtual ~IAchievementManager() = default;

    virtual void ReportProgress(std::string_view achievementId, float progress, BoolCallback callback) = 0;
    virtual void IncrementAchievement(std::string_view achievementId, int steps, BoolCallback callback) = 0;
    virtual void GetAchievement(std::string_view achievementId, RecordCallback callback) = 0;
};

}  // namespace Tovo::Achievement
