/*
 * Ties a starter-pack button to the life of its offer, with m_storeId as the key for the offer,
 * the product and the purchase message alike. Start decides between removing the button, running
 * the timer at once and polling until the offer has started. After that, a purchase message or the
 * end of the offer hides the button.
 */
#include "store_screens/starter_pack_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "services/push/push_utils.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {

// Adding and removing the listener both build their callback here, so the two name the same method
// on the same object.
Callback<KxLib::Store::Product*> PurchaseHandler(StarterPackButton* button) {
    return Callback<KxLib::Store::Product*>::Bind<&StarterPackButton::ProductPurchasedCallback>(button);
}

// Without an offer manager the answer is false, which the polling routine treats as not started
// yet.
bool OfferStarted(const std::string& id) {
    const OfferManager* const offers = OfferManager::Instance();
    return offers && offers->IsInitialized(id);
}

}  // namespace

void StarterPackButton::Describe(engine::TypeBuilder<StarterPackButton>& type) {
    type.Base<AIAPButton>().Field("m_index", &StarterPackButton::m_index).Field("m_timerPanel", &StarterPackButton::m_timerPanel);
}

void StarterPackButton::Start() {
    AIAPButton::Start();
    PushUtils::GetInstante(&transform());
    const OfferManager* const offers = OfferManager::Instance();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const KxLib::Store::Product* const product = inventory ? inventory->FindProduct(m_storeId) : nullptr;
    // Either reason is enough. A missing manager or inventory counts as no reason, so the button
    // then stays.
    if ((offers && offers->OfferFinished(m_storeId)) || (product && product->IsBought())) {
        gameObject().world().Destroy(&gameObject());
        // Leaving before AddListener keeps m_isListeningPurchases false, so OnDestroy has no
        // listener to remove.
        return;
    }
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    m_isListeningPurchases = true;
    if (OfferStarted(m_storeId)) {
        StartTimer();
        return;
    }
    // The panel is hidden before the wait begins, so no count-down shows for an offer that has not
    // started.
    StoreButtonActions::SetActive(m_timerPanel, false);
    StartCoroutine(WaitForOfferStart());
}

void StarterPackButton::OnDestroy() {
    AIAPButton::OnDestroy();
    if (m_isListeningPurchases) Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
}

void StarterPackButton::StartTimer() { StartOfferTimer(); }

void StarterPackButton::ProductPurchasedCallback(KxLib::Store::Product* const product) {
    // Purchases of other products arrive here as well, hence the id test. The object is only
    // switched off, not destroyed as in Start.
    if (product && product->id() == m_storeId) gameObject().SetActive(false);
}

void StarterPackButton::ButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    StoreButtonActions::ShowPage(UI::ConstGUI::push, m_index);
}

void StarterPackButton::OnOfferEnds(const std::string& offerId) {
    if (offerId == m_storeId) gameObject().SetActive(false);
}

// Tests before each wait, so an offer that has started by the first test costs no delay. The panel
// is shown first and the timer started after it.
engine::Routine StarterPackButton::WaitForOfferStart() {
    while (!OfferStarted(m_storeId)) co_await engine::WaitForSeconds(OfferTexts::kOfferPollSeconds);
    StoreButtonActions::SetActive(m_timerPanel, true);
    StartTimer();
}
