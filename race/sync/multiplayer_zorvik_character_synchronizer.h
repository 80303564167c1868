#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "net/entity/network_entity_component.h"
#include "run/runner/get_speed_multiplier_delegate.h"

class NetworkPlayerInfo;
class ZorvikCharacter;
namespace KxMultiplayer {
struct RunnerStateMessage;
}

// Replicates a race runner. The peer that drives the runner (its own player's, or a bot on the
// host) sends its state every m_sendRate seconds, with the speed multipliers every
// m_sendFullRate seconds and on every jump. Every other peer holds a copy: an accepted message
// sets the copy's lane, crouch, jump and multipliers, and measures by how far the copy lags or
// leads the owner once the message's latency is replayed. Only the host works that error off,
// through the copy's speed chain. Idle unless the runner's record is Playing.
// The messages are unreliable: a lost state is covered by the next one, and so that a lost jump
// is too, the owner repeats the jump flag on its messages while the jump it announced still
// rises; a copy already in a jump lets a repeated flag pass.
class MultiplayerZorvikCharacterSynchronizer : public NetworkEntityComponent {
    ENGINE_COMPONENT(MultiplayerZorvikCharacterSynchronizer)
public:
    static constexpr float kMinCorrectedSpeed = 5.0f;
    static constexpr float kMaxCorrectedSpeed = 50.0f;

    static void Describe(engine::TypeBuilder<MultiplayerZorvikCharacterSynchronizer>& type);

    // The record of the owner id, cached once the current session knows it; null before.
    std::shared_ptr<NetworkPlayerInfo> thisPlayerInfo();
    // Whether this peer drives the runner: its id is the local one, or it is a bot on the host.
    bool IsOwned();

    // Sends one state message, unreliable, to everyone; `full` adds the multipliers.
    void SendPositionInfo(bool full, bool jump);
    // The message from the position on (after kind, number and sender time).
    std::vector<std::uint8_t> SerializePositionInfo(bool full, bool jump);
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    // The host's distance correction, a link of the copy's speed chain.
    void GetSpeedMultiplier(float& speed) const;

    void OnEnterIngame();
    void OnCharacterJump();
    void AddListenerJump();
    void RemoveListenerJump();
    // The physics ignores contacts between the runner's motor collider and every collider of
    // every network-synchronised obstacle in the scene.
    void DisableCollisionWithObstacles();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool logging() const { return m_logging; }
    void SetLogging(bool logging) { m_logging = logging; }
    void SetUiDebug(bool uiDebug) { m_uiDebug = uiDebug; }
    void SetSendFullRate(float rate) { m_sendFullRate = rate; }
    std::uint32_t timeStamp() const { return m_timeStamp; }
    float lastTimeStamp() const { return m_lastTimeStamp; }
    float localStartTime() const { return m_localStartTime; }
    float currentDiff() const { return m_currentDiff; }
    float remainingAdjustTime() const { return m_remainingAdjustTime; }
    ZorvikCharacter* character() const { return m_character.Get(); }
    // The last receive report, kept while logging.
    const std::string& lastReport() const { return m_report; }

    // While m_uiDebug is set: the "CharacterSync" overlay of this runner.
    void OnDebugGui(engine::DebugGui& gui) override;

private:
    SpeedMultiplierEntry Entry() const {
        return SpeedMultiplierEntry::Bind<&MultiplayerZorvikCharacterSynchronizer::GetSpeedMultiplier>(this);
    }
    bool IsPlaying();
    // Whether the next regular message repeats the jump flag: the announced jump still rises.
    bool RepeatsJump();
    void WriteBody(bool full, bool jump, std::vector<std::uint8_t>& out);
    void Receive(const KxMultiplayer::RunnerStateMessage& message);
    void ApplyMultipliers(const KxMultiplayer::RunnerStateMessage& message);
    // Replays `latency` seconds of the runner's motion from its current state.
    void Project(float latency);
    void Report(std::string_view text);
    void Subscribe(bool add);

    engine::Ref<ZorvikCharacter> m_character;
    std::shared_ptr<NetworkPlayerInfo> m_thisPlayerInfo;
    std::uint32_t m_timeStamp = 0;
    float m_lastTimeStamp = 0.0f;
    float m_localStartTime = 0.0f;
    float m_sendRate = 0.15f;
    float m_sendFullRate = 0.5f;
    float m_elapsed = 0.0f;
    float m_elapsedFull = 0.0f;
    float m_currentSpeedMultiplier = 1.0f;
    float m_currentDiff = 0.0f;
    float m_maxDistanceThreshold = 15.0f;
    float m_remainingAdjustTime = 0.0f;
    bool m_resyncing = false;
    bool m_logging = false;
    bool m_uiDebug = false;
    bool m_isAddListener = false;
    bool m_jumpAnnounced = false;
    bool m_subscribed = false;
    std::vector<std::uint8_t> m_buffer;
    std::vector<std::uint8_t> m_stateBlock;
    std::string m_report;
};
