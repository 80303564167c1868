/*
 * Drives the popup shown when the player can't afford something, offering a rewarded video, the
 * pack store or closing. Start reads what the popup was opened with and picks the button layout;
 * Focus closes the popup by itself once the currency covers the price. A watched video pays out
 * and leaves through BackUI, while the store button takes one of three routes. currencyToUse, read
 * in Start, serves both the price check and the reward.
 */
#include "store_screens/no_coins/gui_no_coins.h"

#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "services/ads/kx_ads.h"
#include "services/remote_config/kx_remote_config.h"
#include "store_screens/no_coins/no_coins_texts.h"
#include "store_screens/no_coins/pack_store_route.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

namespace T = NoCoinsTexts;
namespace S = StoreScreensTexts;
using UI::ConstGUI;

std::string Key(const std::string_view key) { return std::string(key); }

}  // namespace

void GUINoCoins::Describe(engine::TypeBuilder<GUINoCoins>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_buttonFreeCoins", &GUINoCoins::m_buttonFreeCoins)
        .Field("m_buttonStoreSmall", &GUINoCoins::m_buttonStoreSmall)
        .Field("m_buttonStoreBig", &GUINoCoins::m_buttonStoreBig)
        .Method("ButtonCloseOnClick", &GUINoCoins::ButtonCloseOnClick)
        .Method("ButtonRewardOnClick", &GUINoCoins::ButtonRewardOnClick)
        .Method("ButtonStoreOnClick", &GUINoCoins::ButtonStoreOnClick)
        .Method("OnCancel", &GUINoCoins::OnCancel);
}

void GUINoCoins::Start() {
    GUIBase::Start();
    currencyToUse = GetObjectExtra<CurrencyType>(Key(T::kProductCurrency), CurrencyType::virtualCoin);
    m_hideRewardedInStore = GetBoolExtra(Key(T::kHideRewardedInStore), false);
    // The key's presence alone counts here; its value isn't read.
    inGamePopUp = datasExtra()->contains(Key(T::kInGamePopUp));
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayBuyNoCoins();
    UpdateButtons();
}

bool GUINoCoins::RewardedAvailable() const {
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    // All must hold: an ad ready, the remote switch at exactly 1, and no extra forcing the reward
    // off.
    return ads && ads->IsRewardedAdAvailableToShow() && KxRemoteConfig::GetIntProperty(T::kRemoteRewardedAvailable) == 1 &&
           !GetBoolExtra(Key(T::kForceRewardOff), false);
}

void GUINoCoins::UpdateButtons() {
    const bool video = RewardedAvailable();
    StoreButtonActions::SetActive(m_buttonFreeCoins, video);
    // The small store button goes with the video button and the big one stands alone, so one store
    // button shows at a time.
    StoreButtonActions::SetActive(m_buttonStoreSmall, video);
    StoreButtonActions::SetActive(m_buttonStoreBig, !video);
}

void GUINoCoins::Focus() {
    GUIBase::Focus();
    m_productPrice = GetFloatExtra(Key(T::kProductPrice), 0.0F);
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    // A missing price reads as 0 and keeps the popup open. With a price of 500, a stock of 499
    // keeps it open and 500 closes it.
    if (m_productPrice <= 0.0F || !inventory || inventory->GetCurrencyStock(currencyToUse) < m_productPrice) return;
    SetInputActive(false);
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI(nullptr, true);
}

void GUINoCoins::ButtonCloseOnClick() {
    StoreButtonActions::PlayClickSound();
    PackStoreRoute::Close();
}

void GUINoCoins::ButtonRewardOnClick() {
    if (!inputActive()) return;
    StoreButtonActions::PlayClickSound();
    SetInputActive(false);
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) return;
    // The ad can outlast this page, so the callback holds a Ref and drops the result if the page
    // is gone.
    const engine::Ref<GUINoCoins> self(this);
    ads->ShowRewardedAd([self](const bool result) {
        if (GUINoCoins* const page = self.Get()) page->CallBackReward(result);
    });
}

void GUINoCoins::CallBackReward(const bool result) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (result) {
        // Paid before the broadcast and before the manager is used, so the payout doesn't depend
        // on a page opening.
        StoreButtonActions::PayRewardedVideo(currencyToUse, static_cast<float>(Configuration::numberCoins()));
        Messenger::Broadcast<std::string, UI::GUIBase*>(TovoEvent::AdsEvents::RewardedAd, std::string(S::kRewardReceived),
                                                        this);
        if (manager) {
            manager->BackUI([] {
                StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::rewardedAds);
            });
        }
    } else {
        StoreButtonActions::ShowPage(
            ConstGUI::popupGeneric, ConstGUI::PopupGeneric::acceptWithTitle,
            {Key(S::kTitleKey), Language::LanguageSettings::GetString(S::kCancelAdsTitleId), Key(S::kDescriptionKey),
             Language::LanguageSettings::GetString(S::kCancelAdsDescriptionId)});
    }
    // Another ad may not be ready after this one, so the layout is worked out again.
    UpdateButtons();
}

void GUINoCoins::ButtonStoreOnClick() {
    StoreButtonActions::PlayClickSound();
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    // Copied so that the callback below needn't touch this page, which may be closed by then.
    const bool hideRewarded = m_hideRewardedInStore;
    // Outside a game the popup closes first, then the store opens unless it is already open. In a
    // game, an open store only needs the popup closed; otherwise the store opens without a BackUI
    // call.
    if (!inGamePopUp) {
        manager->BackUI([hideRewarded] {
            if (!PackStoreRoute::StoreOpen()) PackStoreRoute::ShowStore(T::kRemovedInMenu, hideRewarded);
        });
    } else if (PackStoreRoute::StoreOpen()) {
        manager->BackUI();
    } else {
        PackStoreRoute::ShowStore(T::kRemovedInGame, hideRewarded);
    }
}
