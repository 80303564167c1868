#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/service_registry.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/collision.h"
#include "net/entity/i_network_entity.h"
#include "net/records/network_player_info.h"
#include "race/pickups/pickup_chance_config.h"
#include "race/rules/race_analytics_query.h"
#include "run/rules/game_rules.h"

class MultiplayerCharacterCollisionHandler;
class MultiplayerSession;
class RubberbandingSpeedMultiplier;
class TovoCharacterIA;
class UNetwork;

// The shared core of the three-runner race, on every peer: the rules messages, map loading, the
// assembly of a runner from a player record, ranking, finishing, the forced finish, a leaving
// player, timed speed multipliers and the obstacle hits. The host decides the race; a client
// follows the game states the host relays to it. The transport's host flag selects the branches,
// `m_isPartyOffline` the local-party or online form of the rows where the two differ.
class MultiplayerGameRules : public GameRules, public KxMultiplayer::INetworkEntity {
    ENGINE_COMPONENT(MultiplayerGameRules)
public:
    using PlayerInfo = std::shared_ptr<NetworkPlayerInfo>;

    enum class MessageType : std::uint8_t { Command = 0, GameState = 1, ApplySpeedMultiplier = 2 };
    enum class Command : std::uint8_t { LoadGameMap = 0 };

    // One runner and its record; the rules keep them in spawn order.
    struct RaceRunner {
        PlayerInfo record;
        engine::Ref<ZorvikCharacter> runner;
    };

    static void Describe(engine::TypeBuilder<MultiplayerGameRules>& type);

    // The current rules when they are race rules, else null.
    static MultiplayerGameRules* current();

    // The scene's transport, cached on first use.
    UNetwork* network();
    // The current match session of this world.
    static MultiplayerSession* session();
    bool isPartyOffline() const { return m_isPartyOffline; }
    void SetIsPartyOffline(bool offline) { m_isPartyOffline = offline; }
    const std::string& serverCountry() const { return m_ServerCountry; }
    void SetServerCountry(std::string_view country) { m_ServerCountry = country; }
    const std::vector<std::string>& mapSceneNames() const { return m_mapSceneNames; }
    void SetMapSceneNames(std::vector<std::string> names) { m_mapSceneNames = std::move(names); }
    float startGameTimer() const { return m_startGameTimer; }
    const engine::AnimationCurve& characterSpeedCurve() const { return m_characterSpeedCurve; }
    void SetCharacterSpeedCurve(const engine::AnimationCurve& curve) { m_characterSpeedCurve = curve; }
    float crashPenalty() const { return m_crashPenalty; }
    float crashPenaltyDuration() const { return m_crashPenaltyDuration; }
    void SetCrashPenaltyDurationMultiplier(std::vector<float> factors) { m_crashPenaltyDurationMultiplier = std::move(factors); }
    // The crash duration factor of a place, the place clamped to the table (1 for an empty one).
    float CrashPenaltyFactor(int place) const;
    RubberbandingSpeedMultiplier* characterRubberbanding() const { return m_characterRubberbanding.Get(); }
    void SetCharacterRubberbanding(RubberbandingSpeedMultiplier* source);
    MultiplayerCharacterCollisionHandler* characterCollisionHandler() const { return m_characterCollisionHandler.Get(); }
    void SetCharacterCollisionHandler(MultiplayerCharacterCollisionHandler* source);
    const std::vector<PickupChanceConfig>& firstPlacePickupChances() const { return m_firstPlace; }
    const std::vector<PickupChanceConfig>& secondPlacePickupChances() const { return m_secondPlace; }
    const std::vector<PickupChanceConfig>& thirdPlacePickupChances() const { return m_thirdPlace; }
    // The pickup table of a race place (0 first), the place clamped to the three tables.
    std::span<const PickupChanceConfig> PlacePickupChances(int place) const;
    int finishedCharactersCount() const { return m_finishedCharactersCount; }
    bool gameGoing() const { return m_gameGoing; }
    bool pickupsConsumed() const { return m_pickupsConsumed; }

    // The runners in spawn order, and look-ups by record, runner and client id (null when absent).
    const std::vector<RaceRunner>& runners() const { return m_runners; }
    ZorvikCharacter* RunnerOf(const NetworkPlayerInfo& record) const;
    PlayerInfo RecordOf(const ZorvikCharacter& runner) const;
    ZorvikCharacter* RunnerOfId(std::string_view clientId) const;

    // The local player's runner, looked up by the transport's local client id and cached.
    ZorvikCharacter* character() const override;

    // The start hook: Initialize, and one more race start counted.
    // The race's answers to the run reports, in the world's services while the rules live.
    void Awake() override;
    void Start() override;
    void Initialize() override;
    void Stop() override;
    void OnDestroy() override;
    void OnIngame() override;
    // Ranking on the host, once per frame.
    void LateUpdate() override;

    // INetworkEntity. Rules messages come from the host: a client takes them only from the
    // host's sender id (""), the host takes none.
    std::string_view sharedMessageId() const override;
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    void OnNetworkConnected(std::string_view /*clientId*/) override {}
    void OnNetworkDisconnected(std::string_view clientId) override;

    void SendCommand(Command command);
    void SendGameState(std::uint32_t eventId, std::string_view receiverId);
    void OnCommandReceived(std::uint8_t command);
    // Loads the game record's map additively in the background, then calls back.
    engine::Routine LoadMapSceneRoutine(std::function<void()> callback);
    void SpawnCharacters();
    virtual void SpawnCharacter(const PlayerInfo& record);
    // Pays one unit of each equipped race pickup, once per race.
    void ConsumePickups();
    void OnDistanceUpdated(float distance);

    // Creates or re-arms the timed multiplier sharedId + clientId on that client's runner; a
    // positive time stamp is a sender's clock, brought onto this peer's. An unknown client id
    // is ignored.
    void ApplySpeedMultiplier(std::string_view clientId, std::string_view sharedId, float startMultiplier,
                              float moveTowards, float time, bool selfDisable, std::string_view senderId,
                              float timeStamp);

    virtual void OnCharacterFrontCollision(const engine::Collision& collision);
    virtual void OnCharacterSideCollision(const engine::Collision& collision);
    virtual void OnFinishLineCrossed(ZorvikCharacter* runner);
    // Host only: every runner still running finishes in map order, then the match ends.
    virtual void OnFinishForce();
    virtual void OnPlayerConnectedEvent(const PlayerInfo& /*record*/) {}
    virtual void OnPlayerDisconnectedEvent(const PlayerInfo& record);

protected:
    bool isHost();
    // Whether this peer drives the runner of the record: its own runner, or a bot on the host.
    bool Controls(const NetworkPlayerInfo& record);
    // Stops the pending results-screen routine.
    void StopGameOverRoutine();
    void SetGameOverRoutine(engine::Coroutine routine) { m_gameoverCoroutine = std::move(routine); }
    // The routine handlers of both rule sets, shared by the local party and the online race.
    // Subscribes the session's player events to the virtual handlers.
    void SubscribeSessionPlayers(MultiplayerSession& match);
    // The countdown between GameStart and InGame: m_startGameTimer seconds of game time.
    engine::Routine GameStartCountdownRoutine();
    // A phone's GameStart: the first-entry preference, the race HUD and, with a bot among the
    // runners, the analytics event.
    void ShowRaceHud();
    // The record's start on this peer's clock and status Playing, sent reliably to all.
    void SendPlaying(NetworkPlayerInfo& record);
    // Every runner plays the run state and starts moving.
    void StartRunnersMoving();
    // A phone's GameOver: the in-run music back and the results screen, at once with one runner
    // left (every runner stopped), else after 4 s unless a player leaves first.
    void ShowResultsAfterGameOver();

private:
    void Subscribe(bool add);
    void Rank();
    // Status GameOver and the next place, sent to all, GameOver to that player.
    void FinishRecord(NetworkPlayerInfo& record);
    void EndGame();
    void ArmCrashPenalty(ZorvikCharacter& runner, const NetworkPlayerInfo& record) const;
    // After an obstacle hit: the local player's runner tells every peer its whole state at once.
    void SendFullStateOfLocalPlayer(const ZorvikCharacter& runner);
    void HandleApplySpeedMultiplier(std::span<const std::uint8_t> body);
    void WriteServerLog(std::string_view line) const;
    void AddRunnerComponents(ZorvikCharacter& runner, const NetworkPlayerInfo& record);
    // The host's input for a bot runner, and the bot's driver.
    void SteerBot(ZorvikCharacter& bot);

    RaceAnalyticsQuery m_analyticsQuery;
    std::optional<engine::ServiceRegistry::Scope<IRaceQuery>> m_analyticsQueryScope;
    engine::Ref<UNetwork> m_network;
    bool m_isPartyOffline = false;
    std::string m_ServerCountry;
    std::vector<std::string> m_mapSceneNames;
    float m_startGameTimer = 2.0f;
    engine::AnimationCurve m_characterSpeedCurve;
    std::vector<RaceRunner> m_runners;
    mutable engine::Ref<ZorvikCharacter> m_character;
    // Every kind in every place; the leader draws defence more often, the last attacks and boosts.
    std::vector<PickupChanceConfig> m_firstPlace = {{MultiplayerConsumableType::Mine, 3.0f},
                                                    {MultiplayerConsumableType::Bubble, 3.0f},
                                                    {MultiplayerConsumableType::Bazooka, 1.0f},
                                                    {MultiplayerConsumableType::SpeedBoost, 1.0f},
                                                    {MultiplayerConsumableType::UltimateOrb, 0.5f}};
    std::vector<PickupChanceConfig> m_secondPlace = {{MultiplayerConsumableType::Mine, 2.0f},
                                                     {MultiplayerConsumableType::Bubble, 2.0f},
                                                     {MultiplayerConsumableType::Bazooka, 2.0f},
                                                     {MultiplayerConsumableType::SpeedBoost, 2.0f},
                                                     {MultiplayerConsumableType::UltimateOrb, 1.0f}};
    std::vector<PickupChanceConfig> m_thirdPlace = {{MultiplayerConsumableType::Mine, 1.0f},
                                                    {MultiplayerConsumableType::Bubble, 1.0f},
                                                    {MultiplayerConsumableType::Bazooka, 3.0f},
                                                    {MultiplayerConsumableType::SpeedBoost, 3.0f},
                                                    {MultiplayerConsumableType::UltimateOrb, 2.0f}};
    float m_crashPenalty = 0.5f;
    float m_crashPenaltyDuration = 1.0f;
    std::vector<float> m_crashPenaltyDurationMultiplier;
    engine::Ref<RubberbandingSpeedMultiplier> m_characterRubberbanding;
    engine::Ref<MultiplayerCharacterCollisionHandler> m_characterCollisionHandler;
    engine::Ref<TovoCharacterIA> m_tovoCharacterIA;
    bool m_pickupsConsumed = false;
    engine::Coroutine m_gameoverCoroutine;
    int m_finishedCharactersCount = 0;
    bool m_gameGoing = false;
    bool m_subscribed = false;
    bool m_listening = false;
};
