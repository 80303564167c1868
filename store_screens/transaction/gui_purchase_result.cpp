/*
 * Takes the opener's close handler from the page's extras at start and passes it to the GUI
 * manager on cancel.
 */
#include "store_screens/transaction/gui_purchase_result.h"

#include <string>

#include "gui/screens/gui_manager.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/transaction/transaction_texts.h"

void GUIPurchaseResult::Describe(engine::TypeBuilder<GUIPurchaseResult>& type) {
    type.Base<UI::GUIBase>().Method("OnCancel", &GUIPurchaseResult::OnCancel);
}

UI::Action GUIPurchaseResult::CallbackOnClose(const UI::GUIBase& page) {
    return page.GetObjectExtra<UI::Action>(std::string(TransactionTexts::kCallbackOnClose), nullptr);
}

void GUIPurchaseResult::Start() {
    GUIBase::Start();
    // Read once here, after the base start: OnCancel uses this copy, so an extra replaced later
    // has no effect.
    m_callbackOnClose = CallbackOnClose(*this);
}

void GUIPurchaseResult::OnCancel() {
    StoreButtonActions::PlayClickSound();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI(m_callbackOnClose);
}
