#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "platform/consent/consent_service.h"
#include "services/consent/consent_texts.h"

namespace engine {
class GameObject;
}

// Settles the player's privacy consent before the ads start, and answers what was settled.
// The state lives in the platform's preference store under "Consent_value" (absent reads 0):
// 0 unknown, 1 consent given, 2 CCPA accepted, 3 CCPA declined, 4 no consent required; every
// change is saved at once and each query reads the store afresh.
//
// Initialize copies a legacy "GDPR_value" of 1, then completes at once when consent was given
// or the device is offline, else asks the consent service: a GDPR dialog wish settles 1, no
// wish settles an unknown value as 4, and outside the GDPR zone the CCPA popup (0.1 s of real
// time later) settles 2 or 3 from its buttons. The completion runs once, false only when the
// service failed. Kept across scene loads once initialised. Main thread only.
class PrivacyManager : public engine::Component, public platform::IConsentInfoListener {
    ENGINE_COMPONENT(PrivacyManager)

public:
    using Completion = std::function<void(bool)>;

    static constexpr std::string_view consentPlayerPref = ConsentTexts::kConsentPref;
    static constexpr int kUnknown = 0;
    static constexpr int kGdprAccepted = 1;
    static constexpr int kCcpaAccepted = 2;
    static constexpr int kCcpaDeclined = 3;
    static constexpr int kNotRequired = 4;
    static constexpr double kPopupDelaySeconds = 0.1;

    // The manager of the current world: found by type on first use, then kept.
    static PrivacyManager* Instance();

    void Initialize(Completion callback);

    static int GetPrivacyConsentStatus();
    static bool IsConsentAccepted();
    static bool IsGDPRAccepted();
    static bool IsCCPAAccepted();
    // The player declined under the CCPA.
    static bool IsConsentCanceled();
    static bool IsCCPAAcceptedOrUnknown();
    // Stores 1 to 4 as given, anything else as 0.
    static void ChangePrivacyConsentStatus(int status);
    // Back to unknown, the native consent reset, then the app quits.
    void RevokeConsent();

    void OnAcceptCCPAButtonClick();
    void OnCancelCCPAButtonClick();
    void OnAcceptGDPRButtonClick();
    void OnPrivacyButtonClick();

    // Both do nothing for an absent object.
    engine::Routine ShowConsentPopup(engine::Ref<engine::GameObject> obj);
    void HideConsentRequest(engine::GameObject* obj);

    void onConsentInfoUpdated() override;
    void onFailedToUpdateConsentInfo(const std::string& error) override;

    const std::string& privacyURL() const { return m_privacyURL; }
    const std::string& stackConsentKey() const { return m_stackConsentKey; }
    engine::GameObject* CCPA() const { return m_CCPA.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<PrivacyManager>& type);

private:
    static void StoreConsent(int value);
    void RequestBegin();
    void ServiceRequest();
    // Runs the completion, once.
    void Complete(bool success);
    void SettleCcpa(int value);
    void NoPopupToShow();

    Completion callback;
    engine::Ref<engine::GameObject> m_CCPA;
    std::string m_privacyURL;
    std::string m_stackConsentKey;
    platform::ConsentService* consentManager = nullptr;
};
