#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "net/entity/network_entity_component.h"

namespace ZK {
class CharacterArmature;
}

// Streams the animation parameters of a runner's rig from the host every frame, unreliable;
// every other peer writes them into its copy's rig.
class ArmatureNetworkSynchronizer : public NetworkEntityComponent {
    ENGINE_COMPONENT(ArmatureNetworkSynchronizer)
public:
    static void Describe(engine::TypeBuilder<ArmatureNetworkSynchronizer>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

private:
    engine::Ref<ZK::CharacterArmature> m_armature;
    // One buffer for every message.
    std::vector<std::uint8_t> m_stream;
};
