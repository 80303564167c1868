#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "net/entity/network_entity_component.h"

class CharacterMultiplayerInput;

// A trigger across the end of the track. On the host it records the order in which runners
// cross it, sends that order to the peers and announces each crossing locally; a client takes
// the host's order.
class RunFinishLine : public NetworkEntityComponent {
    ENGINE_COMPONENT(RunFinishLine)
public:
    static void Describe(engine::TypeBuilder<RunFinishLine>& type);

    // The runners' input channels in arrival order, without repeats.
    const std::vector<engine::Ref<CharacterMultiplayerInput>>& podium() const { return m_podium; }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Podium lists come from the host only, and a host takes none.
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

    // The whole list to every peer, unreliable: a count byte, then each runner's client id.
    void SendNetworkPodiumState();
    void SendLocalPodiumState(CharacterMultiplayerInput& input) const;

private:
    bool Contains(const CharacterMultiplayerInput& input) const;
    bool isHost() const;

    std::vector<engine::Ref<CharacterMultiplayerInput>> m_podium;
    std::vector<std::uint8_t> m_message;
};
