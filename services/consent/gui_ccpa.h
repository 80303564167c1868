#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The CCPA popup's buttons: accept or decline hide the popup and settle the consent through the
// privacy manager; the privacy button opens its policy page.
class GuiCCPA : public engine::Component {
    ENGINE_COMPONENT(GuiCCPA)

public:
    void OnAcceptButtonClick();
    void OnDeclineButtonClick();
    void OnPrivacyButtonClick();

    static void Describe(engine::TypeBuilder<GuiCCPA>& type) {
        type.Method("OnAcceptButtonClick", &GuiCCPA::OnAcceptButtonClick)
            .Method("OnDeclineButtonClick", &GuiCCPA::OnDeclineButtonClick)
            .Method("OnPrivacyButtonClick", &GuiCCPA::OnPrivacyButtonClick);
    }
};
