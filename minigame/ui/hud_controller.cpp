/*
 * Picks the visible HUD when enabled and turns the pause button or back key into a change from
 * InGame to Paused. Both pause paths refuse during the tutorial, which they learn from a Game
 * found on demand and kept.
 */
#include "minigame/ui/hud_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "minigame/minigame_texts.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"

namespace Zorvik::MiniGame {

void HUDController::Describe(engine::TypeBuilder<HUDController>& type) {
    type.Field("HUDs", &HUDController::m_HUDs)
        .Field("buttonPause", &HUDController::buttonPause)
        .Field("_pauseEnabled", &HUDController::_pauseEnabled)
        .Method("BtnPauseOnClick", &HUDController::BtnPauseOnClick);
}

Game* HUDController::game() {
    // The search is repeated only while the reference is empty, so a Game that appears later is
    // still found.
    if (!_game) _game = gameObject().world().FindObjectOfType<Game>();
    return _game.Get();
}

bool HUDController::InTutorial() {
    const Game* const rules = game();
    // Without a Game this is false, so a missing Game does not block pausing.
    return rules && rules->tutorialMode();
}

void HUDController::SetPauseEnabled(const bool value) {
    _pauseEnabled = value;
    if (buttonPause) buttonPause->SetActive(value);
}

void HUDController::OnEnable() {
    const PrefsManager* const prefs = PrefsManager::Instance();
    const int control = prefs ? prefs->GetControl() : PrefsManager::kDefaultControl;
    for (int i = 0; i < static_cast<int>(m_HUDs.size()); ++i) {
        // The list position is the control value: with control 1 and three HUDs, index 1 is shown
        // while 0 and 2 are hidden. A value outside the list hides them all, and empty entries are
        // skipped.
        if (engine::GameObject* const hud = m_HUDs[static_cast<std::size_t>(i)].Get()) hud->SetActive(i == control);
    }
}

void HUDController::BtnPauseOnClick() {
    if (!_pauseEnabled || InTutorial()) return;
    // Played before the state is checked, so the sound does not depend on the change below taking
    // place.
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayUI(kPauseSound);
    GameStateManager* const states = GameStateManager::instance();
    if (states && GameStateManager::state() == GameState::InGame) states->ChangeGameState(GameState::Paused);
}

void HUDController::Update() {
    // Tested first, so the tutorial lookup is not made on frames without a press.
    if (!engine::Input::Current().GetButtonDown(MiniGameTexts::kBackButton)) return;
    if (GameStateManager::state() != GameState::InGame || InTutorial()) return;
    if (GameStateManager* const states = GameStateManager::instance()) states->ChangeGameState(GameState::Paused);
}

}  // namespace Zorvik::MiniGame
