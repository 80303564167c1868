/*
 * Feeds the label from the game's coin event between Awake and OnDestroy; Start shows the current
 * coins, or 0 without a Game.
 */
#include "minigame/ui/coin_counter.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

void CoinCounter::Awake() { Game::OnCoinsUpdated().Add(Callback<int>::Bind<&CoinCounter::OnCoinsUpdated>(this)); }

// Must name the same method and object as the Add in Awake for the handler to be found.
void CoinCounter::OnDestroy() { Game::OnCoinsUpdated().Remove(Callback<int>::Bind<&CoinCounter::OnCoinsUpdated>(this)); }

void CoinCounter::Start() {
    const Game* const rules = gameObject().world().FindObjectOfType<Game>();
    ShowFirst(rules ? rules->coins() : 0);
}

}  // namespace Zorvik::MiniGame
