#include "services/consent/privacy_manager.h"

#include "platform/prefs/file_platform_prefs.h"

int PrivacyManager::GetPrivacyConsentStatus() {
    return platform::FilePlatformPrefs::Default().GetInt(consentPlayerPref, 0);
}

bool PrivacyManager::IsConsentCanceled() { return GetPrivacyConsentStatus() == kCcpaDeclined; }

bool PrivacyManager::IsCCPAAcceptedOrUnknown() { return !IsConsentCanceled(); }
