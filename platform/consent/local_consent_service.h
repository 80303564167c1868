#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/consent/consent_service.h"

namespace platform {

// The offline consent service. A request is answered from its script on the next frame's
// drain of the current world's main-thread queue: a failure with the scripted error, else an
// update with the scripted should-show flag and zone (before the first answer both read
// unknown). With answering off, requests stay pending until AnswerPending. Outside the GDPR and
// CCPA zones by default, and no dialog wanted.
class LocalConsentService final : public ConsentService {
public:
    struct Script {
        ConsentShouldShow shouldShow = ConsentShouldShow::False;
        PrivacyZone zone = PrivacyZone::None;
        std::optional<std::string> failure;
        bool answers = true;
    };

    LocalConsentService() = default;
    LocalConsentService(const LocalConsentService&) = delete;
    LocalConsentService& operator=(const LocalConsentService&) = delete;
    ~LocalConsentService() override;

    void SetScript(Script script) { m_script = std::move(script); }

    void RequestConsentInfoUpdate(std::string_view appKey, IConsentInfoListener& listener) override;
    void Cancel(const IConsentInfoListener& listener) override;
    ConsentShouldShow shouldShow() const override { return m_shouldShow; }
    PrivacyZone zone() const override { return m_zone; }

    // Answers every pending request now, from the script.
    void AnswerPending();

    std::size_t requestCount() const { return m_requestCount; }
    const std::string& lastAppKey() const { return m_lastAppKey; }
    std::size_t pendingCount() const { return m_pending.size(); }

private:
    void PostAnswer();

    Script m_script;
    ConsentShouldShow m_shouldShow = ConsentShouldShow::Unknown;
    PrivacyZone m_zone = PrivacyZone::Unknown;
    std::vector<IConsentInfoListener*> m_pending;
    std::size_t m_requestCount = 0;
    std::string m_lastAppKey;
    // Tells a posted answer that the service is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace platform
