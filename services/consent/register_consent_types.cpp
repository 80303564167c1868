/*
 * Registers PrivacyManager, GuiCCPA and GuiGDPR as engine components in one call and keeps no
 * state of its own.
 */
#include "services/consent/register_consent_types.h"

#include "engine/core/type_registry.h"
#include "services/consent/gui_ccpa.h"
#include "services/consent/gui_gdpr.h"
#include "services/consent/privacy_manager.h"

void RegisterServicesConsentTypes() {
    engine::RegisterComponent<PrivacyManager>();
    engine::RegisterComponent<GuiCCPA>();
    engine::RegisterComponent<GuiGDPR>();
}
