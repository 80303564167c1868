#include "services/consent/gui_ccpa.h"

#include "engine/core/game_object.h"
#include "services/consent/privacy_manager.h"

void GuiCCPA::OnAcceptButtonClick() {
    gameObject().SetActive(false);
    if (PrivacyManager* manager = PrivacyManager::Instance()) manager->OnAcceptCCPAButtonClick();
}

void GuiCCPA::OnDeclineButtonClick() {
    gameObject().SetActive(false);
    if (PrivacyManager* manager = PrivacyManager::Instance()) manager->OnCancelCCPAButtonClick();
}

void GuiCCPA::OnPrivacyButtonClick() {
    if (PrivacyManager* manager = PrivacyManager::Instance()) manager->OnPrivacyButtonClick();
}
