/*
 * Connects a number label to the currency stock events. Start subscribes and OnDestroy
 * unsubscribes, while OnEnable rewrites the label; derived panels supply the number and react to
 * the event.
 */
#include "store_screens/panels/a_currency_panel.h"

#include "engine/core/game_object.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"

namespace {

using ZK::Store::TovoCurrency;

Callback<TovoCurrency*> Handler(ACurrencyPanel* panel) {
    return Callback<TovoCurrency*>::Bind<&ACurrencyPanel::UpdateCurrency>(panel);
}

}  // namespace

void ACurrencyPanel::Describe(engine::TypeBuilder<ACurrencyPanel>& type) { type.Field("m_text", &ACurrencyPanel::m_text); }

void ACurrencyPanel::Start() { Listen(true); }

void ACurrencyPanel::OnEnable() { WriteLabel(); }

void ACurrencyPanel::OnDestroy() { Listen(false); }

void ACurrencyPanel::Listen(const bool listen) {
    // A repeated call changes nothing, so the handler is never added twice, and a panel destroyed
    // before its start removes none.
    if (listen == m_listening) return;
    m_listening = listen;
    Messenger::SetListening(listen, TovoEvent::InventoryEvents::CurrencyStockChanged, Handler(this));
}

engine::ui::MeshText* ACurrencyPanel::label() {
    // The component found is kept in m_text, so later calls need no new search.
    if (!m_text) m_text = GetComponent<engine::ui::MeshText>();
    return m_text.Get();
}

void ACurrencyPanel::WriteLabel() {
    if (engine::ui::MeshText* const text = label()) {
        text->text = Language::LanguageUtils::ConvertNumberToCurrency(shownNumber(),
                                                                      Language::LanguageSettings::currentLanguage());
    }
}

void ACurrencyPanel::HideAtZero() {
    // This only ever hides; showing the panel again is left to the derived class.
    if (shownNumber() == 0) gameObject().SetActive(false);
}
