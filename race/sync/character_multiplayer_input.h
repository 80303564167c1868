#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "net/entity/network_entity_component.h"

class ZorvikCharacter;

// A runner's input actions as a bitmask: the owner sends them reliably to everyone, receivers
// execute them on their copy and raise the race input events.
class CharacterMultiplayerInput : public NetworkEntityComponent {
    ENGINE_COMPONENT(CharacterMultiplayerInput)
public:
    enum Bits : std::uint8_t { Jump = 1, Crouch = 2, MoveLeft = 4, MoveRight = 8, UsePickup = 16 };

    static void Describe(engine::TypeBuilder<CharacterMultiplayerInput>& type);

    void Start() override;
    void OnDestroy() override;
    // Only when this peer owns the component.
    void SendCommand(std::uint8_t bitmask);
    // Reads the owner id and the bits; executes them when the id is this component's owner id.
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    // Each bit in order; an action that succeeds raises its event with the owner id, and the
    // pickup bit always raises PickupUsed.
    void ExcecuteCommand(std::uint8_t bitmask);
    void CopyTo(NetworkEntityComponent& other) const override;

private:
    engine::Ref<ZorvikCharacter> m_character;
    std::int32_t m_predictedCommands = 0;
    std::vector<std::uint8_t> m_buffer;
};
