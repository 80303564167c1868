/*
 * Reaches the live services for the run's screens. Each function asks for its service's instance
 * at the moment of the call and tests it, so no pointer is held between calls and callers need no
 * checks of their own. Queries answer with a fixed fallback when the service is absent. Of the two
 * calls that carry follow-up work, AfterRunAd still runs it without a service, while OpenLoading
 * drops the whole request.
 */
#include "screens/common/screen_calls.h"

#include <utility>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/extras.h"
#include "gui/screens/gui_manager.h"
#include "run/game_manager/game_manager.h"
#include "screens/loading/loading_texts.h"
#include "services/ads/kx_ads.h"
#include "services/analytics/analytics_event_sender.h"

namespace ScreenCalls {

void PlayButtonSound() {
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayButtonGeneric();
}

void LogAnalytics(const std::string_view name) {
    if (AnalyticsEventSender* const sender = AnalyticsEventSender::Instance()) sender->LogEvent(name);
}

bool RewardedAdAvailable() {
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    return ads && ads->IsRewardedAdAvailableToShow();
}

void EnterIngame() {
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnEnterIngame();
}

void ExitIngame() {
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnExitIngame();
}

// The caller's next step hangs on `closed`, so the branch without ads has to run it here, while
// the other two hand it over to the ad hook. It must hold a function, because calling an empty
// std::function throws.
void AfterRunAd(const bool win, const std::function<void()>& closed) {
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) {
        closed();
    } else if (win) {
        ads->OnWin(closed);
    } else {
        ads->OnLose(closed);
    }
}

CharacterType SelectedCharacter() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    return inventory ? inventory->selectedCharacter() : CharacterType::Ruv;
}

std::string GameSceneName(const GameMode mode) {
    const GameManager* const game = GameManager::Instance();
    return game ? game->GetGameSceneName(mode) : std::string();
}

void OpenLoading(const int gui, const std::string& sceneName, const bool replaceBeforeChangeScene,
                 std::vector<int> destroyed) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    UI::ExtraPairs pairs{std::string(LoadingTexts::kGuiKey), gui, std::string(LoadingTexts::kSceneNameKey), sceneName};
    // The extras are a flat list in which a key is followed by its value, so these two entries
    // must be added together and in this order.
    if (replaceBeforeChangeScene) {
        pairs.emplace_back(std::string(LoadingTexts::kReplaceBeforeKey));
        pairs.emplace_back(true);
    }
    // The lambda owns the id list and looks the manager up again, because it runs later, when the
    // pointer fetched above may no longer hold.
    manager->ShowGUIIndependent(UI::ConstGUI::loadingIngame, [destroyed = std::move(destroyed)] {
        UI::GUIManager* const live = UI::GUIManager::instance();
        if (!live) return;
        for (const int id : destroyed) live->DestroyGUI(id);
    }, UI::MakeExtras(pairs));
}

}  // namespace ScreenCalls
