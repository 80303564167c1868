/*
 * Runs an offer of one hour whose end is kept in the player preferences as a decimal tick count.
 * The static check starts the hour the first time its conditions hold and later answers from the
 * stored end, which the page reads once in Start and compares with the clock in Update. Where the
 * page was opened from decides whether cancelling closes it at once or asks first. The opener's
 * callback is handed on through the direct close, the confirmed close and the purchase result.
 */
#include "store_screens/offers/gui_one_time_offer_pack.h"

#include <charconv>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "platform/remote_config/remote_config_reads.h"
#include "store_screens/offers/offer_gates.h"
#include "store_screens/offers/offer_prices.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/offers/pack_contents.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = OfferTexts;
using Reads = platform::RemoteConfigReads;
using UI::ConstGUI;
using ZK::Store::TovoInventory;

constexpr std::string_view kBadEnd = "GUI_OneTimeOfferPack - the stored end is no tick count: ";

}  // namespace

void GUI_OneTimeOfferPack::Describe(engine::TypeBuilder<GUI_OneTimeOfferPack>& type) {
    type.Base<AOfferPage>()
        .Field("m_ProductIAPId", &GUI_OneTimeOfferPack::m_ProductIAPId)
        .Field("m_coinsText", &GUI_OneTimeOfferPack::m_coinsText)
        .Field("m_premiumCoins", &GUI_OneTimeOfferPack::m_premiumCoins)
        .Method("ShowConfirmPopup", &GUI_OneTimeOfferPack::ShowConfirmPopup);
}

bool GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    const KxLib::IAP::IAPProduct* const pack = inventory ? inventory->FindProductIAP(T::kOneTimeOfferPack) : nullptr;
    // A pack that cannot be found counts as not bought, so the remote switch then decides.
    if ((pack && pack->IsBought()) || !Reads::GetValueBool(T::kRemoteOneTimeActivated)) return false;
    if (!PassesProgressGate()) return false;
    // The end is written only while none is stored, so later calls do not extend the hour. An end
    // that has passed stays stored, and the offer does not start again.
    if (FilePlayerPrefs::GetString(T::kOneTimeOfferEndKey, "").empty()) {
        FilePlayerPrefs::SetString(T::kOneTimeOfferEndKey, std::to_string(engine::Clock::NowTicks() + engine::Clock::kTicksPerHour));
    }
    return GetDateToFinish() - engine::Clock::NowTicks() > 0;
}

// An empty or unreadable text yields the current time, so it reads as an offer that ends now.
std::int64_t GUI_OneTimeOfferPack::GetDateToFinish() {
    const std::string text = FilePlayerPrefs::GetString(T::kOneTimeOfferEndKey, "");
    if (text.empty()) return engine::Clock::NowTicks();
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // std::from_chars stops at the first character that doesn't fit and still reports success, so
    // "123x" would pass as 123. Comparing the end pointer makes sure the whole text was a number.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning(std::string(kBadEnd) + text);
        return engine::Clock::NowTicks();
    }
    return ticks;
}

bool GUI_OneTimeOfferPack::PassesProgressGate() {
    // Any of three ways is enough. Here a remote level of 5 asks for a star on level 4.
    if (OfferGates::LevelHasStar(Reads::GetIntProperty(T::kRemoteOneTimeLevel) - 1)) return true;
    const double highScore = FilePlayerPrefs::GetFloat(T::kHighScoreKey, 0.0F);
    // The endless way needs both the number of runs and a high score strictly above the remote
    // value; a score equal to it does not count.
    if (Configuration::playEndlessCount() >= Reads::GetIntProperty(T::kRemoteOneTimeEndless) &&
        highScore > Reads::GetValueDouble(T::kRemoteOneTimeHighScore)) {
        return true;
    }
    return Configuration::playMultiplayerCount() >= Reads::GetIntProperty(T::kRemoteOneTimeRaces);
}

void GUI_OneTimeOfferPack::Start() {
    GUIBase::Start();
    ReadCallbackOnClose();
    m_IsStore = GetBoolExtra(std::string(T::kIsStoreKey), false);
    m_DateToFinishOffer = GetDateToFinish();
    const TovoInventory* const inventory = TovoInventory::Instance();
    auto* const pack = inventory ? inventory->FindProductIAP<ZK::Store::TovoStarterPackProduct>(m_ProductIAPId) : nullptr;
    // Called before the null test because a missing pack is ignored there. The currency labels
    // below need a real pack.
    ListenForPrice(pack);
    if (!pack) return;
    PackContents::ShowCurrency(m_coinsText, *pack, CurrencyType::virtualCoin);
    PackContents::ShowCurrency(m_premiumCoins, *pack, CurrencyType::premiumCoin);
}

void GUI_OneTimeOfferPack::Focus() {
    GUIBase::Focus();
    if (StoreButtonActions::FirstTimeOnPlatform(T::kOneTimeOfferShownPref)) StoreButtonActions::LogEvent(T::kOneTimeShownEvent);
    StoreButtonActions::PlayAnimation(gameObject(), T::kOneTimeIdle);
}

// The span is taken from the clock each time instead of being counted down, so skipped updates
// cause no drift.
void GUI_OneTimeOfferPack::Update() { UpdateTimer(m_DateToFinishOffer - engine::Clock::NowTicks()); }

void GUI_OneTimeOfferPack::OnCancel() {
    StoreButtonActions::PlayClickSound();
    // Opened from the store, the page closes without a question.
    if (m_IsStore) {
        CloseContainer(m_callbackOnClose);
        return;
    }
    ShowConfirmPopup();
}

void GUI_OneTimeOfferPack::ShowConfirmPopup() {
    // Copied because the page may be destroyed before the answer arrives or by the calls that
    // follow it; the lambda therefore doesn't capture the page.
    const UI::Action callback = m_callbackOnClose;
    StoreButtonActions::ShowPage(ConstGUI::popupGeneric, ConstGUI::PopupGeneric::noYestWithTitle,
                                 {std::string(T::kTitleIdKey), std::string(T::kCloseConfirmTitleId),
                                  std::string(T::kDescriptionIdKey), std::string(T::kCloseConfirmDescriptionId),
                                  std::string(T::kClosePressYesKey), true, std::string(T::kCallbackKey),
                                  UI::BoolAction([callback](const bool yes) {
                                      // A "no" changes nothing here, so the offer page stays open
                                      // beneath the question.
                                      if (!yes) return;
                                      UI::GUIManager* const manager = UI::GUIManager::instance();
                                      if (!manager) return;
                                      manager->DestroyUntilUI(ConstGUI::mainMenu);
                                      manager->DestroyUntilUI(ConstGUI::levelsMenu);
                                      // Runs last, so that a screen it opens is not removed by the
                                      // two calls above.
                                      if (callback) callback();
                                  })});
}

void GUI_OneTimeOfferPack::BuyButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    BuyPackAfterWait(m_ProductIAPId);
}

std::optional<float> GUI_OneTimeOfferPack::OldPrice(const float price) const { return OfferPrices::OneTimeOfferPrice(price); }

void GUI_OneTimeOfferPack::OnPurchased(const bool success) {
    // The event parameter tells a purchase made from the store apart from one made on a page
    // opened in another way.
    if (success) StoreButtonActions::LogEvent(T::kOneTimeBoughtEvent, m_IsStore ? T::kFromStoreParameter : T::kFromPushParameter, 1);
    const UI::Action callback = m_callbackOnClose;
    // Either answer closes the page, which is why the purchase lock needs no release here. The
    // result page opens after the close, since BackUI would otherwise hit that page instead, and
    // it takes the opener's callback along to run on its own close.
    CloseContainer([success, callback] {
        StoreButtonActions::ShowPage(ConstGUI::transactionInfo,
                                     success ? ConstGUI::TransactionInfo::purchaseSuccess : ConstGUI::TransactionInfo::purchaseFailed,
                                     {std::string(T::kCallbackOnCloseKey), callback});
    });
}
