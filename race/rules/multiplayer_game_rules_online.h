#pragma once

#include "engine/core/routine.h"
#include "race/rules/multiplayer_game_rules.h"

// The online race, in both roles from one code base. On the dedicated race server (a host that
// is not local) it loads the server settings, waits for three players, adding one bot when too
// few come, starts the race and watches the start with time limits, and shuts the server down
// when the race is over, stuck or left. On a phone (a client) it reports itself ready and then
// follows the server.
class MultiplayerGameRulesOnline : public MultiplayerGameRules {
    ENGINE_COMPONENT(MultiplayerGameRulesOnline)
public:
    // Server time limits, in seconds of unscaled time.
    static constexpr double kConnectionWatchdogSeconds = 300.0;
    static constexpr double kLoadingWatchdogSeconds = 180.0;
    static constexpr double kMatchWatchdogSeconds = 180.0;
    // The quit after the last finish or the forced finish, in seconds of game time.
    static constexpr double kShutdownAfterMatchSeconds = 15.0;
    static constexpr int kPlayersPerMatch = 3;
    static constexpr int kServerIdleFrameRate = 1;
    static constexpr int kServerRaceFrameRate = 60;

    static void Describe(engine::TypeBuilder<MultiplayerGameRulesOnline>& type);

    // The current rules when they are online race rules, else null.
    static MultiplayerGameRulesOnline* current();

    // The shared initialization, then the start routine; a second start routine quits the
    // application instead.
    void Initialize() override;
    void OnGameStart() override;
    void OnIngame() override;
    void OnGameOver() override;
    void OnFinishLineCrossed(ZorvikCharacter* runner) override;
    void OnFinishForce() override;
    void OnPlayerConnectedEvent(const PlayerInfo& record) override;
    void OnPlayerDisconnectedEvent(const PlayerInfo& record) override;

    engine::Routine GameServerInitializationRoutine();
    engine::Routine WaitCreateCharacterIA();

    bool iaCreated() const { return m_iaCreated; }
    bool shutdownScheduled() const { return static_cast<bool>(m_shutdownRoutine); }
    bool shutDown() const { return m_shutDown; }

private:
    bool dedicatedServer();
    // Stops the watchdog in the slot and starts one that logs `line` and shuts the server down
    // after `seconds` of unscaled time.
    void StartWatchdog(double seconds, std::string_view line);
    engine::Routine WatchdogRoutine(double seconds, std::string line);
    // The server quits `kShutdownAfterMatchSeconds` of game time from now (once).
    void ScheduleShutdownAfterMatch();
    void ShutDownServer();

    MultiplayerSession* m_session = nullptr;
    engine::Coroutine m_gameServerInitializationCoroutine;
    bool m_iaCreated = false;
    engine::Coroutine m_createCharacteIACoroutine;
    engine::Coroutine finalizeServerRoutine;
    engine::Coroutine m_mapLoadRoutine;
    engine::Coroutine m_shutdownRoutine;
    int _numberConnections = 0;
    bool m_shutDown = false;
};
