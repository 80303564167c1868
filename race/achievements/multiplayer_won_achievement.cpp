/*
 * Unlocks the achievement when a race's game over finds the local player in first place.
 */
#include "race/achievements/multiplayer_won_achievement.h"

#include "net/session/multiplayer_session.h"
#include "race/rules/multiplayer_game_rules.h"

namespace Tovo::Achievement {

void MultiplayerWonAchievement::OnGameOver() {
    if (!signedIn() || !MultiplayerGameRules::current()) return;
    MultiplayerSession* const match = MultiplayerGameRules::session();
    const MultiplayerSession::PlayerInfo record = match ? match->localPlayerInfo() : nullptr;
    // Places count from 0. Any early return leaves the listener in place, so a later game over can
    // still unlock it.
    if (!record || record->playerPosition() != 0) return;
    ReportProgress(kFullProgress, {});
    RemoveListeners();
    BroadcastUnlock();
}

}  // namespace Tovo::Achievement
