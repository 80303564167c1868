#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The GDPR popup's buttons: accept removes the popup and gives consent through the privacy
// manager; the privacy button opens its policy page.
class GuiGDPR : public engine::Component {
    ENGINE_COMPONENT(GuiGDPR)

public:
    void OnAcceptButtonClick();
    void OnPrivacyButtonClick();

    static void Describe(engine::TypeBuilder<GuiGDPR>& type) {
        type.Method("OnAcceptButtonClick", &GuiGDPR::OnAcceptButtonClick)
            .Method("OnPrivacyButtonClick", &GuiGDPR::OnPrivacyButtonClick);
    }
};
