#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "platform/analytics/analytics_parameter.h"
#include "run/rules/revive_type.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/multiplayer_consumable_type.h"

class AnalyticsEventSender;
class GameRules;
class Level;
namespace UI {
class GUIBase;
}  // namespace UI
namespace KxLib::Store {
class Currency;
class Product;
}  // namespace KxLib::Store
namespace ZK::Store {
class TovoConsumableProduct;
}  // namespace ZK::Store
namespace Tovo::Achievement {
class Achievement;
}  // namespace Tovo::Achievement

// Turns the game's events into analytics reports through the sender, which does all the
// gating: run starts and results of the endless and mission modes and of races (local and
// online, the race read through the world's race query), revives, mission unlocks, screen
// changes, purchases, gifts, spent consumables, notifications, daily gifts and race
// disconnections; the back key becomes a back-button report. It must start after the sender
// exists. Main thread only.
class AnalyticsListener : public engine::Component {
    ENGINE_COMPONENT(AnalyticsListener)

public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::string& lastNotificationID() const { return LastNotificationID; }

private:
    using Parameters = std::vector<platform::AnalyticsParameter>;

    void Subscribe(bool subscribe);

    // Runs of the single-player modes (analytics_listener_runs.cpp).
    void OnGameStart();
    void OnGameOver();
    void OnGameAborted();
    void OnRevive(const ReviveType& reviveType);
    void OnMissionCompleted(Level* const& level);
    void OnMissionUnlocked(Level* const& level);
    // The start and end rows of a local or online race; false when no race's rules are current.
    bool ReportRaceStart();
    bool ReportRaceEnd();
    // A category event of the category "Multiplayer".
    void SaveRaceEvent(std::string_view action, std::string_view label, std::int64_t value);
    engine::Routine WaitEndOfTutorial();
    // Sends `name` with the parameters and the rules' play time appended, 0.1 s later (game or
    // real time).
    void SendWithTimePlayed(std::string_view name, Parameters parameters, GameRules& rules, bool realTime = false);

    void OnFocusUI(UI::GUIBase* const& screen);
    void OnIapTryBuyProduct(KxLib::Store::Product* const& product);
    void OnProductPurchased(KxLib::Store::Product* const& product);
    void OnProductGifted(KxLib::Store::Product* const& product, const float& quantity);
    void OnCurrencyGifted(KxLib::Store::Currency* const& currency, const float& quantity);
    void OnConsumableUsed(ZK::Store::TovoConsumableProduct* const& consumable);
    void OnMultiplayerConsumableUsed(const MultiplayerConsumableType& type);
    void OnAccessByNotification(const std::string& notificationId);
    void OnDailyGiftClaimed(const int& day);
    void OnPlayerDisconnected(const std::string& error);
    void OnAchievementUnlock(Tovo::Achievement::Achievement* const& achievement);
    void OnRewardedAd(const std::string& status, UI::GUIBase* const& screen);

    engine::Ref<AnalyticsEventSender> m_sender;
    std::string LastNotificationID;
    bool m_multiplayerInCourse = false;
    engine::Coroutine m_waitSendEndlessRoutine;
};
