#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "net/matchmaking/match_requests.h"
#include "net/matchmaking/match_results.h"

namespace KxGamelift {

// The scene's client of the matchmaking web service: one HTTPS GET per request on a worker
// thread, polled once per frame by a routine of this component, its reply parsed and handed to
// the caller on the main thread. Calls do not share state and may overlap. When the component
// goes while a request runs, the request is aborted and its callback never runs.
class GameliftMatchmakingClient : public engine::Component {
    ENGINE_COMPONENT_NAMED(GameliftMatchmakingClient, "KxGamelift.GameliftMatchmakingClient")
public:
    using JoinCallback = std::function<void(const MatchJoinResult&)>;
    // The response body (empty on failure) and "OK" or the failure's text.
    using HttpCallback = std::function<void(const std::string& response, const std::string& status)>;

    static constexpr std::chrono::milliseconds kRequestTimeout{45000};

    static void Describe(engine::TypeBuilder<GameliftMatchmakingClient>& type);

    // Asks the queue for a place in a game session, creating one when none is found: the join
    // request's keys, then the creation request's own (queue fields never sent). A key both
    // write keeps its place and takes the creation request's value. An address that cannot be
    // built answers "UnknownError" before this returns.
    void JoinOrCreateMatchQueue(const QueueMatchJoinRequest& join, const MatchCreationRequest& creation,
                                JoinCallback callback);

    const std::string& JoinOrCreateMatchQueueUrl() const { return m_joinOrCreateMatchQueueUrl; }
    void SetJoinOrCreateMatchQueueUrl(std::string url) { m_joinOrCreateMatchQueueUrl = std::move(url); }
    // A PEM file of the CA that signs the service's certificate in place of the system's bundle
    // (a local matchmaker with a certificate of its own); empty keeps the bundle.
    const std::string& caFile() const { return m_caFile; }
    void SetCaFile(std::string path) { m_caFile = std::move(path); }

private:
    engine::Routine HttpRequest(std::string url, HttpCallback callback) const;

    std::string m_joinMatchUrl;
    std::string m_joinMatchQueueUrl;
    std::string m_joinOrCreateMatchUrl;
    std::string m_joinOrCreateMatchQueueUrl;
    std::string m_createMatchUrl;
    std::string m_createMatchQueueUrl;
    std::string m_realmListInfoUrl;
    std::string m_caFile;
};

}  // namespace KxGamelift
