/*
 * Registers one holder as the world's pause-button service and forwards visibility calls to
 * whichever single-player screen is current at that moment, so it keeps no pointer to a screen.
 */
#include "screens/ingame/in_game_pause_button.h"

#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "screens/ingame/gui_in_game_offline.h"

void InGamePauseButton::InstallIn(engine::World& world) {
    if (m_scope || world.services().Find<IPauseButton>()) return;
    m_world = &world;
    m_scope.emplace(world.services().Install<IPauseButton>(*this));
}

void InGamePauseButton::SetPauseButtonVisible(const bool visible) {
    if (!m_world) return;
    if (GUIInGameOffline* const screen = engine::SceneService<GUIInGameOffline>::Current(*m_world)) {
        screen->SetPauseButtonVisible(visible);
    }
}
