/*
 * Sells one coin pack at the price of a second product that the pack names through its offerId.
 * Start takes the pack from the page's extras, shows its contents, starts its timed offer, then
 * sets up the price listener and the count-down on the same id. A price update for the pack makes
 * the page look up the offer product and write that product's price. The buy button uses the
 * product found there, and the answer closes the container before a result page opens.
 */
#include "store_screens/offers/gui_push_coins_pack.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_tovo_manager.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/text.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "gui/screens/const_gui.h"
#include "store_screens/offers/offer_prices.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = OfferTexts;
using UI::ConstGUI;
using ZK::Store::TovoInventory;
using ZK::Store::TovoPackCoinsProduct;

constexpr std::string_view kNoCoinPack = "GUI_PushCoinsPack - the page was opened without a coin pack";

}  // namespace

void GUI_PushCoinsPack::Describe(engine::TypeBuilder<GUI_PushCoinsPack>& type) {
    type.Base<AOfferPage>()
        .Field("m_IAPNameText", &GUI_PushCoinsPack::m_IAPNameText)
        .Field("m_IAPImage", &GUI_PushCoinsPack::m_IAPImage)
        .Field("m_IAPCoinsText", &GUI_PushCoinsPack::m_IAPCoinsText);
}

void GUI_PushCoinsPack::Start() {
    GUIBase::Start();
    ReadCallbackOnClose();
    m_coinsPack = GetObjectExtra<TovoPackCoinsProduct*>(std::string(T::kProductKey), nullptr);
    // Without a pack the id stays empty and no offer, listener or timer is started; the later
    // methods check for this state themselves.
    if (!m_coinsPack) {
        engine::Log::Warning(kNoCoinPack);
        return;
    }
    m_IAPId = m_coinsPack->id();
    ShowPack();
    if (OfferTovoManager* const offers = OfferTovoManager::Instance()) offers->StartIAPOffer(m_IAPId);
    ListenForPrice(m_coinsPack);
    StartOfferTimer(m_IAPId);
}

void GUI_PushCoinsPack::PriceUpdatedCallback(KxLib::IAP::IAPProduct* const product) {
    // The update is matched against the pack's own id, although the price then written is the
    // offer product's. The empty check stops a product with an empty id from matching a page that
    // has no pack.
    if (!product || m_IAPId.empty() || product->id() != m_IAPId) return;
    ShowOfferPrice();
}

void GUI_PushCoinsPack::SetOfferPrice(const KxLib::IAP::IAPProduct* const product) {
    if (product) WritePrices(*product);
}

void GUI_PushCoinsPack::BuyButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    TovoInventory* const inventory = TovoInventory::Instance();
    // BeginPurchase comes last in the condition, so it is not called when the pack or the
    // inventory is missing.
    if (!m_coinsPack || !inventory || !BeginPurchase()) return;
    // Until a price update has found the offer product, the pack's own id is bought instead.
    inventory->BuyPremiumCoinsIAP(m_coinsPackOffer ? m_coinsPackOffer->id() : m_IAPId, PurchaseAnswer());
}

std::string GUI_PushCoinsPack::CoinsText(const int coins) {
    if (coins == 0) return {};
    return Language::LanguageUtils::ConvertNumberToCurrency(coins, Language::LanguageSettings::currentLanguage());
}

std::optional<float> GUI_PushCoinsPack::OldPrice(const float price) const { return OfferPrices::DoubledPrice(price); }

void GUI_PushCoinsPack::OnPurchased(const bool success) {
    // The id and callback are copied because the continuation belongs to closing this page's
    // container; it captures values only and never touches the page.
    const std::string id = m_IAPId;
    const UI::Action callback = m_callbackOnClose;
    CloseContainer([success, id, callback] {
        const UI::ExtraPairs extras{std::string(T::kCallbackOnCloseKey), callback};
        if (!success) {
            StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseFailed, extras);
            return;
        }
        StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseSuccess, extras);
        // Reached only after a successful purchase; a failed one returns above and leaves the
        // offer in place.
        if (OfferManager* const offers = OfferManager::Instance()) offers->RemoveOffer(id);
    });
}

// Reads m_coinsPack without a check, so it may run only after Start has found a pack.
void GUI_PushCoinsPack::ShowPack() const {
    if (engine::ui::MeshText* const name = m_IAPNameText.Get()) {
        name->text = Language::LanguageSettings::GetString(m_coinsPack->name());
    }
    SetLabel(m_IAPCoinsText, CoinsText(m_coinsPack->quantityCoins()));
    if (engine::ui::Image* const image = m_IAPImage.Get()) image->sprite = m_coinsPack->icon();
}

void GUI_PushCoinsPack::ShowOfferPrice() {
    if (!m_coinsPack || m_coinsPack->offerId().empty()) return;
    const TovoInventory* const inventory = TovoInventory::Instance();
    // A failed lookup stores null: SetOfferPrice then writes nothing, and the buy button falls
    // back to the pack's id.
    m_coinsPackOffer = inventory ? inventory->FindProductIAP<TovoPackCoinsProduct>(m_coinsPack->offerId()) : nullptr;
    SetOfferPrice(m_coinsPackOffer);
}
