/*
 * Keeps a store button in step with the price of the in-app product named by m_storeId. Start
 * looks the product up: a known price fills the labels and enables the button at once, while a
 * price of 0 leaves it disabled and waiting for the inventory's price event. Both routes end in
 * PriceUpdatedCallback, the one place that enables the button. StartOfferTimer separately feeds
 * the countdown label, and OnDestroy ends the subscriptions and the countdown.
 */
#include "store_screens/a_iap_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/ui/mesh_text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "store_screens/iap_timer_text.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

using KxLib::IAP::IAPProduct;

Callback<std::string> OfferEndsHandler(AIAPButton* button) {
    return Callback<std::string>::Bind<&AIAPButton::OnOfferEnds>(button);
}

Callback<IAPProduct*> PriceHandler(AIAPButton* button) {
    return Callback<IAPProduct*>::Bind<&AIAPButton::PriceUpdatedCallback>(button);
}

void SetText(const engine::Ref<engine::ui::MeshText>& label, const std::string_view text) {
    // A label that is not set or no longer exists is skipped, so a button may do without some of
    // them.
    if (engine::ui::MeshText* const live = label.Get()) live->text.assign(text);
}

}  // namespace

void AIAPButton::Describe(engine::TypeBuilder<AIAPButton>& type) {
    type.Field("m_storeId", &AIAPButton::m_storeId)
        .Field("m_CurrencyCodeText", &AIAPButton::m_CurrencyCodeText)
        .Field("m_PriceText", &AIAPButton::m_PriceText)
        .Field("m_TimeText", &AIAPButton::m_TimeText)
        .Field("m_ButtonDisabler", &AIAPButton::m_ButtonDisabler)
        .Method("ButtonOnClick", &AIAPButton::ButtonOnClick);
}

void AIAPButton::Start() {
    // Must come before BindProduct, which already switches the disabler.
    m_ButtonDisabler.InitDisabler();
    Messenger::AddListener(TovoEvent::OfferEvents::OfferEnds, OfferEndsHandler(this));
    BindProduct();
}

void AIAPButton::BindProduct() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    auto* const product = inventory ? inventory->FindProductIAP<ZK::Store::TovoIAPProduct>(m_storeId) : nullptr;
    // Without an inventory or a matching product the button is left as it is, with no price
    // subscription.
    if (!product) return;
    m_ButtonDisabler.DisableButton();
    // Exactly 0 stands for a price that has not arrived yet, not for a free product.
    if (product->price() == 0.0F) {
        // The flag keeps a repeated bind from subscribing twice, since OnDestroy removes the
        // handler only once.
        if (!m_isAddListener) AddListener();
        m_isAddListener = true;
        m_ButtonDisabler.DisableButton();
    } else {
        PriceUpdatedCallback(product);
    }
}

void AIAPButton::OnDestroy() {
    Messenger::RemoveListener(TovoEvent::OfferEvents::OfferEnds, OfferEndsHandler(this));
    if (m_isAddListener) RemoveListener();
    StoreButtonActions::StopOfferCountdown(m_offerTimer);
}

void AIAPButton::OnOfferEnds(const std::string& /*offerId*/) {}

void AIAPButton::AddListener() {
    Messenger::AddListener(TovoEvent::InventoryEvents::IapPriceProductUpdated, PriceHandler(this));
}

void AIAPButton::RemoveListener() {
    Messenger::RemoveListener(TovoEvent::InventoryEvents::IapPriceProductUpdated, PriceHandler(this));
}

void AIAPButton::PriceUpdatedCallback(IAPProduct* const product) {
    // The event is shared by the store's products, so each button has to pick out its own id.
    if (!product || product->id() != m_storeId) return;
    // An update can still carry no price; the placeholder is shown and the button's enabled state
    // is not touched.
    if (product->price() == 0.0F) {
        SetText(m_CurrencyCodeText, "");
        SetText(m_PriceText, StoreScreensTexts::kNoPrice);
        return;
    }
    SetText(m_CurrencyCodeText, product->currencyCode());
    SetText(m_PriceText,
            Language::LanguageUtils::ConvertNumberToCurrency(product->price(), Language::LanguageSettings::currentLanguage()));
    // Reached only with a real price. The subscription stays after this, so later price changes
    // refresh the labels too.
    m_ButtonDisabler.ActiveButton();
}

void AIAPButton::UpdateTimer(const std::int64_t remainingTicks) {
    // Formats straight into the label's own string, so a tick needs no temporary text here.
    if (engine::ui::MeshText* const label = m_TimeText.Get()) IAPTimerText::Format(remainingTicks, label->text);
}

void AIAPButton::StartOfferTimer() {
    // The countdown holds a Ref instead of `this`, so a tick that comes after the button is gone
    // finds null and does nothing.
    const engine::Ref<AIAPButton> self(this);
    m_offerTimer = StoreButtonActions::StartOfferCountdown(m_storeId, [self](const std::int64_t span) {
        if (AIAPButton* const button = self.Get()) button->UpdateTimer(span);
    });
}
