/*
 * Switches a subscription button between its buy look and its subscribed look. m_SubscripProduct
 * holds the subscription last found, and CheckBought turns it into visible objects and a
 * description. It is refreshed in Start and after a subscription purchase, while closing the
 * opened page only redraws from the stored value. Remote settings decide whether the button exists
 * at all.
 */
#include "store_screens/subscription_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/remote/remote_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/const_gui.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/offers/subscription_title.h"
#include "store_screens/store_button_actions.h"

namespace {
using ZK::Store::TovoInventory;

Callback<KxLib::Store::Product*> PurchaseHandler(SubscriptionButton* button) {
    return Callback<KxLib::Store::Product*>::Bind<&SubscriptionButton::ProductPurchasedCallback>(button);
}

ZK::Store::TovoSubscriptionProduct* CurrentSubscription() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    return inventory ? inventory->GetCurrenctVIPRunnerSubscripted() : nullptr;
}

}  // namespace

void SubscriptionButton::Describe(engine::TypeBuilder<SubscriptionButton>& type) {
    type.Base<AIAPButton>()
        .Field("m_index", &SubscriptionButton::m_index)
        .Field("activatedPermanet", &SubscriptionButton::activatedPermanet)
        .Field("buyBtn", &SubscriptionButton::buyBtn)
        .Field("m_FreeTrialGo", &SubscriptionButton::m_FreeTrialGo)
        .Field("m_TitleNameText", &SubscriptionButton::m_TitleNameText)
        .Field("m_DescriptionText", &SubscriptionButton::m_DescriptionText)
        .Method("ShowSubscriptedPopup", &SubscriptionButton::ShowSubscriptedPopup);
}

void SubscriptionButton::Start() {
    AIAPButton::Start();
    m_SubscripProduct = CurrentSubscription();
    // Only a bought subscription redraws here; otherwise the objects keep the state they were set
    // up with until CheckBought next runs.
    if (m_SubscripProduct && m_SubscripProduct->IsBought()) CheckBought();
    const RemoteUtils::SubscriptionSetting setting = RemoteUtils::subscriptionSetting();
    // A button switched off remotely is destroyed before it listens, so m_isListeningPurchases
    // stays false and OnDestroy removes nothing.
    if (!setting.pushCondition.available) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    m_isListeningPurchases = true;
    SubscriptionTitle::Apply(m_TitleNameText.Get(), setting.popupSetting.titlePopup);
}

void SubscriptionButton::OnDestroy() {
    AIAPButton::OnDestroy();
    if (m_isListeningPurchases) Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
}

// Can be called repeatedly, as it sets the look anew from m_SubscripProduct each time. A null
// product takes the buy branch, just like one that is not subscribed.
void SubscriptionButton::CheckBought() {
    StringTMSettings* const description = m_DescriptionText.Get();
    if (m_SubscripProduct && m_SubscripProduct->isSubscribed()) {
        const TovoInventory* const inventory = TovoInventory::Instance();
        // The free-trial object shows unless the inventory reports an earlier VIP: WasVIPRunner()
        // true hides it, while false or a missing inventory shows it. The buy branch below leaves
        // this object as it was.
        StoreButtonActions::SetActive(m_FreeTrialGo, !(inventory && inventory->WasVIPRunner()));
        StoreButtonActions::SetActive(activatedPermanet, true);
        StoreButtonActions::SetActive(buyBtn, false);
        if (description) description->SetIdString(OfferTexts::kVipRunnerId);
        return;
    }
    StoreButtonActions::SetActive(activatedPermanet, false);
    StoreButtonActions::SetActive(buyBtn, true);
    if (description) description->SetIdString(OfferTexts::kSubscriptionDescriptionId);
}

void SubscriptionButton::ProductPurchasedCallback(KxLib::Store::Product* const product) {
    // The id is matched by a contained part, not as a whole, so one test covers every subscription
    // product.
    if (!product || product->id().find(OfferTexts::kSubscriptionIdPart) == std::string::npos) return;
    const engine::Ref<SubscriptionButton> self(this);
    // The purchase message alone does not change the look. The routine waits until the inventory
    // reports a current subscription, and only then is the product stored and drawn, in that order
    // because CheckBought reads the stored pointer.
    StartCoroutine(StoreButtonActions::WhenSubscribed([self](ZK::Store::TovoSubscriptionProduct& subscription) {
        SubscriptionButton* const button = self.Get();
        // The wait can span many frames, so the button is reached through a Ref and may be gone by
        // now.
        if (!button) return;
        button->m_SubscripProduct = &subscription;
        button->CheckBought();
    }));
}

void SubscriptionButton::ButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    const engine::Ref<SubscriptionButton> self(this);
    // The page carries an action for its closing, which redraws the button if it still exists. The
    // action does not look up the subscription again; a new one reaches m_SubscripProduct through
    // ProductPurchasedCallback.
    StoreButtonActions::ShowPage(UI::ConstGUI::push, m_index,
                                 {std::string(OfferTexts::kCallbackOnCloseKey), UI::Action([self] {
                                      if (SubscriptionButton* const button = self.Get()) button->CheckBought();
                                  })});
}

// Opens the fixed Subscription page instead of m_index and passes no closing action, so closing it
// triggers no redraw from here.
void SubscriptionButton::ShowSubscriptedPopup() {
    StoreButtonActions::PlayClickSound();
    StoreButtonActions::ShowPage(UI::ConstGUI::push, UI::ConstGUI::Push::Subscription);
}
