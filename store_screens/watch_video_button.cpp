/*
 * Offers a rewarded video, shows it on a click and pays for it when it was watched. The methods
 * meet in m_RewardedAdAvailable: a coroutine tests until it turns true, the click is ignored while
 * it is false, and the video's answer tests it afresh and starts the coroutine again. Each outcome
 * also opens its own popup.
 */
#include "store_screens/watch_video_button.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "services/ads/kx_ads.h"
#include "services/remote_config/kx_remote_config.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

namespace T = StoreScreensTexts;

void LogAnswer(const std::string_view prefix, const bool answer) {
    engine::Log::Info(std::string(prefix) + std::string(answer ? T::kTrue : T::kFalse));
}

void ShowPopup(const int id, const int page) {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        manager->ShowPopup(id, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
    }
}

}  // namespace

void WatchVideoButton::Describe(engine::TypeBuilder<WatchVideoButton>& type) {
    type.Field("coins", &WatchVideoButton::coins)
        .Field("m_RewardAdButton", &WatchVideoButton::m_RewardAdButton)
        .Field("m_GrayMaterial", &WatchVideoButton::m_GrayMaterial)
        .Field("glow", &WatchVideoButton::glow)
        .Method("RewardButtonOnClick", &WatchVideoButton::RewardButtonOnClick);
}

void WatchVideoButton::Start() {
    engine::Log::Info(T::kVideoStart);
    // The flag must be set before the check starts, because the coroutine's loop condition reads
    // it: if a video is ready at once, the loop body never runs and the material stays as it is.
    m_RewardedAdAvailable = IsRewardedStoreAvailable();
    StartAvailabilityCheck();
    const engine::GameObject* const label = coins.Get();
    if (auto* const text = label ? label->GetComponentInChildren<engine::ui::MeshText>() : nullptr) {
        text->text = std::to_string(Configuration::numberCoins());
    }
}

void WatchVideoButton::Update() { StoreButtonActions::RotateGlow(glow); }

bool WatchVideoButton::IsRewardedStoreAvailable() const {
    engine::Log::Info(T::kVideoAvailable);
    // Only the exact value 1 switches the offer on.
    const bool remote = KxRemoteConfig::GetIntProperty(T::kRemoteRewardedStoreAvailable) == 1;
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    const bool ready = ads && ads->IsRewardedAdAvailableToShow();
    const GUIIAPStore* const store = gameObject().GetComponentInParent<GUIIAPStore>();
    const bool noStore = store == nullptr;
    // Without a store around the button both this and noStore are true. With a store whose extra
    // hides the video both are false, so the button is unavailable even when the other two answers
    // are true.
    const bool notHidden = !(store && store->GetBoolExtra(std::string(T::kHideRewardedKey), false));
    LogAnswer(T::kVideoA, remote);
    LogAnswer(T::kVideoB, ready);
    LogAnswer(T::kVideoC1, noStore);
    LogAnswer(T::kVideoC2, notHidden);
    const bool available = remote && ready && (noStore || notHidden);
    LogAnswer(T::kVideoReturn, available);
    return available;
}

void WatchVideoButton::RewardButtonOnClick() {
    engine::Log::Info(T::kVideoClick);
    // Uses the last stored answer rather than a new test; the polling ends once it is true.
    if (!m_RewardedAdAvailable) return;
    StoreButtonActions::PlayClickSound();
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) return;
    // The video may outlast the button, so the answer goes through a Ref that is checked first,
    // and is dropped if the button is gone.
    const engine::Ref<WatchVideoButton> self(this);
    ads->ShowRewardedAd([self](const bool result) {
        if (WatchVideoButton* const button = self.Get()) button->CallBackReward(result);
    });
}

void WatchVideoButton::CallBackReward(const bool result) {
    if (result) {
        StoreButtonActions::PayRewardedVideo(CurrencyType::virtualCoin, static_cast<float>(Configuration::numberCoins()));
        Messenger::Broadcast<std::string, UI::GUIBase*>(TovoEvent::AdsEvents::RewardedAd, std::string(T::kRewardReceived),
                                                        gameObject().GetComponentInParent<UI::GUIBase>());
        ShowPopup(UI::ConstGUI::transactionInfo, UI::ConstGUI::TransactionInfo::rewardedAds);
    } else {
        // The popup has to be shown before its texts are put, since they go to the manager's
        // current GUI; in the other order they would land on the page beneath.
        ShowPopup(UI::ConstGUI::popupGeneric, UI::ConstGUI::PopupGeneric::acceptWithTitle);
        if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
            UI::GUISubGUIBase::PutExtra(
                manager->currentGUI(),
                UI::ExtraPairs{std::string(T::kTitleKey), Language::LanguageSettings::GetString(T::kCancelAdsTitleId),
                               std::string(T::kDescriptionKey),
                               Language::LanguageSettings::GetString(T::kCancelAdsDescriptionId)});
        }
    }
    // The video just shown may have been the last one ready, so availability is tested again
    // whatever the result was.
    m_RewardedAdAvailable = IsRewardedStoreAvailable();
    StartAvailabilityCheck();
}

void WatchVideoButton::StartAvailabilityCheck() {
    // Stopping the earlier check first keeps two loops from polling side by side.
    StopCoroutine(m_check);
    m_check = StartCoroutine(CheckRewardAdButton());
}

engine::Routine WatchVideoButton::CheckRewardAdButton() {
    engine::Log::Info(T::kVideoCheck1);
    // A test that succeeds updates the material, waits one more interval and then leaves the loop.
    // Later loss of the video is not noticed here until CallBackReward starts a new check.
    while (!m_RewardedAdAvailable) {
        m_RewardedAdAvailable = IsRewardedStoreAvailable();
        LogAnswer(T::kVideoCheck2, m_RewardedAdAvailable);
        SetMaterial(m_RewardedAdAvailable ? std::string() : m_GrayMaterial);
        co_await engine::WaitForSeconds(StoreScreensTexts::kVideoPollSeconds);
    }
}

void WatchVideoButton::SetMaterial(const std::string& material) const {
    // The graphics reference is optional; without it the availability still changes but no image
    // does.
    const engine::GameObject* const graphics = m_RewardAdButton.Get();
    if (!graphics) return;
    std::vector<engine::ui::Image*> images;
    graphics->GetComponentsInChildren(images, true);
    for (engine::ui::Image* const image : images) image->material = material;
}
