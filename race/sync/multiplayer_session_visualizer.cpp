/*
 * Draws a debug window with values read afresh from the current session on each call: first the
 * game state and the player count, then a block with id, position and status for each player. It
 * keeps nothing between calls.
 */
#include "race/sync/multiplayer_session_visualizer.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/debug_gui/debug_gui.h"
#include "net/records/network_game_state.h"
#include "net/records/network_player_status.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/sync/sync_texts.h"

void MultiplayerSessionVisualizer::Describe(engine::TypeBuilder<MultiplayerSessionVisualizer>& /*type*/) {}

void MultiplayerSessionVisualizer::OnDebugGui(engine::DebugGui& gui) {
    // Integer division: screens lower than the reference get 0, the style's default size.
    const int fontSize = kBaseFontSize * (static_cast<int>(gui.screenHeight()) / kScreenHeight);
    // The size grows in whole steps of the reference height: 1280 and 1920 both give 16, and 2560
    // gives 32.
    const auto label = [&gui, fontSize](const std::string_view text) { gui.Label(text, fontSize); };
    gui.BeginWindow(SyncTexts::kSessionWindow, {0.0f, 0.0f, gui.screenWidth(), gui.screenHeight()});
    MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
    if (!match) {
        label(SyncTexts::kSessionNone);
        // The early way out has to close the window too, since it is already open.
        gui.EndWindow();
        return;
    }
    label(SyncTexts::kSessionSet);
    label(SyncTexts::kSessionRule);
    label(SyncTexts::kSessionGameInfo);
    label(engine::FormatText(SyncTexts::kSessionState, {NetworkGameStateName(match->networkGameInfo().state())}));
    label(SyncTexts::kSessionRule);
    label(engine::FormatText(SyncTexts::kSessionPlayers, {std::to_string(match->playerCount())}));
    int index = 0;
    for (const auto& record : match->players()) {
        label(SyncTexts::kSessionRule);
        // The number is the place in the session's list, counted from 0, and is separate from the
        // position printed below.
        label(engine::FormatText(SyncTexts::kSessionPlayer, {std::to_string(index++)}));
        label(engine::FormatText(SyncTexts::kSessionId, {record->id()}));
        label(engine::FormatText(SyncTexts::kSessionPosition, {std::to_string(record->playerPosition())}));
        label(engine::FormatText(SyncTexts::kSessionStatus, {NetworkPlayerStatusName(record->status())}));
    }
    gui.EndWindow();
}
