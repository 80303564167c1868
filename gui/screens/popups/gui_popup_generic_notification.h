#pragma once

#include "engine/core/object.h"
#include "gui/screens/popups/gui_popup_page.h"

class StringTMSettings;

namespace ZK::UI {

// A notice without buttons; the back key does nothing on it.
class GUIPopupGenericNotification : public GUIPopupPage {
    ENGINE_COMPONENT_NAMED(GUIPopupGenericNotification, "ZK.UI.GUIPopupGenericNotification")
public:
    static void Describe(engine::TypeBuilder<GUIPopupGenericNotification>& type);

    // Input off, then the "descriptionId" text or the literal "description".
    void Start() override;

private:
    engine::Ref<StringTMSettings> m_descriptionText;
};

}  // namespace ZK::UI
