/*
 * Carries an offer page from price display to purchase, with the derived class supplying the
 * product id, the old price and the reaction to the answer. ListenForPrice writes the labels at
 * once or waits for a price event, and a buy click passes the lock, the connection test and a wait
 * before it reaches the inventory. The offer-end listener lives from Awake to OnDestroy, while the
 * price listener is added on demand and remembered in a flag. Timer and purchase callbacks hold an
 * engine::Ref and do nothing once the page is gone.
 */
#include "store_screens/offers/a_offer_page.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/ui/text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/gui_manager.h"
#include "store_screens/iap_timer_text.h"
#include "store_screens/offers/offer_prices.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

using KxLib::IAP::IAPProduct;

// Adding and removing both build their handler here, so the removal names the same method and page
// as the registration. The bound method is virtual, so an override in a derived page receives the
// event.
Callback<IAPProduct*> PriceHandler(AOfferPage* page) {
    return Callback<IAPProduct*>::Bind<&AOfferPage::PriceUpdatedCallback>(page);
}

Callback<std::string> OfferEndsHandler(AOfferPage* page) {
    return Callback<std::string>::Bind<&AOfferPage::OnOfferEnds>(page);
}

}  // namespace

void AOfferPage::Describe(engine::TypeBuilder<AOfferPage>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_lastPriceText", &AOfferPage::m_lastPriceText)
        .Field("m_priceText", &AOfferPage::m_priceText)
        .Field("m_timeText", &AOfferPage::m_timeText)
        .Method("BuyButtonOnClick", &AOfferPage::BuyButtonOnClick)
        .Method("OnCancel", &AOfferPage::OnCancel);
}

void AOfferPage::Awake() { Messenger::AddListener(TovoEvent::OfferEvents::OfferEnds, OfferEndsHandler(this)); }

void AOfferPage::OnDestroy() {
    GUIBase::OnDestroy();
    Messenger::RemoveListener(TovoEvent::OfferEvents::OfferEnds, OfferEndsHandler(this));
    // The price listener exists only if a zero price was met, hence the flag.
    if (m_isAddListener) Messenger::RemoveListener(TovoEvent::InventoryEvents::IapPriceProductUpdated, PriceHandler(this));
    StoreButtonActions::StopOfferCountdown(m_timer);
}

void AOfferPage::OnOfferEnds(const std::string& offer) {
    // An empty id means the page is tied to no offer. It is tested first so that an event with an
    // empty name cannot match it.
    const std::string closing = ClosingOfferId();
    if (closing.empty() || offer != closing) return;
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
}

void AOfferPage::OnCancel() {
    StoreButtonActions::PlayClickSound();
    CloseContainer(m_callbackOnClose);
}

void AOfferPage::PriceUpdatedCallback(IAPProduct* const product) {
    // The event can announce a product other than this page's, so the id decides.
    if (!product || product->id() != PricedId()) return;
    WritePrices(*product);
}

void AOfferPage::UpdateTimer(const std::int64_t remainingTicks) {
    if (engine::ui::Text* const label = m_timeText.Get()) IAPTimerText::Format(remainingTicks, label->text);
}

void AOfferPage::ReadCallbackOnClose() {
    m_callbackOnClose = GetObjectExtra<UI::Action>(std::string(OfferTexts::kCallbackOnCloseKey), nullptr);
}

void AOfferPage::ListenForPrice(IAPProduct* const product) {
    // A zero price adds the listener once, however often this is called. A page that hides zero
    // prices still goes on to write its placeholder, while one that doesn't leaves its labels
    // untouched until the event comes. A null product adds no listener, and the base callback
    // ignores it.
    if (product && product->price() == 0.0F) {
        if (!m_isAddListener) {
            Messenger::AddListener(TovoEvent::InventoryEvents::IapPriceProductUpdated, PriceHandler(this));
            m_isAddListener = true;
        }
        if (!HidesZeroPrice()) return;
    }
    PriceUpdatedCallback(product);
}

void AOfferPage::WritePrices(const IAPProduct& product) {
    engine::ui::Text* const last = m_lastPriceText.Get();
    const float price = product.price();
    if (price == 0.0F && HidesZeroPrice()) {
        if (last) last->SetEnabled(false);
        SetLabel(m_priceText, StoreScreensTexts::kNoPrice);
        return;
    }
    const std::optional<float> old = OldPrice(price);
    if (last) {
        // Enabled is set both ways, so a label hidden by an earlier zero price comes back when the
        // real price arrives with an old price to show.
        last->SetEnabled(old.has_value());
        if (old) last->text = OfferPrices::PriceText(product.currencyCode(), *old);
    }
    SetLabel(m_priceText, OfferPrices::PriceText(product.currencyCode(), price));
}

void AOfferPage::StartOfferTimer(const std::string_view offerId) {
    const engine::Ref<AOfferPage> self(this);
    m_timer = StoreButtonActions::StartOfferCountdown(offerId, [self](const std::int64_t span) {
        if (AOfferPage* const page = self.Get()) page->UpdateTimer(span);
    });
}

bool AOfferPage::BeginPurchase() {
    if (m_purchasing) return false;
    m_purchasing = true;
    return true;
}

std::function<void(bool)> AOfferPage::PurchaseAnswer() {
    const engine::Ref<AOfferPage> self(this);
    return [self](const bool success) {
        if (AOfferPage* const page = self.Get()) page->OnPurchased(success);
    };
}

void AOfferPage::BuyPackAfterWait(const std::string& id) {
    // The lock is taken only after the connection test has passed, so a click without a connection
    // leaves the button usable.
    if (m_purchasing || !StoreButtonActions::CheckInternet()) return;
    BeginPurchase();
    StartCoroutine(BuyAfterWait(id));
}

void AOfferPage::CloseContainer(UI::Action after) {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI(std::move(after));
}

void AOfferPage::SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string_view text) {
    if (engine::ui::Text* const live = label.Get()) live->text.assign(text);
}

// The id is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait.
engine::Routine AOfferPage::BuyAfterWait(std::string id) {
    co_await engine::WaitForSeconds(OfferTexts::kPurchaseWaitSeconds);
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) {
        // No request was sent and no answer will come, so the lock is released here for another
        // try.
        m_purchasing = false;
        co_return;
    }
    inventory->BuyStarterPackPackIAP(id, PurchaseAnswer());
}
