/*
 * Runs a store button for a premium product that can be bought for good or for a limited time.
 * Start finds the product and listens for stock changes; alredyBought then redraws the button from
 * the product's state whenever a purchase, a stock change or the end of the time may have altered
 * it. Update turns the glow and runs the countdown, whose deadline alredyBought sets and CountDown
 * clears.
 */
#include "store_screens/enhance_premium_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "store_screens/store_button_actions.h"

namespace {

using ZK::Store::TovoInventory;

// Start and OnDestroy both build the handler here, so the removal names the same method and button
// as the registration did.
Callback<KxLib::Store::Product*> StockHandler(EnhancePremiumButton* button) {
    return Callback<KxLib::Store::Product*>::Bind<&EnhancePremiumButton::ProductStockChanged>(button);
}

}  // namespace

void EnhancePremiumButton::Describe(engine::TypeBuilder<EnhancePremiumButton>& type) {
    type.Base<AIAPButton>()
        .Field("activatedTemp", &EnhancePremiumButton::activatedTemp)
        .Field("activatedPermanet", &EnhancePremiumButton::activatedPermanet)
        .Field("buyBtn", &EnhancePremiumButton::buyBtn)
        .Field("glow", &EnhancePremiumButton::glow);
}

void EnhancePremiumButton::Start() {
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductStockChanged, StockHandler(this));
    AIAPButton::Start();
    const TovoInventory* const inventory = TovoInventory::Instance();
    m_Product = inventory ? inventory->FindProductIAP<ZK::Store::TovoIAPProduct>(m_storeId) : nullptr;
    // A product that is missing or not bought leaves the three objects as the scene set them.
    if (m_Product && m_Product->IsBought()) alredyBought();
}

void EnhancePremiumButton::Update() {
    CountDown();
    StoreButtonActions::RotateGlow(glow);
}

void EnhancePremiumButton::OnDestroy() {
    Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductStockChanged, StockHandler(this));
    AIAPButton::OnDestroy();
}

// Despite its name it also handles the product that is not bought, and then shows the buy button.
// Otherwise exactly one of the two activated marks is shown and the buy button is hidden.
void EnhancePremiumButton::alredyBought() {
    if (!m_Product || !m_Product->IsBought()) {
        StoreButtonActions::SetActive(activatedTemp, false);
        StoreButtonActions::SetActive(activatedPermanet, false);
        StoreButtonActions::SetActive(buyBtn, true);
        return;
    }
    const bool permanent = m_Product->isPermanent();
    StoreButtonActions::SetActive(activatedPermanet, permanent);
    StoreButtonActions::SetActive(activatedTemp, !permanent);
    // Only a limited product that is still available gets a deadline; for a permanent one
    // CountDown has nothing to do.
    if (!permanent && m_Product->isAvailable()) m_DateToFinishBooster = m_Product->activationTime();
    StoreButtonActions::SetActive(buyBtn, false);
}

void EnhancePremiumButton::ProductStockChanged(KxLib::Store::Product* const product) {
    if (!product) return;
    if (product->id() == m_storeId) {
        alredyBought();
        return;
    }
    // Another product matters only if it is a subscription; the redraw then waits until
    // WhenSubscribed calls back.
    const auto* const iap = dynamic_cast<const KxLib::IAP::IAPProduct*>(product);
    if (!iap || iap->iapType() != KxLib::IAP::IAPType::Subscription) return;
    const engine::Ref<EnhancePremiumButton> self(this);
    StartCoroutine(StoreButtonActions::WhenSubscribed([self](ZK::Store::TovoSubscriptionProduct&) {
        if (EnhancePremiumButton* const button = self.Get()) button->alredyBought();
    }));
}

void EnhancePremiumButton::ButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory || !StoreButtonActions::CheckInternet()) return;
    const engine::Ref<EnhancePremiumButton> self(this);
    inventory->BuyEnhancePremiumIAP(m_storeId, [self](const bool success) {
        // The button may be gone when the purchase ends, so it is reached through a reference that
        // then reads as empty. The result is shown in either case, on failure too.
        if (EnhancePremiumButton* const button = success ? self.Get() : nullptr) button->alredyBought();
        StoreButtonActions::ShowPurchaseResult(success);
    });
}

void EnhancePremiumButton::OnOfferEnds(const std::string& offerId) {
    if (offerId == m_storeId) gameObject().SetActive(false);
}

void EnhancePremiumButton::CountDown() {
    // A deadline of 0 means that no countdown is running.
    if (m_DateToFinishBooster == 0 || !m_Product || m_Product->isPermanent()) return;
    const std::int64_t remaining = m_DateToFinishBooster - engine::Clock::NowTicks();
    if (m_Product->isAvailable()) UpdateTimer(remaining);
    // With a deadline of 5000 ticks, the clock at 4200 leaves 800 and the method stops here; at
    // 5000 nothing is left and the steps below run once.
    if (remaining > 0) return;
    // Cleared before the redraw, because alredyBought may set a new deadline that clearing
    // afterwards would wipe out.
    m_DateToFinishBooster = 0;
    // The inventory checks its timed products first, so that the redraw shows the state after that
    // check.
    if (TovoInventory* const inventory = TovoInventory::Instance()) inventory->CheckTimeProduct();
    alredyBought();
}
