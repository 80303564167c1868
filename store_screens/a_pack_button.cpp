/*
 * Moves a pack button between the pack's own price and a running offer. Start looks up the pack
 * and the product named by its offer id; when an offer runs and that product exists, the offer
 * price replaces the normal one and the countdown begins. Buying the offer product or the end of
 * the offer leads to DisableOffer, which brings the pack's price back. A click checks the offers
 * again and leaves the purchase itself to the subclass.
 */
#include "store_screens/a_pack_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/mesh_text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "store_screens/store_button_actions.h"

namespace {

using ZK::Store::TovoPackCoinsProduct;

// Adding and removing the listener both build the callback here, so the two name the same method
// and object.
Callback<KxLib::Store::Product*> PurchaseHandler(APackButton* button) {
    return Callback<KxLib::Store::Product*>::Bind<&APackButton::OnProductPurchased>(button);
}

// An empty id gives null before the inventory is asked, so a pack with no offer id simply has no
// offer product.
TovoPackCoinsProduct* FindPack(const std::string& id) {
    if (id.empty()) return nullptr;
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    return inventory ? inventory->FindProductIAP<TovoPackCoinsProduct>(id) : nullptr;
}

}  // namespace

void APackButton::Describe(engine::TypeBuilder<APackButton>& type) {
    type.Base<AIAPButton>().Field("m_offerPanel", &APackButton::m_offerPanel);
}

void APackButton::Awake() {
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
}

void APackButton::Start() {
    if (engine::GameObject* const panel = m_offerPanel.Get()) panel->SetActive(false);
    // The base binds the pack and may write its own price, so the offer price has to be written
    // after this call.
    AIAPButton::Start();
    m_product = FindPack(m_storeId);
    m_productOffer = m_product ? FindPack(m_product->offerId()) : nullptr;
    offerNow = CheckProductOffer(m_storeId);
    if (!offerNow || !m_productOffer) return;
    if (engine::GameObject* const panel = m_offerPanel.Get()) panel->SetActive(true);
    SetOfferPrice(m_productOffer);
    StartTimer();
}

void APackButton::OnDestroy() {
    AIAPButton::OnDestroy();
    Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
}

bool APackButton::CheckProductOffer(const std::string& productID) {
    const OfferManager* const offers = OfferManager::Instance();
    return offers && !offers->FindOffers(productID).empty();
}

// Writes the labels directly, because PriceUpdatedCallback drops a product whose id differs from
// the store id.
void APackButton::SetOfferPrice(const KxLib::IAP::IAPProduct* const product) {
    if (!product) return;
    if (engine::ui::MeshText* const code = m_CurrencyCodeText.Get()) code->text = product->currencyCode();
    if (engine::ui::MeshText* const price = m_PriceText.Get()) {
        price->text = Language::LanguageUtils::ConvertNumberToCurrency(product->price(),
                                                                       Language::LanguageSettings::currentLanguage());
    }
}

void APackButton::StartTimer() { StartOfferTimer(); }

void APackButton::OnProductPurchased(KxLib::Store::Product* const product) {
    if (!product) return;
    if (m_productOffer && product->id() == m_productOffer->id()) {
        DisableOffer();
        if (OfferManager* const offers = OfferManager::Instance()) offers->RemoveOffer(m_storeId);
        return;
    }
    OnOtherPurchase(*product);
}

void APackButton::DisableOffer() {
    if (engine::GameObject* const panel = m_offerPanel.Get()) panel->SetActive(false);
    // When no pack was found m_product is null, and the callback returns without touching the
    // labels.
    PriceUpdatedCallback(m_product);
}

void APackButton::OnOfferEnds(const std::string& offerId) {
    if (offerId == m_storeId) DisableOffer();
}

void APackButton::ButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    if (!CanBuy()) return;
    // m_productOffer stays set after an offer ends, so the offers are looked up again at the
    // click; otherwise an ended offer would still be sold.
    const bool sellsOffer = m_productOffer && CheckProductOffer(m_storeId);
    Buy(sellsOffer ? m_productOffer->id() : m_storeId, StoreButtonActions::ShowPurchaseResult);
}

void APackButton::PriceUpdatedCallback(KxLib::IAP::IAPProduct* const product) {
    // Keeps an update for another product from putting its quantity on this button.
    if (!product || product->id() != m_storeId) return;
    AIAPButton::PriceUpdatedCallback(product);
    if (const auto* const pack = dynamic_cast<const TovoPackCoinsProduct*>(product)) ShowQuantity(*pack);
}
