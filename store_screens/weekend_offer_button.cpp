/*
 * Resolves the current weekend pack into a product and shows it as a store button. The same method
 * runs at start and on each purchase event, so price, discount and visibility follow the
 * inventory. Its result, m_product, is what a click passes to the offer page.
 */
#include "store_screens/weekend_offer_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_tovo_manager.h"
#include "engine/core/game_object.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/const_gui.h"
#include "store_screens/offers/offer_prices.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {

// Adding and removing both build their callback here, so the two name the same method and button
// and the removal can match the listener added in Start.
Callback<KxLib::Store::Product*> PurchaseHandler(WeekendOfferButton* button) {
    return Callback<KxLib::Store::Product*>::Bind<&WeekendOfferButton::UpdateWeekendOfferPack>(button);
}

}  // namespace

void WeekendOfferButton::Describe(engine::TypeBuilder<WeekendOfferButton>& type) {
    type.Base<AIAPButton>()
        .Field("m_index", &WeekendOfferButton::m_index)
        .Field("glow", &WeekendOfferButton::glow)
        .Field("m_discountText", &WeekendOfferButton::m_discountText);
}

void WeekendOfferButton::Start() {
    AIAPButton::Start();
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    // The argument is ignored by the method, so null serves for the first resolve.
    UpdateWeekendOfferPack(nullptr);
}

void WeekendOfferButton::Update() { StoreButtonActions::RotateGlow(glow); }

void WeekendOfferButton::OnDestroy() {
    Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    AIAPButton::OnDestroy();
}

void WeekendOfferButton::UpdateWeekendOfferPack(KxLib::Store::Product* /*product*/) {
    const OfferTovoManager* const offers = OfferTovoManager::Instance();
    const WeekendOfferPacks week = offers ? offers->GetCurrentWeekOffer() : WeekendOfferPacks::Empty;
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const std::string_view name = WeekendOfferPackNames::NameOf(week);
    // An empty week, a missing inventory and an unknown pack all end as null and share the hiding
    // branch below.
    m_product = week == WeekendOfferPacks::Empty || !inventory
                    ? nullptr
                    : inventory->FindProductIAP<ZK::Store::TovoStarterPackProduct>(name);
    if (!m_product) {
        gameObject().SetActive(false);
        return;
    }
    // The id goes in before BindProduct, so that the binding runs with this pack's id.
    m_storeId = m_product->id();
    BindProduct();
    const std::optional<int> discount = OfferPrices::WeekendDiscount(name);
    StringTMSettings* const text = m_discountText.Get();
    // Without a discount for the pack the label keeps its earlier text.
    if (text && discount) text->SetAttribute({std::to_string(*discount)});
}

void WeekendOfferButton::ButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    // Widened to the general product pointer first, because the extra is stored under the type it
    // is given with.
    ZK::Store::TovoIAPProduct* const pack = m_product;
    StoreButtonActions::ShowPage(UI::ConstGUI::push, m_index, {std::string(OfferTexts::kProductKey), pack});
}
