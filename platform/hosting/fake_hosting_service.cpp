/*
 * Simulates the hosting service through public fields that a test sets beforehand and reads
 * afterwards. The requests build on each other: ProcessReady needs a successful InitSdk,
 * ActivateGameSession needs a ready port, and player sessions need an activation. Callbacks run
 * only inside Poll, between ProcessReady and ProcessEnding.
 */
#include "platform/hosting/fake_hosting_service.h"

namespace platform {

namespace {

const HostingOutcome kNotInitialized = HostingOutcome::Error("The hosting service is not initialised");
const HostingOutcome kNotReady = HostingOutcome::Error("The process has not reported itself ready");

}  // namespace

HostingOutcome FakeHostingService::InitSdk() {
    initialized = initSucceeds;
    return initialized ? HostingOutcome::Ok() : kNotInitialized;
}

HostingOutcome FakeHostingService::ProcessReady(const int port, HostingCallbacks callbacks) {
    if (!initialized) return kNotInitialized;
    readyPort = port;
    m_callbacks = std::move(callbacks);
    return HostingOutcome::Ok();
}

HostingOutcome FakeHostingService::ActivateGameSession() {
    if (!readyPort) return kNotReady;
    ++activations;
    return HostingOutcome::Ok();
}

// The request is recorded before any check, so refused ones show up in acceptRequests too.
HostingOutcome FakeHostingService::AcceptPlayerSession(const std::string_view playerSessionId) {
    acceptRequests.emplace_back(playerSessionId);
    if (activations == 0) return HostingOutcome::Error("No game session is active");
    if (acceptEveryPlayerSession || acceptedPlayerSessions.contains(playerSessionId)) return HostingOutcome::Ok();
    return HostingOutcome::Error(refusalText);
}

HostingOutcome FakeHostingService::UpdatePlayerSessionCreationPolicy(const PlayerSessionCreationPolicy policy) {
    policies.push_back(policy);
    return activations == 0 ? HostingOutcome::Error("No game session is active") : HostingOutcome::Ok();
}

HostingOutcome FakeHostingService::ProcessEnding() {
    if (!initialized) return kNotInitialized;
    ended = true;
    return HostingOutcome::Ok();
}

void FakeHostingService::Poll(const double elapsedSeconds) {
    // Returning here consumes nothing: a session or termination scheduled before ProcessReady
    // waits for the first Poll after it.
    if (!readyPort || ended) return;
    if (m_pendingSession) {
        // Copied and cleared before the call, so a session the callback schedules survives until
        // the next Poll.
        const GameSession session = *m_pendingSession;
        m_pendingSession.reset();
        if (m_callbacks.onStartGameSession) m_callbacks.onStartGameSession(session);
    }
    m_sinceHealthCheck += elapsedSeconds;
    // At most one check per Poll, and the excess is dropped: with a 60-second interval, Polls of
    // 50 and 25 reach 75, report once and restart from 0, not 15.
    if (m_sinceHealthCheck >= healthCheckIntervalSeconds) {
        m_sinceHealthCheck = 0.0;
        if (m_callbacks.onHealthCheck) healthReports.push_back(m_callbacks.onHealthCheck());
    }
    if (m_terminationPending) {
        m_terminationPending = false;
        if (m_callbacks.onProcessTerminate) m_callbacks.onProcessTerminate();
    }
}

}  // namespace platform
