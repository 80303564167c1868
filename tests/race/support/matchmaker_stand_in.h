#pragma once

#include <memory>
#include <string>

namespace test {

// A matchmaking service over HTTPS on loopback that answers every request of its path with one
// reply. Kept apart from the screens' headers: the TLS library's names clash with theirs.
class MatchmakerStandIn {
public:
    explicit MatchmakerStandIn(std::string reply);
    ~MatchmakerStandIn();
    MatchmakerStandIn(const MatchmakerStandIn&) = delete;
    MatchmakerStandIn& operator=(const MatchmakerStandIn&) = delete;

    // The service's address ("https://127.0.0.1:<port>/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx").
    std::string url() const;
    // The CA file that signs its certificate.
    std::string caFile() const;
    // The path and query of the last request, empty before the first.
    std::string lastQuery() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace test
