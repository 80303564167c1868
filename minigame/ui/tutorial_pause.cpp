/*
 * Freezes game time while the overlay is enabled and restores the saved scale on disable; the
 * button only requests the in-game state and leaves time alone.
 */
#include "minigame/ui/tutorial_pause.h"

#include "engine/core/time.h"
#include "minigame/state/game_state_manager.h"

namespace Zorvik::MiniGame {

void TutorialPause::Describe(engine::TypeBuilder<TutorialPause>& type) {
    type.Method("BtnHideOnClick", &TutorialPause::BtnHideOnClick);
}

void TutorialPause::OnEnable() {
    // Guarded so that a second enable without a disable keeps the first scale instead of saving
    // the 0 set below.
    if (timeScale == kNothingSaved) timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void TutorialPause::OnDisable() {
    if (timeScale == kNothingSaved) return;
    engine::Time::SetTimeScale(timeScale);
    timeScale = kNothingSaved;
}

void TutorialPause::BtnHideOnClick() {
    if (GameStateManager* const states = GameStateManager::instance()) states->ChangeGameState(GameState::InGame);
}

}  // namespace Zorvik::MiniGame
