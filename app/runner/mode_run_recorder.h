#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "foundation/events/callback.h"
#include "foundation/events/tovo_event.h"
#include "race_summary.h"
#include "run/rules/revive_type.h"

// Follows a game mode's run through its events, for the one-line summary a headless run of the
// mode prints at exit: distance, coins, score, side crashes, revives, the last game state, a
// position checksum and, in the minigame, the top of its state stack; in the race, its state,
// map, and each runner's place and finish time.
class ModeRunRecorder {
public:
    ModeRunRecorder();
    ~ModeRunRecorder();
    ModeRunRecorder(const ModeRunRecorder&) = delete;
    ModeRunRecorder& operator=(const ModeRunRecorder&) = delete;

    std::string Summary(engine::World& world, std::string_view mode, int seed) const;

private:
    struct State {
        std::uint32_t id;
        std::string_view name;
    };
    using GameState = TovoEvent::GameStateEvents;
    static constexpr std::array<State, 7> kStates{{{GameState::GameStart, "GameStart"},
                                                   {GameState::InGame, "InGame"},
                                                   {GameState::GamePaused, "GamePaused"},
                                                   {GameState::GameResumed, "GameResumed"},
                                                   {GameState::Lose, "Lose"},
                                                   {GameState::GameOver, "GameOver"},
                                                   {GameState::GameAborted, "GameAborted"}}};

    void OnSide(const engine::Collision&) { ++m_sideCrashes; }
    void OnRevive(ReviveType) { m_lastState = "Revive"; }
    Callback<> StateHandler(const State& state);

    RaceSummary m_race;
    int m_sideCrashes = 0;
    std::string_view m_lastState = "None";
};
