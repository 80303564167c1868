#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/service_registry.h"
#include "minigame/state/game_state.h"
#include "services/util/callback_event.h"

namespace Zorvik::MiniGame {

using StateCallback = std::function<void()>;
// (previous state, new state, the caller's continuation or null).
using GameStateChangedEvent = CallbackEvent<GameState, GameState, StateCallback>;

// What outlives a minigame scene in its world: the state stack (bottom first) and the change
// event, so a reloaded scene's listeners and its new stack meet the same event.
struct GameStateRecord {
    std::vector<GameState> stateStack;
    GameStateChangedEvent changed;
};

// The minigame's stack of states. The first manager of a world registers itself and starts the
// stack as [None]; a later one destroys itself. The stack only grows on changes; Back pops.
class GameStateManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(GameStateManager, "Zorvik.MiniGame.GameStateManager")
public:
    static GameStateManager* instance();
    static GameStateChangedEvent& GameStateChanged();
    static const std::vector<GameState>& stateStack();

    // The top; MainMenu when the stack is empty.
    static GameState state();
    // The entry below the top; the single entry when there is one; MainMenu when none.
    static GameState previous();

    // Nothing without listeners or when newState is on top; else pushes it and raises
    // (the entry below it, newState, callback).
    void ChangeGameState(GameState newState, StateCallback callback = nullptr);
    // Only from Paused or Tutorial, and with listeners: raises (top, below, null), then pops.
    static void Back();

    GameState currState() const { return m_currState; }

    void Awake() override;
    void OnDestroy() override;

private:
    GameState m_currState = GameState::None;
};

}  // namespace Zorvik::MiniGame

template <>
struct engine::ServiceDefault<Zorvik::MiniGame::GameStateRecord> {
    using type = Zorvik::MiniGame::GameStateRecord;
};
