#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/record_codec.h"
#include "engine/core/type_registry.h"
#include "platform/games/saved_game.h"

namespace Tovo::Achievement {

class AchievementManager;

// Base of every achievement component: idle until its manager initialises it while the player
// is signed in, then it watches the game events of its kind and reports to the service when its
// condition is met, broadcasting SocialEvents.achievementUnlock with itself.
class Achievement : public engine::Component {
    ENGINE_COMPONENT_NAMED(Achievement, "Tovo.Achievement.Achievement")
public:
    using BoolCallback = std::function<void(bool)>;

    // The service ids per platform; every service call uses the Android one.
    struct PlatformId {
        std::string editorId;
        std::string androidId;
        std::string iosId;

        const std::string& id() const { return androidId; }
        static void DescribeRecord(engine::RecordBuilder<PlatformId>& record);
    };

    static void Describe(engine::TypeBuilder<Achievement>& type);

    const std::string& achievementID() const { return m_achievementId; }
    const std::string& platformId() const { return _platformId.id(); }
    bool isIncremental() const { return m_isIncremental; }
    bool isInitialized() const { return _isInitialized; }
    AchievementManager* achievementManager() const { return _achievementManager.Get(); }

    virtual int totalSteps() const { return 0; }
    // Stops watching.
    void OnDestroy() override;
    // Remembers the manager and initialises when the player is signed in, else at the next sign-in.
    virtual void Init(AchievementManager* manager);
    // Marks the achievement initialised and starts watching.
    virtual void AchievementInitialized(const std::optional<platform::AchievementRecord>& record);
    void LoggedEvent();

    // Skipped (callback(true)) when the service lists the achievement as completed.
    void ReportProgress(float progress, BoolCallback callback);
    void IncrementAchievement(int steps, BoolCallback callback);
    // True only when the service has a record of it and that record is completed.
    void GetCompleted(BoolCallback callback);
    // The record's percentage, 0 without a record.
    void GetPercentCompleted(std::function<void(double)> callback);

protected:
    static constexpr float kFullProgress = 100.0F;

    // Subscriptions of the kind, made and removed once each way.
    void AddListeners();
    void RemoveListeners();
    virtual void Listen(bool /*add*/) {}
    bool signedIn() const;
    // "<kind> Unlock Achievement" and the unlock broadcast.
    void BroadcastUnlock();
    // A debug line led by the kind's name.
    void LogKind(std::string_view message) const;

    bool m_isAddedListeners = false;

private:
    using Report = std::function<void(AchievementManager&, BoolCallback)>;
    // Runs `report` unless the service lists the achievement as completed (then callback(true)).
    void UnlessCompleted(BoolCallback callback, Report report);
    void WaitForSignIn(bool wait);

    std::string m_achievementId;
    PlatformId _platformId;
    bool m_isIncremental = false;
    engine::Ref<AchievementManager> _achievementManager;
    bool _isInitialized = false;
};

}  // namespace Tovo::Achievement
