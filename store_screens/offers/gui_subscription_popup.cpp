/*
 * Shows the weekly, monthly and yearly subscriptions with their prices and sells them. Start looks
 * the three products up once and keeps their pointers; price messages later refresh the labels
 * through the same method that Start uses for the first fill. The three purchase buttons go
 * through Buy, which checks the connection, and then through BuyVipRunnerSubscription, which
 * closes the page before it shows the result. A separate static check decides from the remote
 * settings and the player's progress whether the subscription can be offered.
 */
#include "store_screens/offers/gui_subscription_popup.h"

#include <cmath>

#include "economy/inventory/tovo_inventory.h"
#include "economy/remote/remote_utils.h"
#include "engine/core/game_object.h"
#include "engine/ui/mesh_text.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/links/link_opener.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/consent/privacy_policy_util.h"
#include "store_screens/offers/offer_gates.h"
#include "store_screens/offers/offer_prices.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/main_menu_subscription_button.h"
#include "store_screens/offers/subscription_title.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

namespace T = OfferTexts;
using Names = platform::RecordingAnalyticsService;
using KxLib::IAP::IAPProduct;
using UI::ConstGUI;
using ZK::Store::TovoInventory;
using ZK::Store::TovoSubscriptionProduct;

constexpr std::string_view kOneDecimal = "F1";

// Start and OnDestroy each build this callback anew, so adding and removing the listener pair up
// by method and page, not by a stored object. Both must keep using this helper.
Callback<IAPProduct*> PriceHandler(GUISubscriptionPopup* page) {
    return Callback<IAPProduct*>::Bind<&GUISubscriptionPopup::PriceUpdatedCallback>(page);
}

// A price of exactly 0 gives the kNoPrice text instead of a formatted amount, so a product without
// a price does not look free.
std::string PriceText(const IAPProduct& product) {
    if (product.price() == 0.0F) return std::string(StoreScreensTexts::kNoPrice);
    return OfferPrices::PriceText(product.currencyCode(), product.price());
}

template <class C>
void SetActiveOf(const engine::Ref<C>& component, const bool active) {
    // Switches the whole game object that carries the component, not the component alone. A
    // reference that is not set is skipped.
    if (C* const live = component.Get()) live->gameObject().SetActive(active);
}

// Sends currency and amount but not which subscription was bought; that is told apart by the event
// name that Buy logs.
void LogPurchase(const IAPProduct& product) {
    AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance();
    if (!analytics) return;
    analytics->LogEvent(Names::kEventPurchase, {{std::string(Names::kParameterCurrency), product.currencyCode()},
                                                {std::string(Names::kParameterValue), static_cast<double>(product.price())}});
}

}  // namespace

// The click handlers and OnCancel are registered by name next to the fields, so they can be
// reached through the type registry as well as from C++.
void GUISubscriptionPopup::Describe(engine::TypeBuilder<GUISubscriptionPopup>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_CocardaGo", &GUISubscriptionPopup::m_CocardaGo)
        .Field("m_MonthPriceText", &GUISubscriptionPopup::m_MonthPriceText)
        .Field("m_WeekPriceText", &GUISubscriptionPopup::m_WeekPriceText)
        .Field("m_AnnualPriceText", &GUISubscriptionPopup::m_AnnualPriceText)
        .Field("m_WeekPriceCustomText", &GUISubscriptionPopup::m_WeekPriceCustomText)
        .Field("m_IapMultiplierText", &GUISubscriptionPopup::m_IapMultiplierText)
        .Field("m_WeekNameText", &GUISubscriptionPopup::m_WeekNameText)
        .Field("m_TitleNameText", &GUISubscriptionPopup::m_TitleNameText)
        .Field("m_GoNormal", &GUISubscriptionPopup::m_GoNormal)
        .Field("m_GoSubscripted", &GUISubscriptionPopup::m_GoSubscripted)
        .Field("m_DescriptionContent", &GUISubscriptionPopup::m_DescriptionContent)
        .Field("m_DescriptionPositionSubscripted", &GUISubscriptionPopup::m_DescriptionPositionSubscripted)
        .Method("MonthSubscriptionButtonOnClick", &GUISubscriptionPopup::MonthSubscriptionButtonOnClick)
        .Method("WeekSubscriptionButtonOnClick", &GUISubscriptionPopup::WeekSubscriptionButtonOnClick)
        .Method("AnnualSubscriptionButtonOnClick", &GUISubscriptionPopup::AnnualSubscriptionButtonOnClick)
        .Method("PrivacyPolicyButtonOnClick", &GUISubscriptionPopup::PrivacyPolicyButtonOnClick)
        .Method("OnCancel", &GUISubscriptionPopup::OnCancel);
}

bool GUISubscriptionPopup::IsSubscriptionAvailable() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    // Only a current subscription rules the offer out here. A missing inventory does not, and the
    // remote condition then decides.
    if (inventory && inventory->GetCurrenctVIPRunnerSubscripted()) return false;
    const RemoteUtils::PushCondition condition = RemoteUtils::subscriptionSetting().pushCondition;
    if (!condition.available) return false;
    // The setting is one higher than the level number asked for: missionLevel 5 checks the star of
    // level 4. A star is enough on its own, and the endless runs are not looked at.
    if (OfferGates::LevelHasStar(condition.missionLevel - 1)) return true;
    // The limit is inclusive: with endlessNumber 3, a count of 3 passes and 2 does not. With 0, a
    // player without any runs passes too.
    return Configuration::playEndlessCount() >= condition.endlessNumber;
}

std::string GUISubscriptionPopup::MultiplierText(const float multiplier) {
    // The cast to an integer keeps to_string from printing decimals: 2.0 equals its floor and
    // becomes "2", not "2.000000". For 1.5 the floor is 1, so it goes on to the language's format
    // with one decimal.
    if (std::floor(multiplier) == multiplier) return std::to_string(static_cast<long long>(multiplier));
    return Language::LanguageUtils::ConvertNumberToCurrency(multiplier, Language::LanguageSettings::currentLanguage(),
                                                            kOneDecimal);
}

void GUISubscriptionPopup::Start() {
    GUIBase::Start();
    m_callbackOnClose = GetObjectExtra<UI::Action>(std::string(T::kCallbackOnCloseKey), nullptr);
    // Paired with the removal in OnDestroy; without that, the messenger would keep a callback
    // bound to a destroyed page.
    Messenger::AddListener(TovoEvent::InventoryEvents::IapPriceProductUpdated, PriceHandler(this));
    const TovoInventory* const inventory = TovoInventory::Instance();
    if (inventory) {
        m_MonthVIPRunnerSubscription = inventory->FindProductIAP<TovoSubscriptionProduct>(T::kMonthSubscription);
        m_WeekVIPRunnerSubscription = inventory->FindProductIAP<TovoSubscriptionProduct>(T::kWeekSubscription);
        m_AnnualVIPRunnerSubscription = inventory->FindProductIAP<TovoSubscriptionProduct>(T::kYearSubscription);
    }
    // Fills the labels from the prices the products hold now, without waiting for a message.
    // Products that were not found are null and are ignored by the callback.
    for (TovoSubscriptionProduct* const product :
         {m_MonthVIPRunnerSubscription, m_WeekVIPRunnerSubscription, m_AnnualVIPRunnerSubscription}) {
        PriceUpdatedCallback(product);
    }
    const RemoteUtils::SubscriptionSetting setting = RemoteUtils::subscriptionSetting();
    // Three things must hold: the remote setting offers the trial, the inventory exists, and the
    // player never was a subscriber. Without an inventory the past is unknown, so no trial is
    // promised.
    ShowFreeTrial(setting.popupSetting.freeTrialReference && inventory && !inventory->WasVIPRunner());
    if (StringTMSettings* const multiplier = m_IapMultiplierText.Get()) {
        multiplier->SetAttribute({MultiplierText(RemoteUtils::iapMultiplier())});
    }
    // Needs the product pointers set above, because it asks each of them whether it is subscribed.
    ShowSubscribed();
    SubscriptionTitle::Apply(m_TitleNameText.Get(), setting.popupSetting.titlePopup);
    if (MainMenuSubscriptionButton* const highlight = MainMenuSubscriptionButton::Instance()) highlight->DisableButton();
}

void GUISubscriptionPopup::Focus() {
    GUIBase::Focus();
    // The order matters: the first-time check runs only for a page that was pushed, so a page
    // opened in another way does not touch that preference.
    if (GetBoolExtra(std::string(T::kIsPushedKey), false) && StoreButtonActions::FirstTimeOnPlatform(T::kSubscriptionShownPref)) {
        StoreButtonActions::LogEvent(T::kSubscriptionShownEvent);
    }
    StoreButtonActions::PlayAnimation(gameObject(), T::kSubscriptionIdle);
}

void GUISubscriptionPopup::OnCancel() {
    GUIBase::OnCancel();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
}

void GUISubscriptionPopup::OnDestroy() {
    GUIBase::OnDestroy();
    Messenger::RemoveListener(TovoEvent::InventoryEvents::IapPriceProductUpdated, PriceHandler(this));
}

// Serves both the price messages and the first fill in Start. The messages can concern other
// products of the store; an id that matches none of the three changes nothing.
void GUISubscriptionPopup::PriceUpdatedCallback(IAPProduct* const product) {
    if (!product) return;
    const auto write = [&product](const engine::Ref<engine::ui::MeshText>& label) {
        if (engine::ui::MeshText* const live = label.Get()) live->text = PriceText(*product);
    };
    if (product->id() == T::kMonthSubscription) {
        write(m_MonthPriceText);
    } else if (product->id() == T::kWeekSubscription) {
        // The weekly price goes into two labels, since ShowFreeTrial leaves only one of them
        // visible. Writing both keeps the price right whichever one is shown.
        if (StringTMSettings* const custom = m_WeekPriceCustomText.Get()) custom->SetAttribute({PriceText(*product)});
        write(m_WeekPriceText);
    } else if (product->id() == T::kYearSubscription) {
        write(m_AnnualPriceText);
    }
}

void GUISubscriptionPopup::MonthSubscriptionButtonOnClick() { Buy(m_MonthVIPRunnerSubscription, T::kMonthlyBoughtEvent); }

void GUISubscriptionPopup::WeekSubscriptionButtonOnClick() { Buy(m_WeekVIPRunnerSubscription, T::kWeeklyBoughtEvent); }

void GUISubscriptionPopup::AnnualSubscriptionButtonOnClick() { Buy(m_AnnualVIPRunnerSubscription, T::kYearlyBoughtEvent); }

void GUISubscriptionPopup::PrivacyPolicyButtonOnClick() { platform::LinkOpener::Current().OpenURL(PrivacyPolicyUtil::GetGameUrl()); }

void GUISubscriptionPopup::BuyVipRunnerSubscription(TovoSubscriptionProduct* const product,
                                                    std::function<void(bool)> callback) {
    TovoInventory* const inventory = TovoInventory::Instance();
    // On this early return the page stays open and the callback is not run, so a caller cannot
    // count on getting an answer.
    if (!product || !inventory) return;
    // The close action is copied and the lambdas do not capture the page, because BackUI closes it
    // before the inner one runs. The product is captured as a raw pointer and must stay alive
    // until the store has answered.
    const UI::Action closed = m_callbackOnClose;
    inventory->BuyVipRunnerSubcriptionIap(product->id(), [product, closed, callback = std::move(callback)](const bool success) {
        if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
            // The result page opens in the continuation of BackUI, so that it is shown after this
            // page has gone and is not the one being closed.
            manager->BackUI([product, closed, callback, success] {
                if (success) {
                    // The close action travels with the result page, on success and on failure
                    // alike, instead of being run here.
                    StoreButtonActions::ShowPage(ConstGUI::popupGeneric, ConstGUI::PopupGeneric::acceptNoTitle,
                                                 {std::string(T::kDescriptionIdKey), std::string(T::kNowVipRunnerId),
                                                  std::string(T::kCallbackKey), closed});
                    LogPurchase(*product);
                } else {
                    StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseFailed,
                                                 {std::string(T::kCallbackOnCloseKey), closed});
                }
                // Runs last, when the result page has been requested and a successful purchase has
                // been logged.
                if (callback) callback(success);
            });
        }
    });
}

void GUISubscriptionPopup::Buy(TovoSubscriptionProduct* const product, const std::string_view boughtEvent) {
    StoreButtonActions::PlayClickSound();
    // Without a connection the method ends here, before any purchase is started.
    if (!StoreButtonActions::CheckInternet()) return;
    // The purchase answers later, so the lambda owns a copy of the name instead of a view into the
    // caller's text.
    const std::string event(boughtEvent);
    BuyVipRunnerSubscription(product, [event](const bool success) {
        if (!success) return;
        // A success logs two events, the one for the chosen period and one common to all three; a
        // failure logs neither.
        StoreButtonActions::LogEvent(event);
        StoreButtonActions::LogEvent(T::kSubscriptionBoughtEvent);
    });
}

// With a trial, the custom weekly text and m_CocardaGo are shown and the plain weekly price is
// hidden; without one it is the other way round.
void GUISubscriptionPopup::ShowFreeTrial(const bool freeTrial) const {
    SetActiveOf(m_WeekPriceCustomText, freeTrial);
    StoreButtonActions::SetActive(m_CocardaGo, freeTrial);
    SetActiveOf(m_WeekPriceText, !freeTrial);
    // The name label is rewritten only when there is no trial; with one, it keeps the text it
    // already has.
    if (StringTMSettings* const week = freeTrial ? nullptr : m_WeekNameText.Get()) week->SetIdString(T::kWeeklyId);
}

void GUISubscriptionPopup::ShowSubscribed() const {
    bool subscribed = false;
    for (const TovoSubscriptionProduct* const product :
         {m_MonthVIPRunnerSubscription, m_WeekVIPRunnerSubscription, m_AnnualVIPRunnerSubscription}) {
        // One subscribed product is enough. A product that was not found counts as not subscribed.
        subscribed = subscribed || (product && product->isSubscribed());
    }
    // The two lists always get opposite states, so an object placed in both would end up with the
    // state set by the second loop.
    for (const engine::Ref<engine::GameObject>& object : m_GoNormal) StoreButtonActions::SetActive(object, !subscribed);
    for (const engine::Ref<engine::GameObject>& object : m_GoSubscripted) StoreButtonActions::SetActive(object, subscribed);
    // The description moves only for subscribers; for others the pointer is null and it stays
    // where the layout put it.
    if (engine::GameObject* const description = subscribed ? m_DescriptionContent.Get() : nullptr) {
        description->transform().SetLocalPosition(m_DescriptionPositionSubscripted);
    }
}
