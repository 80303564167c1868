#pragma once

#include <string_view>

// The player's privacy-consent state as stored in the platform's preference store under
// "Consent_value" (absent reads 0): 0 unknown, 1 consent given, 2 CCPA accepted, 3 CCPA
// declined, 4 no consent required. Each query reads the store afresh. Main thread only.
class PrivacyManager {
public:
    static constexpr std::string_view consentPlayerPref = "Consent_value";
    static constexpr int kCcpaDeclined = 3;

    PrivacyManager() = delete;

    static int GetPrivacyConsentStatus();
    // The player declined under the CCPA.
    static bool IsConsentCanceled();
    static bool IsCCPAAcceptedOrUnknown();
};
