/*
 * Presents one starter pack, chosen by a registered id, and sells it. Start first starts the
 * starter-pack offers that are not yet initialized, then fills the content labels, and finally
 * sets up the price listener and the count-down for its own pack. The same id serves for the
 * product lookups, the timer and the purchase. The purchase result closes the container and opens
 * a result page that receives the page's close callback.
 */
#include "store_screens/offers/gui_push_starter_pack.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/const_gui.h"
#include "store_screens/offers/offer_prices.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/offers/pack_contents.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = OfferTexts;
using UI::ConstGUI;

}  // namespace

// No code here assigns m_starterPackId. It is registered as a field so that its value comes from
// the page's data, which lets one class serve several packs.
void GUI_PushStarterPack::Describe(engine::TypeBuilder<GUI_PushStarterPack>& type) {
    type.Base<AOfferPage>()
        .Field("m_starterPackId", &GUI_PushStarterPack::m_starterPackId)
        .Field("m_coinsText", &GUI_PushStarterPack::m_coinsText)
        .Field("m_csmBoardsText", &GUI_PushStarterPack::m_csmBoardsText)
        .Field("m_csmJetpackText", &GUI_PushStarterPack::m_csmJetpackText)
        .Field("m_premiumCoins", &GUI_PushStarterPack::m_premiumCoins);
}

void GUI_PushStarterPack::Start() {
    GUIBase::Start();
    ReadCallbackOnClose();
    // Runs before StartOfferTimer, so this pack's offer has had its chance to start when the
    // count-down is set up.
    StartStarterPackOffers();
    ShowContents();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    ListenForPrice(inventory ? inventory->FindProductIAP<ZK::Store::TovoStarterPackProduct>(m_starterPackId) : nullptr);
    StartOfferTimer(m_starterPackId);
}

void GUI_PushStarterPack::BuyButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    BuyPackAfterWait(m_starterPackId);
}

void GUI_PushStarterPack::StartStarterPackOffers() {
    OfferManager* const offers = OfferManager::Instance();
    if (!offers) return;
    for (const std::string& id : offers->FindOffers(T::kStarterPackOffers)) {
        const OfferManager::Offer* const offer = offers->GetOffer(id);
        // Offers already initialized are skipped, so opening the page again neither announces nor
        // restarts them.
        if (!offer || offers->IsInitialized(id)) continue;
        // The fraction of a day is dropped: with 1440 as the divisor, a duration of 4320 gives 3,
        // 2000 gives 1 and 1000 gives 0.
        const int days = static_cast<int>(offer->duration()) / T::kMinutesPerDay;
        Messenger::Broadcast<int>(TovoEvent::NotificationEvents::StarterPack, days);
        offers->StartOffer(id);
    }
}

std::optional<float> GUI_PushStarterPack::OldPrice(const float price) const { return OfferPrices::DoubledPrice(price); }

void GUI_PushStarterPack::OnPurchased(const bool success) {
    // Both values are copied before the close, since the continuation must not depend on members
    // of a page that is being closed.
    const std::string id = m_starterPackId;
    const UI::Action callback = m_callbackOnClose;
    CloseContainer([success, id, callback] {
        if (!success) {
            // The callback is handed on to the result page rather than run here; the success page
            // gets it too, together with the product.
            StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::purchaseFailed,
                                         {std::string(T::kCallbackOnCloseKey), callback});
            return;
        }
        const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
        // The product is looked up again by id after the close. Without an inventory the extra
        // holds null.
        KxLib::IAP::IAPProduct* const product = inventory ? inventory->FindProductIAP(id) : nullptr;
        StoreButtonActions::ShowPage(ConstGUI::transactionInfo, ConstGUI::TransactionInfo::starterpackPuchased,
                                     {std::string(T::kProductKey), product, std::string(T::kCallbackOnCloseKey), callback});
    });
}

void GUI_PushStarterPack::ShowContents() const {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const auto* const pack = inventory ? inventory->FindProductIAP<ZK::Store::TovoStarterPackProduct>(m_starterPackId) : nullptr;
    // When the pack is not found, the labels keep whatever text they already have.
    if (!pack) return;
    // The amounts come from the product itself, so a change to the pack's contents shows up here
    // without touching the page.
    PackContents::ShowCurrency(m_coinsText, *pack, CurrencyType::virtualCoin);
    PackContents::ShowProduct(m_csmBoardsText, *pack, T::kBoardEntry);
    PackContents::ShowProduct(m_csmJetpackText, *pack, T::kStartBoostEntry);
    PackContents::ShowCurrency(m_premiumCoins, *pack, CurrencyType::premiumCoin);
}
