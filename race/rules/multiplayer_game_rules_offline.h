#pragma once

#include "engine/core/routine.h"
#include "race/rules/multiplayer_game_rules.h"

// The rules of the local party: this peer is host and player at once, and the two other runners
// are bots it creates and drives. The start routine waits for the session and its three players,
// loads a random map, spawns the runners, counts down and starts them; the game-state handlers
// open the race screens, pay the equipped pickups and time the results.
class MultiplayerGameRulesOffline : public MultiplayerGameRules {
    ENGINE_COMPONENT(MultiplayerGameRulesOffline)
public:
    static void Describe(engine::TypeBuilder<MultiplayerGameRulesOffline>& type);

    // The current rules when they are local-party rules, else null.
    static MultiplayerGameRulesOffline* current();

    bool iaCreated() const { return m_iaCreated; }
    int numberConnections() const { return m_numberConnections; }
    bool startRoutineRunning() const { return m_gameServerInitializationCoroutine.IsRunning(); }
    bool botRoutineRunning() const { return m_createCharacteIACoroutine.IsRunning(); }

    void Start() override;
    void Initialize() override;
    void OnGameStart() override;
    void OnIngame() override;
    void OnGameOver() override;
    void OnPlayerConnectedEvent(const PlayerInfo& record) override;

    engine::Routine GameServerInitializationRoutine();
    engine::Routine WaitCreateCharacterIA();

private:
    // The host's steps once every player is connected: map, spawn, countdown, movement.
    engine::Routine HostStartSteps();

    engine::Coroutine m_gameServerInitializationCoroutine;
    engine::Coroutine m_createCharacteIACoroutine;
    bool m_iaCreated = false;
    int m_numberConnections = 0;
};
