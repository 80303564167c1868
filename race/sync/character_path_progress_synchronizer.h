#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "net/entity/network_entity_component.h"
#include "run/runner/get_speed_multiplier_delegate.h"

class ZorvikCharacter;

// The host's word on a runner's distance and target lane, every m_sendRate seconds; only the
// peer that owns the runner applies it, as an immediate snap.
class CharacterPathProgressSynchronizer : public NetworkEntityComponent {
    ENGINE_COMPONENT(CharacterPathProgressSynchronizer)
public:
    static void Describe(engine::TypeBuilder<CharacterPathProgressSynchronizer>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SendData();
    // Ignored on the host and unless the owner id is the local one; smaller numbers are dropped.
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    // A link of the runner's speed chain that leaves the speed as it is.
    void GetSpeedMultiplier(float& speed) const;

    std::uint32_t timeStamp() const { return m_timeStamp; }

private:
    SpeedMultiplierEntry Entry() const {
        return SpeedMultiplierEntry::Bind<&CharacterPathProgressSynchronizer::GetSpeedMultiplier>(this);
    }
    bool IsHost() const;

    engine::Ref<ZorvikCharacter> m_character;
    float m_sendRate = 0.5f;
    float m_elapsedSend = 0.0f;
    std::uint32_t m_timeStamp = 0;
    float m_lastDistance = 0.0f;
    float m_lastLane = 0.0f;
    std::vector<std::uint8_t> m_buffer;
};
