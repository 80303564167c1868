/*
 * Listens to game events for as long as it lives and joins what it heard with the world's state
 * into one line of text. The last state and the crash count come from events, so the recorder must
 * exist before the run starts. Distance, coins and revives are read from the world's rules when
 * the summary is asked for, so the world must still be alive then.
 */
#include "mode_run_recorder.h"

#include <cmath>
#include <cstdio>

#include "engine/core/scene_service.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "minigame/state/game_state_manager.h"
#include "run/rules/game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run_summary.h"

namespace {

using Side = Callback<engine::Collision>;
using Revive = Callback<ReviveType>;

// The saved basic tutorial's state: complete once its movement phase is saved.
const char* TutorialState() {
    // Compared with >=, so a later phase also counts as complete.
    const bool complete =
        Configuration::lastCompletedBasicTutorialPhase() >= static_cast<int>(TutorialPhase::MovementTutorial);
    return complete ? "complete" : "pending";
}

}  // namespace

Callback<> ModeRunRecorder::StateHandler(const State& state) {
    // Binding to the state's address in the static table gives the callback built for removal the
    // same key as the one added. The captured name views a string literal, so it stays valid.
    return Callback<>::Bind(&state, [this, name = state.name] { m_lastState = name; });
}

ModeRunRecorder::ModeRunRecorder() {
    for (const State& state : kStates) Messenger::AddListener(state.id, StateHandler(state));
    Messenger::AddListener(TovoEvent::CollisionEvents::Side, Side::Bind<&ModeRunRecorder::OnSide>(this));
    Messenger::AddListener(GameState::Revive, Revive::Bind<&ModeRunRecorder::OnRevive>(this));
}

ModeRunRecorder::~ModeRunRecorder() {
    for (const State& state : kStates) Messenger::RemoveListener(state.id, StateHandler(state));
    Messenger::RemoveListener(TovoEvent::CollisionEvents::Side, Side::Bind<&ModeRunRecorder::OnSide>(this));
    Messenger::RemoveListener(GameState::Revive, Revive::Bind<&ModeRunRecorder::OnRevive>(this));
}

std::string ModeRunRecorder::Summary(engine::World& world, const std::string_view mode, const int seed) const {
    const GameRules* rules = engine::SceneService<GameRules>::Find(world);
    // Without rules or a runner the figures below print as zero.
    const ZorvikCharacter* runner = rules ? rules->character() : nullptr;
    int objects = 0;
    const std::uint64_t checksum = PositionChecksum(world, objects);
    char line[320];
    // The score is the runner's current distance cut toward zero, so 123.9 prints as 123. Text
    // past 319 characters is cut off.
    std::snprintf(line, sizeof line,
                  "mode=%.*s frames=%lld seed=%d distance=%.2f coins=%d score=%d sideCrashes=%d revives=%d state=%.*s "
                  "tutorial=%s checksum=%016llx",
                  static_cast<int>(mode.size()), mode.data(), world.time().frameCount, seed,
                  rules ? rules->distanceValue() : 0.0f, rules ? static_cast<int>(rules->coinValue()) : 0,
                  runner ? static_cast<int>(std::trunc(runner->currentDistance())) : 0, m_sideCrashes,
                  rules ? rules->reviveCount() : 0, static_cast<int>(m_lastState.size()), m_lastState.data(), TutorialState(),
                  static_cast<unsigned long long>(checksum));
    std::string summary = line;
    // The minigame keeps its own state stack beside the main game's events.
    if (mode == "minigame" && engine::SceneService<Zorvik::MiniGame::GameStateManager>::Find(world)) {
        // state() takes no world, so the scope makes this one current for the call.
        const engine::World::Scope scope(world);
        summary += " minigame=" + std::string(Zorvik::MiniGame::GameStateName(Zorvik::MiniGame::GameStateManager::state()));
    }
    if (mode == "multiplayer") summary += m_race.Line();
    return summary;
}
