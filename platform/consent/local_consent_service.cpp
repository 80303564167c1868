/*
 * Queues listeners in m_pending and answers them from the script, either through the world's
 * main-thread queue or by a direct AnswerPending. The script is read when the answer runs, not
 * when the request is made.
 */
#include "platform/consent/local_consent_service.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/world.h"

namespace platform {

LocalConsentService::~LocalConsentService() { *m_alive = false; }

void LocalConsentService::RequestConsentInfoUpdate(const std::string_view appKey, IConsentInfoListener& listener) {
    ++m_requestCount;
    m_lastAppKey = std::string(appKey);
    m_pending.push_back(&listener);
    // Each request posts its own answer, but the first to run serves the whole list: after two
    // requests the second finds it empty.
    if (m_script.answers) PostAnswer();
}

void LocalConsentService::Cancel(const IConsentInfoListener& listener) {
    std::erase(m_pending, &listener);
}

void LocalConsentService::PostAnswer() {
    // The queue may run this after the service is destroyed, so the flag is checked before this is
    // used.
    engine::World::Current().mainThreadQueue().Post([this, alive = std::weak_ptr<bool>(m_alive)] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) AnswerPending();
    });
}

void LocalConsentService::AnswerPending() {
    // A listener may ask again while it is answered: that request waits for its own answer.
    const std::vector<IConsentInfoListener*> answered = std::exchange(m_pending, {});
    for (IConsentInfoListener* const listener : answered) {
        // A failure leaves the flag and zone from the last successful answer in place.
        if (m_script.failure) {
            listener->onFailedToUpdateConsentInfo(*m_script.failure);
            continue;
        }
        m_shouldShow = m_script.shouldShow;
        m_zone = m_script.zone;
        listener->onConsentInfoUpdated();
    }
}

}  // namespace platform
