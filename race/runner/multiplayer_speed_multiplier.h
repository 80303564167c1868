#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "net/entity/network_entity_component.h"
#include "run/runner/get_speed_multiplier_delegate.h"

namespace engine {
class GameObject;
}
class ZorvikCharacter;

// A timed link of a race runner's speed chain: the factor moves linearly from a start value to
// a target over a duration and, when self-destructing, leaves the chain in the frame after the
// duration has passed. The finish stop, the crash slow-down, stuns, velocity changes and boosts
// are all such links. Its state travels in the runner sync message as a state block.
class MultiplayerSpeedMultiplier : public NetworkEntityComponent {
    ENGINE_COMPONENT(MultiplayerSpeedMultiplier)
public:
    enum class Message : std::uint8_t { Sync = 0, Destroy = 1, Disable = 2 };
    // The fixed bytes of a state block; the two strings come on top.
    static constexpr std::size_t kStateBlockFixedBytes = 22;

    static void Describe(engine::TypeBuilder<MultiplayerSpeedMultiplier>& type);

    // Arms the link: stores the values, joins the runner's chain exactly once and turns active;
    // the factor keeps its old value until the next frame.
    void Initialize(float startMultiplier, float moveTowards, float time, std::string_view networkClientId,
                    std::string_view networkSharedId, bool selfDestruct, float elapsed);
    // Inactive, factor 1, out of the chain.
    void Disable();
    void Reset();
    // The chain link: scales the speed while active.
    void GetSpeedMultiplier(float& speed) const;

    // The first link on the object or below whose shared id contains `id`; null when none.
    static MultiplayerSpeedMultiplier* FindSpeedMultiplier(const engine::GameObject& object, std::string_view id);

    // The state block: shared id, client id, start, target, duration, factor, elapsed,
    // self-destruct and active, little-endian.
    std::vector<std::uint8_t> Serialize() const;
    void SerializeTo(std::vector<std::uint8_t>& out) const;
    // Reads a state block; the link rejoins the chain only when the block says active. False
    // (nothing changed) for a short or malformed block.
    bool Deserialize(std::span<const std::uint8_t> bytes);

    // A Destroy byte destroys the component; anything else is ignored.
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

    void Update() override;
    void OnDestroy() override;

    bool boostActive() const { return m_active; }
    void SetBoostActive(bool active) { m_active = active; }
    float currentMultiplier() const { return m_currentMultiplier; }
    float startMultiplier() const { return m_startMultiplier; }
    float moveTowardsMultiplier() const { return m_moveTowardsMultiplier; }
    float moveTowardsTime() const { return m_moveTowardsTime; }
    float elapsedTime() const { return m_elapsedTime; }
    bool selfDestruct() const { return m_selfDestruct; }
    ZorvikCharacter* character() const { return m_character.Get(); }

private:
    SpeedMultiplierEntry Entry() { return SpeedMultiplierEntry::Bind<&MultiplayerSpeedMultiplier::GetSpeedMultiplier>(this); }
    // Takes the link out of the runner's chain and, when `add`, puts it back at the end.
    void Rejoin(bool add);
    ZorvikCharacter* Runner();

    engine::Ref<ZorvikCharacter> m_character;
    float m_startMultiplier = 1.0f;
    float m_moveTowardsMultiplier = 1.0f;
    float m_moveTowardsTime = 1.0f;
    float m_currentMultiplier = 1.0f;
    float m_elapsedTime = 0.0f;
    float m_syncElapsed = 0.0f;
    bool m_selfDestruct = false;
    bool m_active = false;
};
