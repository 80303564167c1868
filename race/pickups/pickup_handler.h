#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "net/entity/network_entity_component.h"
#include "net/records/network_player_info.h"
#include "race/pickups/pickup_chance_config.h"

class MultiplayerGameRules;
class MultiplayerPickup;
class PowerupGrabEffect;
class ZorvikCharacter;

// Every race runner's pickups: its three equipped kinds, the weighted draw at its race place
// when it runs through a box, and the activation of the held pickup on every peer under the
// id "pickup" + client id + activation count.
class PickupHandler : public NetworkEntityComponent {
    ENGINE_COMPONENT(PickupHandler)
public:
    static constexpr int kSlots = 3;
    static constexpr int kPlaces = 3;
    using ChanceTable = std::array<std::array<PickupChanceConfig, kSlots>, kPlaces>;

    static void Describe(engine::TypeBuilder<PickupHandler>& type);

    ZorvikCharacter* character() const { return m_character.Get(); }
    std::int8_t actualPickupIndex() const { return m_actualPickupIndex; }
    // The held slot's template; null when nothing is held.
    MultiplayerPickup* actualPickup() const;
    MultiplayerPickup* equippedPickup(int slot) const;
    std::int32_t syncTimeStamp() const { return m_syncTimeStamp; }
    const ChanceTable& pickupChances() const { return m_pickupChances; }
    const std::shared_ptr<NetworkPlayerInfo>& networkPlayerInfo();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPickupGrabbed(std::string clientId);
    void OnPickupUsed(std::string clientId);
    // The drawn slot at the runner's place; -1 when the draw falls on a slot with no template.
    std::int8_t GetPickupIndex();
    void SendPickupActivation(std::int8_t slot, std::string_view pickupId);

    // Activations from the runner's own peer or relayed by the host.
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

private:
    void Subscribe(bool add);
    void ReadEquipment();
    // Activates the slot's template under the id; false for a slot without one.
    bool Activate(std::int8_t slot, std::string_view pickupId);

    engine::Ref<ZorvikCharacter> m_character;
    std::shared_ptr<NetworkPlayerInfo> m_networkPlayerInfo;
    engine::Ref<PowerupGrabEffect> m_grabEffect;
    ChanceTable m_pickupChances{};
    std::array<engine::Ref<MultiplayerPickup>, kSlots> m_equippedPickups{};
    std::int8_t m_actualPickupIndex = -1;
    std::int32_t m_syncTimeStamp = 0;
    engine::Ref<MultiplayerGameRules> m_gameRules;
    bool m_subscribed = false;
};
