/*
 * Answers each question by looking up the current rules, session or transport at the moment of the
 * call, and keeps nothing between calls. When the object asked for is missing, the answer is a
 * neutral value: None, an empty string or list, -1 for the place or 0 for the round trip time.
 */
#include "race/rules/race_analytics_query.h"

#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/rules/multiplayer_game_rules_online.h"

namespace {

MultiplayerSession::PlayerInfo LocalRecord() {
    MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
    return match ? match->localPlayerInfo() : nullptr;
}

}  // namespace

IRaceQuery::RulesKind RaceAnalyticsQuery::currentRulesKind() const {
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    if (!rules) return RulesKind::None;
    // The offline party test comes first, so such a race counts as Local whether or not online
    // rules are current too.
    if (rules->isPartyOffline()) return RulesKind::Local;
    return MultiplayerGameRulesOnline::current() ? RulesKind::Online : RulesKind::None;
}

std::string RaceAnalyticsQuery::serverCountry() const {
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    return rules ? rules->serverCountry() : std::string();
}

int RaceAnalyticsQuery::localPlace() const {
    const MultiplayerSession::PlayerInfo local = LocalRecord();
    return local ? local->playerPosition() : -1;
}

std::vector<MultiplayerConsumableType> RaceAnalyticsQuery::localPickups() const {
    const MultiplayerSession::PlayerInfo local = LocalRecord();
    if (!local) return {};
    // The pickups are copied out, so the result does not change with the record after the call.
    return {local->equippedPickups().begin(), local->equippedPickups().end()};
}

std::int64_t RaceAnalyticsQuery::roundTripTime() const {
    const UNetwork* const transport = MultiplayerSessionManager::currentNetwork();
    return transport ? transport->averageRTT() : 0;
}
