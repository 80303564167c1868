#include "services/consent/gui_gdpr.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/consent/privacy_manager.h"

void GuiGDPR::OnAcceptButtonClick() {
    gameObject().world().Destroy(&gameObject());
    if (PrivacyManager* manager = PrivacyManager::Instance()) manager->OnAcceptGDPRButtonClick();
}

void GuiGDPR::OnPrivacyButtonClick() {
    if (PrivacyManager* manager = PrivacyManager::Instance()) manager->OnPrivacyButtonClick();
}
