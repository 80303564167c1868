// The session's waits: routines that poll the records until the players or the match reach a
// status.
#include <string>

#include "engine/core/log.h"
#include "net/session/multiplayer_session.h"
#include "net/session/session_texts.h"

namespace {

// Without `exact`, later statuses count as well, so the waits depend on the order in which
// NetworkPlayerStatus declares its values. A poll that comes after the player has already moved on
// still ends the wait.
bool Reached(const NetworkPlayerStatus status, const NetworkPlayerStatus wanted, const bool exact) {
    return exact ? status == wanted : status >= wanted;
}

// The same ordering rule for match states. With `exact`, a state that begins and ends between two
// polls goes unseen and the wait continues.
bool Reached(const NetworkGameState state, const NetworkGameState wanted, const bool exact) {
    return exact ? state == wanted : state >= wanted;
}

void LogFinished(const std::string_view name) {
    engine::Log::Info(std::string(SessionTexts::kWaitStatusStart) + std::string(name) +
                      std::string(SessionTexts::kWaitStatusEnd));
}

}  // namespace

// Stops at the first record that falls short. With no records it returns true, so a wait on an
// empty session finishes at once.
bool MultiplayerSession::CheckAllPlayerStatus(const NetworkPlayerStatus status, const bool exactStatus) const {
    for (const PlayerInfo& record : m_players) {
        if (!Reached(record->status(), status, exactStatus)) return false;
    }
    return true;
}

engine::Routine MultiplayerSession::WaitForAllPlayerStatus(const NetworkPlayerStatus status, const double timeOut,
                                                           const bool exactStatus, const double pollingDelay) {
    // A weak token held by the routine itself: the session may be destroyed during a wait, and
    // expired() reveals that without touching a member.
    const std::weak_ptr<const int> life = m_life;
    const std::string_view name = NetworkPlayerStatusName(status);
    engine::Log::Info(std::string(SessionTexts::kWaitingForAllPlayersStart) + std::string(name) +
                      std::string(SessionTexts::kWaitingEnd));
    double elapsed = 0.0;
    for (;;) {
        if (CheckAllPlayerStatus(status, exactStatus)) break;
        co_await engine::WaitForSeconds(pollingDelay);
        // Has to come straight after the wait, because the steps below use members. This exit logs
        // no finished line.
        if (life.expired()) co_return;
        // Adds up requested delays, not measured time. With timeOut 10 and pollingDelay 4, the
        // sums 4 and 8 poll on and 12 starts the refusals. The sum is not reset, so later polls
        // refuse again whoever still falls short.
        elapsed += pollingDelay;
        if (elapsed < timeOut) continue;
        // Refused players leave the match; once their connection is gone their records go too.
        for (const PlayerInfo& record : playerList()) {
            if (!Reached(record->status(), status, exactStatus)) {
                SendConnectionRefused(record->id(), SessionTexts::kWaitTimeExceeded);
            }
        }
    }
    LogFinished(name);
}

// `id` is taken by value because it is looked up after each wait, when a caller's string may be
// gone.
engine::Routine MultiplayerSession::WaitForPlayerStatus(const std::string id, const NetworkPlayerStatus status,
                                                        const bool exactStatus, const double pollingDelay) {
    const std::weak_ptr<const int> life = m_life;
    const std::string_view name = NetworkPlayerStatusName(status);
    const PlayerInfo initial = GetPlayerInfo(id);
    engine::Log::Info(std::string(SessionTexts::kWaitingForStart) + (initial ? initial->playerName() : id) +
                      std::string(SessionTexts::kWaitingForMiddle) + std::string(name) +
                      std::string(SessionTexts::kWaitingEnd));
    // A player without a record is waited for until one arrives.
    for (;;) {
        const PlayerInfo record = GetPlayerInfo(id);
        if (record && Reached(record->status(), status, exactStatus)) break;
        co_await engine::WaitForSeconds(pollingDelay);
        if (life.expired()) co_return;
    }
    LogFinished(name);
}

engine::Routine MultiplayerSession::WaitForGameState(const NetworkGameState state, const bool exactStatus,
                                                     const double pollingDelay) {
    const std::weak_ptr<const int> life = m_life;
    const std::string_view name = NetworkGameStateName(state);
    engine::Log::Info(std::string(SessionTexts::kWaitingForGameStateStart) + std::string(name) +
                      std::string(SessionTexts::kWaitingEnd));
    // There is no time limit: the loop ends when the state is reached or the session is destroyed.
    while (!Reached(m_networkGameInfo.state(), state, exactStatus)) {
        co_await engine::WaitForSeconds(pollingDelay);
        if (life.expired()) co_return;
    }
    LogFinished(name);
}
