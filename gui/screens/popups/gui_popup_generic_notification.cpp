/*
 * Shows one description label on a popup page; `withParams` is false, so values under "params" are
 * ignored even beside a "descriptionId".
 */
#include "gui/screens/popups/gui_popup_generic_notification.h"

#include "gui/language/components/string_tm_settings.h"

namespace ZK::UI {

void GUIPopupGenericNotification::Describe(engine::TypeBuilder<GUIPopupGenericNotification>& type) {
    type.Base<GUIPopupPage>().Field("m_descriptionText", &GUIPopupGenericNotification::m_descriptionText);
}

void GUIPopupGenericNotification::Start() {
    GUIPopupPage::Start();
    ShowDescription(m_descriptionText.Get(), false);
}

}  // namespace ZK::UI
