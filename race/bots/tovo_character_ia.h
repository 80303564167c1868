#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "net/records/network_player_status.h"

class InputListener;
class NetworkPlayerInfo;
class ZorvikCharacter;

// Drives a runner without a player: box casts at three heights watch the lane ahead, and the
// decision (jump, crouch, change lane) goes into the runner's input component as a swipe would.
// After each action it pauses for its reaction time; every pickup it grabs is used 1.5 s later.
// In a race it also moves its player record through Initialized, Playing and GameOver.
class TovoCharacterIA : public engine::Component {
    ENGINE_COMPONENT(TovoCharacterIA)
public:
    enum CharacterInput : std::uint32_t { None = 1, Left = 2, Right = 4, Down = 8, Up = 16 };

    struct ColData {
        bool isCol = false;
        float distanceCol = 0.0f;
    };

    // Where the bot driver's template lives (Resources path).
    static constexpr std::string_view kTemplatePath = "Prefabs/Multiplayer/TovoCharacterIA";
    // Scaled seconds between a grab and the use of the pickup.
    static constexpr float kPickupUseDelay = 1.5f;
    // Growth of the look-ahead for each lane further out.
    static constexpr float kSideLookAheadGrowth = 1.3f;

    static void Describe(engine::TypeBuilder<TovoCharacterIA>& type);

    // Makes a driver from the template at kTemplatePath and activates it on the runner; null
    // (logged) when the template is missing or has no driver.
    static TovoCharacterIA* AttachTo(ZorvikCharacter& runner);
    // The same from a given template.
    static TovoCharacterIA* InstantiateOn(const engine::GameObject& prefab, ZorvikCharacter& runner);

    // Stores the runner; with one, takes its input, moves the probes and itself under it,
    // switches driving on, subscribes to the game states and grabs, and in a race sets the
    // runner's record to Initialized.
    void ActiveIA(ZorvikCharacter* runner);
    void InGameEvent();
    void GameEventEvent();
    void OnPickupGrabbed(std::string clientId);

    void Update() override;
    void OnDestroy() override;

    ColData CheckRay(const engine::Vector3& position, const engine::Vector3& forward, const engine::Vector3& scale,
                     float distance) const;
    // The decision for the lane probed by up, down and mid along forward; allowed holds the
    // sides that may be taken (Left | Right at the top level, one side inside a lane check).
    CharacterInput GetMovement(const engine::Vector3& up, const engine::Vector3& down, const engine::Vector3& mid,
                               const engine::Vector3& forward, float distance, std::uint32_t allowed);

    // The bot's record in the current race rules, looked up once; null outside a race.
    std::shared_ptr<NetworkPlayerInfo> thisPlayerInfo();

    bool isActive() const { return m_isActive; }
    bool isMove() const { return m_isMove; }
    ZorvikCharacter* tovoCharacter() const { return m_tovoCharacter.Get(); }

private:
    engine::Routine WaitActivePickups(std::string clientId);
    engine::Routine WaitReactionTime(float seconds);
    void Subscribe(bool add);
    void SetRecordStatus(NetworkPlayerStatus status);
    // Whether the lane at offset from mid (a step toward side) may be entered.
    bool SideLaneOpen(const engine::Vector3& mid, const engine::Vector3& offset, const engine::Vector3& toSide) const;
    const engine::Transform* Probe(const engine::Ref<engine::GameObject>& probe) const;

    int m_layerCheck = 0;
    engine::Ref<engine::GameObject> m_checkParent;
    engine::Ref<engine::GameObject> m_checkForwardLow;
    engine::Ref<engine::GameObject> m_checkForwardMid;
    engine::Ref<engine::GameObject> m_checkForwardUpper;
    float m_distBetweenLines = 3.0f;
    float m_distanceCheck = 20.0f;
    float m_distanceDown = 0.0f;
    float m_distanceToUp = 0.0f;
    float m_distanceToLeft = 0.0f;
    float m_distanceToRight = 0.0f;
    float m_reactionTime = 0.0f;
    engine::Ref<ZorvikCharacter> m_tovoCharacter;
    engine::Ref<InputListener> m_inputListener;
    bool m_isActive = false;
    bool m_isMove = false;
    std::shared_ptr<NetworkPlayerInfo> m_thisPlayerInfo;
    bool m_subscribed = false;
};
