/*
 * Gives store buttons one place to reach the sound, inventory, popup, analytics and offer
 * services. The functions keep no state of their own: each looks up its service on every call and
 * does nothing, or returns an empty or negative answer, when that service is absent. Popups follow
 * a fixed order, first ShowPopup with the page index, then PutExtra on whatever GUI is current.
 */
#include "store_screens/store_button_actions.h"

#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "platform/native/internet_reachability.h"
#include "platform/prefs/file_platform_prefs.h"
#include "services/analytics/analytics_event_sender.h"
#include "store_screens/store_screens_texts.h"

namespace StoreButtonActions {

void PlayClickSound() {
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayButtonGeneric();
}

void PayRewardedVideo(const CurrencyType currency, const float amount) {
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return;
    inventory->AddCurrencyStock(currency, amount);
    inventory->Save();
}

bool CheckInternet() {
    if (platform::InternetReachability::Current().reachable()) return true;
    UI::GUIManager* const manager = UI::GUIManager::instance();
    // Offline without a GUI manager, the caller still gets false, only without a notice.
    if (!manager) return false;
    manager->ShowPopup(UI::ConstGUI::popupGeneric,
                       UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), UI::ConstGUI::PopupGeneric::acceptNoTitle});
    // Must come after ShowPopup: the description goes to currentGUI(), which before that call
    // would not yet be the popup just asked for.
    UI::GUISubGUIBase::PutExtra(manager->currentGUI(), UI::ExtraPairs{std::string(ScreensTexts::kDescriptionIdKey),
                                                                      std::string(StoreScreensTexts::kNoInternetId)});
    return false;
}

void ShowPurchaseResult(const bool success) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    const int page = success ? UI::ConstGUI::TransactionInfo::purchaseSuccess : UI::ConstGUI::TransactionInfo::purchaseFailed;
    manager->ShowPopup(UI::ConstGUI::transactionInfo, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
}

void ShowPage(const int screen, const int page, const UI::ExtraPairs& pageExtras) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    manager->ShowPopup(screen, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
    // The page index travels with ShowPopup, while these extras are put on the current GUI
    // afterwards. An empty set skips that second step.
    if (!pageExtras.empty()) UI::GUISubGUIBase::PutExtra(manager->currentGUI(), pageExtras);
}

// The first call for a flag reads 0, stores 1 and returns true; the next reads 1 and returns
// false. Asking therefore uses up the first time, so a caller should ask only when it is ready to
// act on the answer.
bool FirstTimeOnPlatform(const std::string_view flag) {
    platform::FilePlatformPrefs& prefs = platform::FilePlatformPrefs::Default();
    if (prefs.GetInt(flag, 0) != 0) return false;
    prefs.SetInt(flag, 1);
    prefs.Save();
    return true;
}

void LogEvent(const std::string_view name) {
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) analytics->LogEvent(name);
}

void LogEvent(const std::string_view name, const std::string_view parameterName, const int parameterValue) {
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) {
        analytics->LogEvent(name, parameterName, parameterValue);
    }
}

void PlayAnimation(engine::GameObject& object, const std::string_view clip) {
    if (engine::Animation* const animation = object.GetComponent<engine::Animation>()) animation->Play(clip);
}

engine::Coroutine StartOfferCountdown(const std::string_view offerId, std::function<void(std::int64_t)> update) {
    OfferManager* const offers = OfferManager::Instance();
    // The empty handle tells the caller that no count-down was started, and `update` is then not
    // called.
    if (!offers) return {};
    return offers->UpdateTimer(offerId, std::move(update));
}

void StopOfferCountdown(const engine::Coroutine& countdown) {
    // The manager is looked up only for a running count-down. The stop goes to the manager because
    // StartOfferCountdown started the routine there, not on the calling button.
    if (OfferManager* const offers = countdown.IsRunning() ? OfferManager::Instance() : nullptr) {
        offers->StopCoroutine(countdown);
    }
}

// `found` is taken by value because the coroutine keeps its own copy across the waits; a reference
// to a caller's temporary would dangle. The loop has no time limit: it goes on each frame until a
// subscription appears or the routine is stopped from outside.
engine::Routine WhenSubscribed(const std::function<void(ZK::Store::TovoSubscriptionProduct&)> found) {
    while (true) {
        const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
        if (ZK::Store::TovoSubscriptionProduct* const current =
                inventory ? inventory->GetCurrenctVIPRunnerSubscripted() : nullptr) {
            // Called at most once, since the routine ends right after it.
            found(*current);
            co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, const bool active) {
    // Get() is checked on each call, so a reference that is unset or whose object is gone is
    // passed over.
    if (engine::GameObject* const live = object.Get()) live->SetActive(active);
}

void RotateGlow(const engine::Ref<engine::GameObject>& glow) {
    if (engine::GameObject* const live = glow.Get()) {
        // The step is per call and not scaled by time: at 0.5 degrees, 720 calls make a full turn,
        // which is 12 s at 60 calls a second.
        live->transform().Rotate({0.0F, 0.0F, StoreScreensTexts::kGlowDegreesPerFrame});
    }
}

}  // namespace StoreButtonActions
