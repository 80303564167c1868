/*
 * Serves one fixed text over HTTPS from a local server and keeps the target of the latest request
 * for the test to read. The request handler stores the target under a mutex and lastQuery() copies
 * it out under the same one, so a test can ask while a request is being answered.
 */
#include "matchmaker_stand_in.h"

#include <mutex>

#include "support/local_https_server.h"

namespace test {

namespace {
constexpr const char* kMatchmakerPath = "/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx";
}

struct MatchmakerStandIn::State {
    LocalHttpsServer server;
    mutable std::mutex mutex;
    std::string lastQuery;
};

MatchmakerStandIn::MatchmakerStandIn(std::string reply) : m_state(std::make_unique<State>()) {
    // The handler captures the heap-held State, whose address stays the same for as long as this
    // object lives. The destructor stops the server before m_state frees it.
    State* const state = m_state.get();
    state->server.server().Get(kMatchmakerPath, [state, reply](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(state->mutex);
            state->lastQuery = request.target;
        }
        response.set_content(reply, "text/plain");
    });
    state->server.Start();
}

MatchmakerStandIn::~MatchmakerStandIn() { m_state->server.Stop(); }

std::string MatchmakerStandIn::url() const { return m_state->server.Url(kMatchmakerPath); }

std::string MatchmakerStandIn::caFile() const { return m_state->server.certificate().pemPath(); }

std::string MatchmakerStandIn::lastQuery() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->lastQuery;
}

}  // namespace test
