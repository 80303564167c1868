/*
 * Shows a description and closes through the manager's back step without a transition. Close does
 * not use GUIPopupPage::Answer, so it plays no button sound, runs no callback and is not retried
 * on later frames.
 */
#include "gui/screens/popups/gui_popups_processing_purchase.h"

#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_manager.h"

namespace ZK::UI {

void GUIPopupsProcessingPurchase::Describe(engine::TypeBuilder<GUIPopupsProcessingPurchase>& type) {
    type.Base<GUIPopupPage>()
        .Field("m_descriptionText", &GUIPopupsProcessingPurchase::m_descriptionText)
        .Method("Close", &GUIPopupsProcessingPurchase::Close);
}

void GUIPopupsProcessingPurchase::Start() {
    GUIPopupPage::Start();
    ShowDescription(m_descriptionText.Get(), true);
}

void GUIPopupsProcessingPurchase::Close() {
    GUIPopupPage::OnCancel();
    if (::UI::GUIManager* manager = ::UI::GUIManager::instance()) manager->BackUIWithNoTransition();
}

}  // namespace ZK::UI
