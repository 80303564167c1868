/*
 * Polls for the back button on each Update, testing the object's visibility first so that a hidden
 * object never reads input.
 */
#include "minigame/ui/cancel_action.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

void CancelAction::Update() {
    if (gameObject().activeInHierarchy() && engine::Input::Current().GetButtonDown(MiniGameTexts::kBackButton)) m_callback.Invoke();
}

}  // namespace Zorvik::MiniGame
