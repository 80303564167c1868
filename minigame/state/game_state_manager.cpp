/*
 * Keeps the minigame's state history and announces each change to listeners. Stack and event sit
 * in a record among the world's services, so the static accessors need no manager instance.
 * ChangeGameState pushes before it raises, while Back raises before it pops; both orders let
 * previous() supply the right neighbour.
 */
#include "minigame/state/game_state_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"

namespace Zorvik::MiniGame {

namespace {
using Service = engine::SceneService<GameStateManager>;

GameStateRecord& Record() { return engine::World::Current().services().Get<GameStateRecord>(); }
}  // namespace

GameStateManager* GameStateManager::instance() { return Service::Current(); }

GameStateChangedEvent& GameStateManager::GameStateChanged() { return Record().changed; }

const std::vector<GameState>& GameStateManager::stateStack() { return Record().stateStack; }

GameState GameStateManager::state() {
    const std::vector<GameState>& stack = stateStack();
    return stack.empty() ? GameState::MainMenu : stack.back();
}

GameState GameStateManager::previous() {
    const std::vector<GameState>& stack = stateStack();
    if (stack.empty()) return GameState::MainMenu;
    return stack.size() == 1 ? stack.front() : stack[stack.size() - 2];
}

void GameStateManager::Awake() {
    if (!Service::Claim(*this)) {
        gameObject().world().Destroy(this);
        return;
    }
    // Resets only the stack; listeners already in the record stay subscribed.
    Record().stateStack = {GameState::None};
}

void GameStateManager::OnDestroy() { Service::Unregister(*this); }

void GameStateManager::ChangeGameState(const GameState newState, StateCallback callback) {
    GameStateRecord& record = Record();
    if (record.changed.empty() || newState == state()) return;
    m_currState = newState;
    record.stateStack.push_back(newState);
    // After the push, previous() is the former top: [None, MainMenu] plus InGame raises (MainMenu,
    // InGame).
    record.changed.Raise(previous(), newState, callback);
}

void GameStateManager::Back() {
    GameStateRecord& record = Record();
    if (record.changed.empty() || record.stateStack.empty()) return;
    const GameState top = record.stateStack.back();
    if (top != GameState::Paused && top != GameState::Tutorial) return;
    // With [None, InGame, Paused] listeners get (Paused, InGame), while state() still reads Paused
    // until the pop.
    record.changed.Raise(top, previous(), nullptr);
    record.stateStack.pop_back();
}

}  // namespace Zorvik::MiniGame
