/*
 * Feeds the label from the game's character event between Awake and OnDestroy; Start shows the
 * current points, or 0 without a Game.
 */
#include "minigame/ui/char_counter.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

void CharCounter::Awake() { Game::OnCharacterUpdated().Add(Callback<int>::Bind<&CharCounter::OnCharUpdated>(this)); }

// The binding is built anew, so its method and object must match those given in Awake.
void CharCounter::OnDestroy() { Game::OnCharacterUpdated().Remove(Callback<int>::Bind<&CharCounter::OnCharUpdated>(this)); }

void CharCounter::Start() {
    const Game* const rules = gameObject().world().FindObjectOfType<Game>();
    ShowFirst(rules ? rules->points() : 0);
}

}  // namespace Zorvik::MiniGame
