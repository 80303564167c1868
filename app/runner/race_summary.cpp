/*
 * Notes the game time at which runners cross the finish line and later joins those times with the
 * session's player list. The player id ties the two together, so a crossing counts only when the
 * current rules have a record for the runner. Places and race state are read at the moment the
 * line is built, so the session must still exist then.
 */
#include "race_summary.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/time.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/records/network_game_state.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/rules/multiplayer_game_rules.h"

namespace {

using Finish = Callback<ZorvikCharacter*>;
constexpr auto kFinishEvent = MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine;

}  // namespace

RaceSummary::RaceSummary() { Messenger::AddListener(kFinishEvent, Finish::Bind<&RaceSummary::OnReachedFinishLine>(this)); }

RaceSummary::~RaceSummary() {
    Messenger::RemoveListener(kFinishEvent, Finish::Bind<&RaceSummary::OnReachedFinishLine>(this));
}

void RaceSummary::OnReachedFinishLine(ZorvikCharacter* const runner) {
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const MultiplayerGameRules::PlayerInfo record = rules && runner ? rules->RecordOf(*runner) : nullptr;
    // emplace leaves an existing entry alone, so a runner's first crossing is the one kept.
    if (record) m_finishTimes.emplace(record->id(), engine::Time::time());
}

std::string RaceSummary::Line() const {
    MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
    if (!match) return {};
    // The sort works on this copy and leaves the session's list as it was.
    std::vector<MultiplayerSession::PlayerInfo> players = match->playerList();
    std::sort(players.begin(), players.end(),
              [](const auto& a, const auto& b) { return a->playerIndex() < b->playerIndex(); });
    std::string line = " race=" + std::string(NetworkGameStateName(match->networkGameInfo().state())) +
                       " map=" + match->networkGameInfo().mapName() + " runners=";
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto found = m_finishTimes.find(players[i]->id());
        char time[32] = "-";
        if (found != m_finishTimes.end()) std::snprintf(time, sizeof time, "%.3f", found->second);
        // A second runner with id b, in place 1 after 42.5 seconds, adds ",b:1:42.500"; before
        // finishing it adds ",b:1:-" instead.
        line += (i ? "," : "") + players[i]->id() + ":" + std::to_string(players[i]->playerPosition()) + ":" + time;
    }
    return line;
}
