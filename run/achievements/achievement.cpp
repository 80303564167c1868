/*
 * Carries an achievement from waiting to watching to reporting. Init tries LoggedEvent at once and
 * otherwise waits for the logged event; either way AchievementInitialized then adds the listeners
 * through the virtual Listen, which each kind overrides. Reports and increments pass through
 * UnlessCompleted, which first asks the manager for the record, so the result may come after the
 * calling method has returned.
 */
#include "run/achievements/achievement.h"

#include <string>
#include <utility>

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/achievements/achievement_log.h"
#include "run/achievements/achievement_manager.h"
#include "run/achievements/achievement_texts.h"

namespace Tovo::Achievement {

void Achievement::PlatformId::DescribeRecord(engine::RecordBuilder<PlatformId>& record) {
    record.Field("editorId", &PlatformId::editorId).Field("androidId", &PlatformId::androidId).Field("iosId", &PlatformId::iosId);
}

void Achievement::Describe(engine::TypeBuilder<Achievement>& type) {
    type.Field("m_achievementId", &Achievement::m_achievementId)
        .Field("_platformId", &Achievement::_platformId)
        .Field("m_isIncremental", &Achievement::m_isIncremental);
}

void Achievement::OnDestroy() {
    // Both subscriptions are bound to this object, so they must be gone before it is.
    WaitForSignIn(false);
    RemoveListeners();
}

void Achievement::Init(AchievementManager* const manager) {
    AchievementLog(AchievementTexts::kInit);
    _achievementManager = manager;
    // The manager must be stored first, because LoggedEvent reads it. A player who is already
    // signed in is initialised within this call, and the check below then skips the wait.
    LoggedEvent();
    // The first start signs in after the manager's scene started: the sign-in initialises then.
    if (!_isInitialized) WaitForSignIn(true);
}

void Achievement::LoggedEvent() {
    AchievementManager* const manager = achievementManager();
    // Without a manager or a signed-in player this returns with the wait still in place, so a
    // later logged event can try again.
    if (_isInitialized || !manager || !manager->authenticated()) return;
    WaitForSignIn(false);
    AchievementInitialized(std::nullopt);
}

void Achievement::WaitForSignIn(const bool wait) {
    Messenger::SetListening(wait, TovoEvent::SocialEvents::logged, Callback<>::Bind<&Achievement::LoggedEvent>(this));
}

void Achievement::AchievementInitialized(const std::optional<platform::AchievementRecord>& /*record*/) {
    _isInitialized = true;
    AddListeners();
}

void Achievement::AddListeners() {
    // The flag pairs one Listen(true) with one Listen(false), so repeated calls in either
    // direction do nothing.
    if (m_isAddedListeners) return;
    m_isAddedListeners = true;
    LogKind(AchievementTexts::kAddListeners);
    Listen(true);
}

void Achievement::RemoveListeners() {
    if (!m_isAddedListeners) return;
    m_isAddedListeners = false;
    LogKind(AchievementTexts::kRemoveListeners);
    Listen(false);
}

bool Achievement::signedIn() const {
    AchievementManager* const manager = achievementManager();
    return manager && manager->authenticated();
}

void Achievement::BroadcastUnlock() {
    LogKind(AchievementTexts::kUnlock);
    Messenger::Broadcast<Achievement*>(TovoEvent::SocialEvents::achievementUnlock, this);
}

void Achievement::LogKind(const std::string_view message) const {
    const std::string_view type = TypeName();
    // Keeps the part after the last dot: "Tovo.Achievement.Achievement" gives "Achievement". A
    // name without a dot is used whole.
    const std::size_t dot = type.rfind('.');
    AchievementLog(std::string(dot == std::string_view::npos ? type : type.substr(dot + 1)).append(message));
}

void Achievement::GetCompleted(BoolCallback callback) {
    AchievementManager* const manager = achievementManager();
    if (!manager) {
        if (callback) callback(false);
        return;
    }
    manager->GetAchievement(platformId(), [callback = std::move(callback)](const auto& record) {
        // A missing record counts as not completed, so a first report still goes through.
        if (callback) callback(record && record->completed);
    });
}

void Achievement::GetPercentCompleted(std::function<void(double)> callback) {
    AchievementManager* const manager = achievementManager();
    if (!manager) {
        if (callback) callback(0.0);
        return;
    }
    manager->GetAchievement(platformId(), [callback = std::move(callback)](const auto& record) {
        if (callback) callback(record ? record->percentCompleted : 0.0);
    });
}

void Achievement::UnlessCompleted(BoolCallback callback, Report report) {
    // Holds the manager by Ref, since it may be destroyed before the answer comes; then neither
    // the report nor the callback runs. The lambda is mutable so that the callback can be moved on
    // to the report.
    GetCompleted([manager = _achievementManager, callback = std::move(callback),
                  report = std::move(report)](const bool completed) mutable {
        if (completed) {
            if (callback) callback(true);
            return;
        }
        if (AchievementManager* const live = manager.Get()) report(*live, std::move(callback));
    });
}

void Achievement::ReportProgress(const float progress, BoolCallback callback) {
    // The id is copied into the lambda, so the report does not depend on this component still
    // existing when the answer comes.
    UnlessCompleted(std::move(callback), [id = platformId(), progress](AchievementManager& manager, BoolCallback done) {
        manager.ReportProgress(id, progress, std::move(done));
    });
}

void Achievement::IncrementAchievement(const int steps, BoolCallback callback) {
    UnlessCompleted(std::move(callback), [id = platformId(), steps](AchievementManager& manager, BoolCallback done) {
        manager.IncrementAchievement(id, steps, std::move(done));
    });
}

}  // namespace Tovo::Achievement
