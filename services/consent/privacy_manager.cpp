#include "services/consent/privacy_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "platform/links/link_opener.h"
#include "platform/native/device_platform.h"
#include "platform/native/internet_reachability.h"
#include "platform/prefs/file_platform_prefs.h"
#include "services/ads/kx_ads.h"
#include "services/consent/consent_settings.h"
#include "services/log/log_manager.h"

using Service = engine::SceneService<PrivacyManager>;

namespace {

platform::IPlatformPrefs& Prefs() { return platform::FilePlatformPrefs::Default(); }

}  // namespace

void PrivacyManager::Describe(engine::TypeBuilder<PrivacyManager>& type) {
    type.Field("CCPA", &PrivacyManager::m_CCPA)
        .Method("OnAcceptCCPAButtonClick", &PrivacyManager::OnAcceptCCPAButtonClick)
        .Method("OnCancelCCPAButtonClick", &PrivacyManager::OnCancelCCPAButtonClick)
        .Method("OnAcceptGDPRButtonClick", &PrivacyManager::OnAcceptGDPRButtonClick)
        .Method("OnPrivacyButtonClick", &PrivacyManager::OnPrivacyButtonClick);
}

PrivacyManager* PrivacyManager::Instance() { return Service::Find(); }

void PrivacyManager::Awake() {
    if (const LogManager* log = LogManager::Instance()) {
        log->LogMessage(ConsentTexts::kLogClass, ConsentTexts::kAwake, logType::debug);
    }
    m_privacyURL = ConsentSettings::Load(gameObject().world().resources()).privacyHost;
    m_privacyURL.append(ConsentTexts::kPrivacyPath);
}

void PrivacyManager::OnDestroy() {
    // A client no longer installed may be gone already; one still installed forgets this listener.
    if (consentManager && consentManager == &platform::ConsentService::Current()) {
        consentManager->Cancel(*this);
    }
    Service::Unregister(*this);
}

// ---- Consent step ---------------------------------------------------------------------------

void PrivacyManager::Initialize(Completion completion) {
    callback = std::move(completion);
    engine::World& world = gameObject().world();
    world.DontDestroyOnLoad(gameObject());
    Service::Register(*this);
    if (Prefs().GetInt(ConsentTexts::kLegacyGdprPref, 0) == kGdprAccepted) StoreConsent(kGdprAccepted);
    const ConsentSettings settings = ConsentSettings::Load(world.resources());
    switch (platform::DevicePlatform::Current().platform()) {
        case platform::RuntimePlatform::Android: m_stackConsentKey = settings.stackConcentKeyForAndroid; break;
        case platform::RuntimePlatform::IPhonePlayer: m_stackConsentKey = settings.stackConcentkeyForApple; break;
        case platform::RuntimePlatform::Other: m_stackConsentKey.clear(); break;
    }
    consentManager = &platform::ConsentService::Current();
    RequestBegin();
}

void PrivacyManager::RequestBegin() {
    if (GetPrivacyConsentStatus() == kGdprAccepted) {
        Complete(true);
        return;
    }
    ServiceRequest();
}

void PrivacyManager::ServiceRequest() {
    if (!platform::InternetReachability::Current().reachable()) {
        Complete(true);
        return;
    }
    consentManager->RequestConsentInfoUpdate(m_stackConsentKey, *this);
}

void PrivacyManager::onConsentInfoUpdated() {
    const platform::ConsentShouldShow shouldShow = consentManager->shouldShow();
    const platform::PrivacyZone zone = consentManager->zone();
    engine::Log::Info(platform::ConsentShouldShowName(shouldShow));
    engine::Log::Info(platform::PrivacyZoneName(zone));
    if (shouldShow != platform::ConsentShouldShow::True) {
        if (GetPrivacyConsentStatus() == kUnknown) StoreConsent(kNotRequired);
        Complete(true);
        return;
    }
    if (zone == platform::PrivacyZone::GDPR) {
        Complete(true);
        StoreConsent(kGdprAccepted);
        return;
    }
    const int status = GetPrivacyConsentStatus();
    if (status == kCcpaAccepted || status == kCcpaDeclined) {
        Complete(true);
        return;
    }
    if (!m_CCPA) {
        NoPopupToShow();
        return;
    }
    StartCoroutine(ShowConsentPopup(m_CCPA));
}

void PrivacyManager::onFailedToUpdateConsentInfo(const std::string& /*error*/) { Complete(false); }

void PrivacyManager::Complete(const bool success) {
    if (const Completion completion = std::exchange(callback, nullptr)) completion(success);
}

// ---- Popups ---------------------------------------------------------------------------------

engine::Routine PrivacyManager::ShowConsentPopup(const engine::Ref<engine::GameObject> obj) {
    if (!obj) co_return;
    co_await engine::WaitForSecondsRealtime(kPopupDelaySeconds);
    if (engine::GameObject* const popup = obj.Get()) {
        popup->SetActive(true);
    } else {
        NoPopupToShow();
    }
}

void PrivacyManager::NoPopupToShow() {
    // Nobody could ever answer: start-up goes on with the consent unsettled.
    engine::Log::Error(ConsentTexts::kNoCcpaPopup);
    Complete(true);
}

void PrivacyManager::HideConsentRequest(engine::GameObject* const obj) {
    if (obj) obj->SetActive(false);
}

void PrivacyManager::SettleCcpa(const int value) {
    StoreConsent(value);
    HideConsentRequest(m_CCPA.Get());
    Complete(true);
}

void PrivacyManager::OnAcceptCCPAButtonClick() { SettleCcpa(kCcpaAccepted); }

void PrivacyManager::OnCancelCCPAButtonClick() { SettleCcpa(kCcpaDeclined); }

void PrivacyManager::OnAcceptGDPRButtonClick() {
    StoreConsent(kGdprAccepted);
    Complete(true);
}

void PrivacyManager::OnPrivacyButtonClick() { platform::LinkOpener::Current().OpenURL(m_privacyURL); }

// ---- Stored state ---------------------------------------------------------------------------

void PrivacyManager::StoreConsent(const int value) {
    platform::IPlatformPrefs& prefs = Prefs();
    prefs.SetInt(consentPlayerPref, value);
    prefs.Save();
}

int PrivacyManager::GetPrivacyConsentStatus() { return Prefs().GetInt(consentPlayerPref, kUnknown); }

bool PrivacyManager::IsConsentAccepted() {
    const int status = GetPrivacyConsentStatus();
    return status == kGdprAccepted || status == kCcpaAccepted;
}

bool PrivacyManager::IsGDPRAccepted() { return GetPrivacyConsentStatus() == kGdprAccepted; }

bool PrivacyManager::IsCCPAAccepted() { return GetPrivacyConsentStatus() == kCcpaAccepted; }

bool PrivacyManager::IsConsentCanceled() { return GetPrivacyConsentStatus() == kCcpaDeclined; }

bool PrivacyManager::IsCCPAAcceptedOrUnknown() { return !IsConsentCanceled(); }

void PrivacyManager::ChangePrivacyConsentStatus(const int status) {
    StoreConsent(status >= kGdprAccepted && status <= kNotRequired ? status : kUnknown);
}

void PrivacyManager::RevokeConsent() {
    StoreConsent(kUnknown);
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    if (!ads) {
        engine::Log::Error(ConsentTexts::kNoAdFrontEnd);
        engine::World& world = gameObject().world();
        world.mainThreadQueue().Post([&world] { world.Quit(); });
        return;
    }
    ads->ResetConsent();
    ads->CloseApp();
}
