#pragma once

#include "engine/core/object.h"
#include "gui/screens/popups/gui_popup_page.h"

class StringTMSettings;

namespace ZK::UI {

// The purchase-in-progress box; the back key does nothing on it, the store closes it.
class GUIPopupsProcessingPurchase : public GUIPopupPage {
    ENGINE_COMPONENT_NAMED(GUIPopupsProcessingPurchase, "ZK.UI.GUIPopupsProcessingPurchase")
public:
    static void Describe(engine::TypeBuilder<GUIPopupsProcessingPurchase>& type);

    // Input off, then the "descriptionId" text (with "params") or the literal "description".
    void Start() override;
    // Removes the top screen (the whole popup container) at once, without a transition.
    void Close();

private:
    engine::Ref<StringTMSettings> m_descriptionText;
};

}  // namespace ZK::UI
